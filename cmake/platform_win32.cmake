# The platform layer on Windows: the console through its own functions (wide
# text, attributes, key events), files through CreateFileW and the like.

# Both programs say in their manifest that their narrow text is UTF-8, so
# that the command line of trelomat-log reaches main() in UTF-8 on Windows
# versions that know the setting; the rest of the layer uses the wide
# functions and needs no setting.
enable_language(RC)

# The system without the console: error texts, the word for a folder
# (the page's too), the end after a console event, the window of a
# program's own, the command line, files read and never written, the
# standard streams.
trelomat_platform_library(trelomat_system
  win32/process.cpp
  shared/folder_word.cpp
  win32/own_window.cpp
  win32/command_line.cpp
  win32/read_only_file.cpp
  win32/wide_text.cpp)
# A resource has no symbol that would pull it out of a library: every
# program that links this library compiles it in itself.
target_sources(trelomat_system INTERFACE ${platform_dir}/win32/manifest.rc)

# The thin layer over the console, the files and the clock.
trelomat_platform_library(trelomat_platform
  win32/console.cpp
  win32/line_editor.cpp
  win32/key_events.cpp
  win32/plain_input.cpp
  win32/input_text.cpp
  win32/files.cpp
  win32/clock.cpp)
target_sources(trelomat_platform PRIVATE ${platform_over_seams} ${platform_dir}/shared/console.cpp)
target_link_libraries(trelomat_platform PUBLIC trelomat_system trelomat_platform_shared)
