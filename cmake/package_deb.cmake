# Where a Debian system keeps a console game: /usr/games/trelomat, its
# manual pages in section 6 (in English, and in Polish under pl/), the
# copyright notice among the documentation.
include(GNUInstallDirs)
set(TRELOMAT_INSTALL_GAMESDIR "games" CACHE STRING "Where the programs go, under the prefix")
install(TARGETS trelomat trelomat-log RUNTIME DESTINATION ${TRELOMAT_INSTALL_GAMESDIR})

# Manual pages and the change log are installed compressed, as Debian
# keeps them; -n leaves the name and time out, so the bytes stay the same.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
function(compressed_doc source output)
  set(target ${CMAKE_CURRENT_BINARY_DIR}/doc/${output})
  get_filename_component(target_dir ${target} DIRECTORY)
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${target_dir}
    COMMAND ${GZIP_EXECUTABLE} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/doc/${source} > ${target}
    DEPENDS doc/${source}
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY trelomat_compressed_docs ${target})
endfunction()
compressed_doc(trelomat.6 trelomat.6.gz)
compressed_doc(trelomat-log.6 trelomat-log.6.gz)
compressed_doc(pl/trelomat.6 pl/trelomat.6.gz)
compressed_doc(pl/trelomat-log.6 pl/trelomat-log.6.gz)
compressed_doc(changelog changelog.gz)
get_property(compressed_docs GLOBAL PROPERTY trelomat_compressed_docs)
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/trelomat.6.gz
  ${CMAKE_CURRENT_BINARY_DIR}/doc/trelomat-log.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The Polish pages, where man looks for a Polish locale's.
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/pl/trelomat.6.gz
  ${CMAKE_CURRENT_BINARY_DIR}/doc/pl/trelomat-log.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man6)
install(FILES doc/copyright ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian's tools take the version from the change log's latest entry: it
# must be this one.
file(STRINGS doc/changelog latest_entry LIMIT_COUNT 1)
if(NOT latest_entry MATCHES "^trelomat \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "doc/changelog starts with '${latest_entry}', not version ${PROJECT_VERSION}")
endif()

# cpack -G DEB builds the Debian package from the same install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trelomat)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "conversation program in Polish for the text console")
# The long description keeps to lines of less than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
TRELOMAT talks with you in Polish at the terminal. You type a line and it
answers with one of its prepared sentences, chosen by keyword rules: names,
places, times and numbers, greetings, insults, computers, school, wishes,
inflected question words and more. It keeps a mood that friendly talk
raises and insults lower, and shows each reply in the colour of that mood.

Every conversation is kept in a log file in the current directory, in the
Polish DOS code page; trelomat-log shows these logs as UTF-8 text.]=])
set(TRELOMAT_MAINTAINER "TRELOMAT developers <trelomat@example.org>"
  CACHE STRING "The maintainer named in the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRELOMAT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
