# What Explorer shows of each program: an icon, drawn by cmake/tools/draw_icon.py
# with nothing but Python, and version information in Polish from the
# project's version and the copyright notice, whose holder is also the
# company named.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/trelomat.ico)
add_custom_command(OUTPUT ${icon}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/tools/draw_icon.py ${icon}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/tools/draw_icon.py
  VERBATIM)
set(holder "${TRELOMAT_COPYRIGHT_HOLDER}")
set(copyright "© ${TRELOMAT_COPYRIGHT_YEARS} ${TRELOMAT_COPYRIGHT_HOLDER}")
string(APPEND copyright ". Licencja GNU GPL w wersji 3 lub późniejszej.")
set(version_words "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
function(windows_resources program description)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/src/platform/win32/program.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${icon})
endfunction()
windows_resources(trelomat "TRELOMAT – rozmowa po polsku")
windows_resources(trelomat-log "TRELOMAT – podgląd zapisów rozmów")
