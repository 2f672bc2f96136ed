# What Explorer shows of each program: an icon, drawn by cmake/draw_icon.py
# with nothing but Python, and version information in Polish from the
# project's version and the copyright notice, whose holder is also the
# company named.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/trelomat.ico)
add_custom_command(OUTPUT ${icon}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/draw_icon.py ${icon}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/draw_icon.py
  VERBATIM)
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/doc/copyright copyright REGEX "^Copyright: "
  LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: [0-9, -]+ " "" holder "${copyright}")
string(REPLACE "Copyright: " "© " copyright "${copyright}")
string(APPEND copyright ". Licencja GNU GPL w wersji 3 lub późniejszej.")
set(version_words "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
function(windows_resources program description)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/src/platform/win32/program.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${icon})
endfunction()
windows_resources(trelomat "TRELOMAT – rozmowa po polsku")
windows_resources(trelomat-log "TRELOMAT – zapisy rozmów jako tekst")

# For Windows, a zip to unpack anywhere: both programs, the licence, and a
# read-me in Polish and English, with the CR LF line ends that Notepad
# wants and, for the read-me, the byte order mark that tells an older
# Notepad its text is UTF-8.
install(TARGETS trelomat trelomat-log RUNTIME DESTINATION .)

function(windows_text source output bom)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  if(bom)
    string(ASCII 239 187 191 byte_order_mark)
    string(PREPEND text "${byte_order_mark}")
  endif()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${output} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${output} DESTINATION .)
endfunction()
windows_text(${CMAKE_CURRENT_SOURCE_DIR}/doc/windows-readme.txt CZYTAJ.TXT ON)
windows_text(${CMAKE_CURRENT_SOURCE_DIR}/LICENSE LICENSE.TXT OFF)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME trelomat)
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
