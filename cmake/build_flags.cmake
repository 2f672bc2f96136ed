# How the project's own code is compiled. The warnings are the project's
# and go on its own targets only (through trelomat_flags), not on the
# libraries it builds from their sources; the sanitizers and the fuzzer's
# coverage hooks go on everything, since a library left without them would
# hide what happens inside it.
add_library(trelomat_flags INTERFACE)
target_compile_options(trelomat_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  $<$<BOOL:${TRELOMAT_WERROR}>:-Werror>)

if(TRELOMAT_PLATFORM STREQUAL "posix")
  # The hardening Debian builds its packages with, where optimisation lets
  # the fortified library functions work, and where the linker takes the
  # flags (an ELF linker does; the one of macOS does not). WebAssembly and
  # mingw-w64 have neither.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:-z,relro" TRELOMAT_LINKER_TAKES_RELRO)
  check_linker_flag(CXX "LINKER:-z,now" TRELOMAT_LINKER_TAKES_NOW)
  if(TRELOMAT_LINKER_TAKES_RELRO)
    add_link_options(LINKER:-z,relro)
  endif()
  if(TRELOMAT_LINKER_TAKES_NOW)
    add_link_options(LINKER:-z,now)
  endif()
endif()
if(TRELOMAT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# Every library gets libFuzzer's coverage hooks; only the fuzz target links
# its main. Fortified string functions would go round the sanitizers.
if(TRELOMAT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer -U_FORTIFY_SOURCE)
  add_link_options(-fsanitize=address,undefined)
endif()

# A release build of the programs is optimised across files, so that the
# console's, the log's and the engine's small functions are inlined into
# the turn that calls them.
if(TRELOMAT_PLATFORM STREQUAL "posix" AND CMAKE_BUILD_TYPE STREQUAL "Release")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT trelomat_ipo LANGUAGES CXX)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ${trelomat_ipo})
endif()

# A release build keeps the folders it was built in out of what it makes
# (the names of source files, in the programs and in their debugging
# information), so that it is the same wherever it is built. The builds
# for working in keep them, for the debugger.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}/=
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
endif()
