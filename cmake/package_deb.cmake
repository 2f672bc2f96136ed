# Where a Debian system keeps a console game: /usr/games/trelomat, its
# manual pages in section 6 (in English, and in Polish under pl/), the
# copyright notice among the documentation.
include(GNUInstallDirs)
set(TRELOMAT_INSTALL_GAMESDIR "games" CACHE STRING "Where the programs go, under the prefix")
install(TARGETS trelomat trelomat-log RUNTIME DESTINATION ${TRELOMAT_INSTALL_GAMESDIR})

# Manual pages and the change log are installed compressed, as Debian
# keeps them; -n leaves the name and time out, so the bytes stay the same.
# Each manual page is first given the project's version in its footer,
# where man shows the program it belongs to: the source pages say only
# TRELOMAT there.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
function(versioned_page source)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/doc/${source} page)
  # mdoc's .Os line, or the fourth argument of man's .TH line.
  string(REGEX REPLACE "\n\.Os TRELOMAT\n" "\n.Os TRELOMAT ${PROJECT_VERSION}\n" page "${page}")
  string(REGEX REPLACE "(\n\.TH [^ \n]+ [^ \n]+ [^ \n]+ )TRELOMAT " "\\1\"TRELOMAT ${PROJECT_VERSION}\" "
    page "${page}")
  if(NOT page MATCHES "\n\.(Os|TH [^\n]*) \"?TRELOMAT ${PROJECT_VERSION}")
    message(FATAL_ERROR "doc/${source}: no footer (.Os TRELOMAT, or TRELOMAT as .TH's fourth argument) to put the version in")
  endif()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/doc/${source}.new "${page}")
  file(COPY_FILE ${CMAKE_CURRENT_BINARY_DIR}/doc/${source}.new ${CMAKE_CURRENT_BINARY_DIR}/doc/${source}
    ONLY_IF_DIFFERENT)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS doc/${source})
endfunction()
function(compressed_doc source output)
  set(target ${CMAKE_CURRENT_BINARY_DIR}/doc/${output})
  get_filename_component(target_dir ${target} DIRECTORY)
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${target_dir}
    COMMAND ${GZIP_EXECUTABLE} -9nc ${source} > ${target}
    DEPENDS ${source}
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY trelomat_compressed_docs ${target})
endfunction()
foreach(page trelomat.6 trelomat-log.6 pl/trelomat.6 pl/trelomat-log.6)
  versioned_page(${page})
  compressed_doc(${CMAKE_CURRENT_BINARY_DIR}/doc/${page} ${page}.gz)
endforeach()
compressed_doc(${CMAKE_CURRENT_SOURCE_DIR}/doc/changelog changelog.gz)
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

# The change log's latest entry is this version's (debian/changelog's
# latest is the Debian package's, tested to agree).
file(STRINGS doc/changelog latest_entry LIMIT_COUNT 1)
if(NOT latest_entry MATCHES "^trelomat \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "doc/changelog starts with '${latest_entry}', not version ${PROJECT_VERSION}")
endif()
