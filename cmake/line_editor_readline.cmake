# The line editor at a POSIX terminal: GNU readline, wherever the system
# keeps it: where pkg-config says, else in the usual places or under
# CMAKE_PREFIX_PATH. The readline.h of libedit's readline layer (macOS
# has one in /usr/include) is not it: the editor needs readline's own
# hooks and commands.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(PC_READLINE QUIET readline)
endif()
find_path(READLINE_INCLUDE_DIR readline/readline.h HINTS ${PC_READLINE_INCLUDE_DIRS} REQUIRED)
find_library(READLINE_LIBRARY readline HINTS ${PC_READLINE_LIBRARY_DIRS} REQUIRED)

include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_INCLUDES ${READLINE_INCLUDE_DIR})
set(CMAKE_REQUIRED_LIBRARIES ${READLINE_LIBRARY})
check_cxx_source_compiles([=[
#include <cstdio>
#include <readline/readline.h>
int main() {
  rl_getc_function = rl_getc;
  return rl_bracketed_paste_begin(1, 0) + rl_variable_bind("enable-bracketed-paste", "on");
}]=] TRELOMAT_READLINE_IS_GNU)
unset(CMAKE_REQUIRED_INCLUDES)
unset(CMAKE_REQUIRED_LIBRARIES)
if(NOT TRELOMAT_READLINE_IS_GNU)
  message(FATAL_ERROR "${READLINE_INCLUDE_DIR}/readline/readline.h is not GNU readline's: "
    "give its folder in CMAKE_PREFIX_PATH, or build with -DTRELOMAT_LINE_EDITOR=libedit")
endif()

target_sources(trelomat_platform PRIVATE ${platform_dir}/posix/readline_editor.cpp)
target_include_directories(trelomat_platform PRIVATE ${READLINE_INCLUDE_DIR})
target_link_libraries(trelomat_platform PRIVATE ${READLINE_LIBRARY})
