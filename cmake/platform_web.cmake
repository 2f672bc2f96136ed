# The platform layer in a web page, built with Emscripten: the screen and the
# keys are the page's (web/), the logs live in the browser's IndexedDB.
#
# The driver waits for a line and for the storage as a console program
# waits for its terminal and its disk. A page cannot block, so the waits go
# through Asyncify: the program's stack is put aside while the page waits
# and taken up again when the line or the storage answers. The driver's
# turn order is thus the console's own code, unchanged; a driver taking one
# turn at a time would have been a second copy of it. No call through a
# pointer leads to a wait, so only the direct calls are instrumented
# (ASYNCIFY_IGNORE_INDIRECT), which keeps the module small.

# The system without the screen: error texts, and the files read and never
# written, which Emscripten's C library provides over its own file system.
add_library(trelomat_system STATIC
  src/platform/process_web.cpp
  src/platform/read_only_file_posix.cpp
)
target_link_libraries(trelomat_system PUBLIC trelomat_text)

# The screen and keys of the page, the log store, the clock, and what the
# page calls: a log as text, by the same conversion as trelomat-log.
add_library(trelomat_platform STATIC
  src/platform/console_web.cpp
  src/platform/files_web.cpp
  src/platform/text_file.cpp
  src/platform/log_text_web.cpp
  src/platform/random_web.cpp
)
target_link_libraries(trelomat_platform PUBLIC trelomat_text trelomat_system
  trelomat_line_editing trelomat_logtext)
# Each conversation is one run of the program in a module instance of its
# own; the page makes a new instance for the next conversation.
target_link_options(trelomat_platform INTERFACE
  -sASYNCIFY=1
  -sASYNCIFY_IGNORE_INDIRECT=1
  -sMODULARIZE=1
  -sEXPORT_NAME=createTrelomat
  -sEXPORT_ES6=1
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sEXPORTED_FUNCTIONS=_main,_logTextOf,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString)

# The page: its own files and the module, in one folder of static files.
set(TRELOMAT_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(page_files
  ${CMAKE_SOURCE_DIR}/web/index.html
  ${CMAKE_SOURCE_DIR}/web/page.css
  ${CMAKE_SOURCE_DIR}/web/page.js
  ${CMAKE_SOURCE_DIR}/web/screen.js
  ${CMAKE_SOURCE_DIR}/web/keys.js
  ${CMAKE_SOURCE_DIR}/web/log_store.js
  ${CMAKE_SOURCE_DIR}/web/log_list.js
)
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRELOMAT_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files}
    $<TARGET_FILE:trelomat> $<TARGET_FILE_DIR:trelomat>/trelomat.wasm ${TRELOMAT_PAGE_DIR}
  DEPENDS ${page_files}
  COMMENT "The page in ${TRELOMAT_PAGE_DIR}"
  VERBATIM)
add_dependencies(page trelomat)
