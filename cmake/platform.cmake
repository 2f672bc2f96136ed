# The platform layer: the interfaces the other layers include, at the top of
# src/platform/; what several systems share, in src/platform/shared/; each
# system's own files in a folder of its own, picked by
# cmake/platform_${TRELOMAT_PLATFORM}.cmake.
set(platform_dir ${PROJECT_SOURCE_DIR}/src/platform)

# What the other layers link: the interfaces, with no system behind them.
add_library(trelomat_platform_interface INTERFACE)
target_link_libraries(trelomat_platform_interface INTERFACE trelomat_text)

# The shared pieces that need nothing of any system: the line being typed at
# a console without a line editor of its own, and the lines of plain input.
add_library(trelomat_platform_shared STATIC
  ${platform_dir}/shared/line_editing.cpp
  ${platform_dir}/shared/plain_lines.cpp)
target_link_libraries(trelomat_platform_shared PUBLIC trelomat_platform_interface
  PRIVATE trelomat_flags)

# The shared pieces built over what each system gives them (the seams in
# shared/*.h): every system's trelomat_platform compiles them in. The
# console of shared/console.cpp is the terminal's and the Windows console's;
# the page has a console of its own.
set(platform_over_seams
  ${platform_dir}/shared/random.cpp
  ${platform_dir}/shared/text_file.cpp)

# trelomat_platform_library(NAME folder-relative sources...): a library of
# the system's files.
function(trelomat_platform_library name)
  list(TRANSFORM ARGN PREPEND ${platform_dir}/)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC trelomat_platform_interface PRIVATE trelomat_flags)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/platform_${TRELOMAT_PLATFORM}.cmake)
