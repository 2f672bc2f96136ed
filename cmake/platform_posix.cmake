# The platform layer on a POSIX system: a terminal driven through GNU
# readline, files through the POSIX calls.

find_path(READLINE_INCLUDE_DIR readline/readline.h REQUIRED)
find_library(READLINE_LIBRARY readline REQUIRED)

# The system without the terminal: error texts, ending by a signal, the
# command line, files read and never written, the standard streams.
trelomat_platform_library(trelomat_system
  posix/process.cpp
  posix/user_locale.cpp
  posix/command_line.cpp
  posix/read_only_file.cpp)

# The thin layer over the terminal, the files and the clock.
trelomat_platform_library(trelomat_platform
  posix/console.cpp
  posix/line_editor.cpp
  posix/plain_input.cpp
  posix/files.cpp
  posix/clock.cpp)
target_sources(trelomat_platform PRIVATE ${platform_over_seams} ${platform_dir}/shared/console.cpp)
target_include_directories(trelomat_platform PRIVATE ${READLINE_INCLUDE_DIR})
target_link_libraries(trelomat_platform PUBLIC trelomat_system trelomat_platform_shared
  PRIVATE ${READLINE_LIBRARY})
