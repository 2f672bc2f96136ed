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

# The zip itself, beside the programs in the build folder: what the rules
# above install, the programs stripped, in one folder named as the zip.
# Its bytes depend on nothing but the files (cmake/tools/write_zip.py); the
# linker and strip write SOURCE_DATE_EPOCH, when it is set, as the
# programs' own time stamp.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TRELOMAT_ZIP_NAME trelomat-${PROJECT_VERSION}-windows-x86_64)
set(zip_folder ${CMAKE_BINARY_DIR}/zip-contents)
add_custom_target(windows_zip ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${zip_folder} --strip
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/tools/write_zip.py
    ${CMAKE_BINARY_DIR}/${TRELOMAT_ZIP_NAME}.zip ${TRELOMAT_ZIP_NAME} ${zip_folder}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/tools/write_zip.py
  BYPRODUCTS ${CMAKE_BINARY_DIR}/${TRELOMAT_ZIP_NAME}.zip
  COMMENT "The zip ${TRELOMAT_ZIP_NAME}.zip"
  VERBATIM)
add_dependencies(windows_zip trelomat trelomat-log)
