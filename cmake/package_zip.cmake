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
