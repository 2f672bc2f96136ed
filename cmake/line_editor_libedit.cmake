# The line editor at a POSIX terminal: libedit, the editor of macOS and the
# BSDs, through its own histedit.h (its readline layer takes each byte for a
# character), wherever the system keeps it: where pkg-config says, else in
# the usual places or under CMAKE_PREFIX_PATH.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(PC_LIBEDIT QUIET libedit)
endif()
find_path(LIBEDIT_INCLUDE_DIR histedit.h HINTS ${PC_LIBEDIT_INCLUDE_DIRS} REQUIRED)
find_library(LIBEDIT_LIBRARY edit HINTS ${PC_LIBEDIT_LIBRARY_DIRS} REQUIRED)

target_sources(trelomat_platform PRIVATE ${platform_dir}/posix/libedit_editor.cpp)
target_include_directories(trelomat_platform PRIVATE ${LIBEDIT_INCLUDE_DIR})
target_link_libraries(trelomat_platform PRIVATE ${LIBEDIT_LIBRARY})
