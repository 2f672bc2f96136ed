# The platform layer on Windows: the console through its own functions (wide
# text, attributes, key events), files through CreateFileW and the like.

# Both programs say in their manifest that their narrow text is UTF-8, so
# that the command line of trelomat-log reaches main() in UTF-8 on Windows
# versions that know the setting; the rest of the layer uses the wide
# functions and needs no setting.
enable_language(RC)

# The system without the console: error texts, the end after a console
# event, files read and never written, the standard streams.
add_library(trelomat_system STATIC
  src/platform/process_win32.cpp
  src/platform/read_only_file_win32.cpp
  src/platform/wide_text_win32.cpp
)
target_link_libraries(trelomat_system PUBLIC trelomat_text)
# A resource has no symbol that would pull it out of a library: every
# program that links this library compiles it in itself.
target_sources(trelomat_system INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/manifest_win32.rc)

# The thin layer over the console, the files and the clock.
add_library(trelomat_platform STATIC
  src/platform/console_win32.cpp
  src/platform/line_editor_win32.cpp
  src/platform/plain_input_win32.cpp
  src/platform/plain_lines.cpp
  src/platform/files_win32.cpp
  src/platform/text_file.cpp
  src/platform/random_win32.cpp
)
target_link_libraries(trelomat_platform PUBLIC trelomat_text trelomat_system
  PRIVATE trelomat_line_editing)
