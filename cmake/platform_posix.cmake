# The platform layer on a POSIX system: a terminal driven through GNU
# readline, files through the POSIX calls.

find_path(READLINE_INCLUDE_DIR readline/readline.h REQUIRED)
find_library(READLINE_LIBRARY readline REQUIRED)

# The system without the terminal: error texts, ending by a signal, files
# read and never written, the standard streams.
add_library(trelomat_system STATIC
  src/platform/process_posix.cpp
  src/platform/read_only_file_posix.cpp
)
target_link_libraries(trelomat_system PUBLIC trelomat_text)

# The thin layer over the terminal, the files and the clock.
add_library(trelomat_platform STATIC
  src/platform/console_posix.cpp
  src/platform/line_editor_posix.cpp
  src/platform/plain_input_posix.cpp
  src/platform/plain_lines.cpp
  src/platform/files_posix.cpp
  src/platform/text_file.cpp
  src/platform/random_posix.cpp
)
target_include_directories(trelomat_platform PRIVATE ${READLINE_INCLUDE_DIR})
target_link_libraries(trelomat_platform PUBLIC trelomat_text trelomat_system
  PRIVATE ${READLINE_LIBRARY})

