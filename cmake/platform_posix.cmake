# The platform layer on a POSIX system: a terminal driven through a line
# editor, files through the POSIX calls.

# The system without the terminal: error texts, the word for a folder,
# ending by a signal, the command line, files read and never written, the
# standard streams.
trelomat_platform_library(trelomat_system
  posix/process.cpp
  posix/folder_word.cpp
  posix/user_locale.cpp
  posix/command_line.cpp
  posix/read_only_file.cpp)

# The thin layer over the terminal, the files and the clock.
trelomat_platform_library(trelomat_platform
  posix/console.cpp
  posix/plain_input.cpp
  posix/editor_keys.cpp
  posix/files.cpp
  posix/clock.cpp)
target_sources(trelomat_platform PRIVATE ${platform_over_seams} ${platform_dir}/shared/console.cpp)
target_link_libraries(trelomat_platform PUBLIC trelomat_system trelomat_platform_shared)

# The line editor: GNU readline, or libedit (the one of macOS and the BSDs),
# each in a file of its own (cmake/line_editor_NAME.cmake says which).
set(TRELOMAT_LINE_EDITOR readline CACHE STRING "The terminal's line editor: readline or libedit")
set_property(CACHE TRELOMAT_LINE_EDITOR PROPERTY STRINGS readline libedit)
if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/line_editor_${TRELOMAT_LINE_EDITOR}.cmake)
  message(FATAL_ERROR "TRELOMAT_LINE_EDITOR=${TRELOMAT_LINE_EDITOR}: readline or libedit")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/line_editor_${TRELOMAT_LINE_EDITOR}.cmake)
