# The page's platform tests run as WebAssembly under node, with the page's
# own log store over fake-indexeddb (npm ci at the top of the tree installs
# it) in place of a browser's IndexedDB. The files' calls wait for the
# store through Asyncify, as in the page, here across GoogleTest's calls
# through pointers too.
target_link_options(platform_tests PRIVATE
  -sASYNCIFY=1
  -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=node
  -sMODULARIZE=1
  -sEXPORT_NAME=createPlatformTests
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString)
configure_file(${PROJECT_SOURCE_DIR}/web/log_store.js ${CMAKE_CURRENT_BINARY_DIR}/log_store.mjs COPYONLY)
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
add_test(NAME platform_web
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/run.mjs
    $<TARGET_FILE:platform_tests> ${CMAKE_CURRENT_BINARY_DIR}/log_store.mjs)
set_tests_properties(platform_web PROPERTIES
  ENVIRONMENT "NODE_PATH=${PROJECT_SOURCE_DIR}/node_modules" TIMEOUT 120)
