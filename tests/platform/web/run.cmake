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
# The store and the modules it imports, from the page's sources, in a folder
# whose package.json tells node that its .js files are modules.
set(store_dir ${CMAKE_CURRENT_BINARY_DIR}/page-store)
file(WRITE ${store_dir}/package.json "{ \"type\": \"module\" }\n")
add_custom_target(page_store ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/log_store.js
    ${PROJECT_SOURCE_DIR}/web/started.js ${TRELOMAT_PAGE_FACTS_DIR}/page_facts.js ${store_dir}
  VERBATIM)
add_dependencies(page_store page)
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
add_test(NAME platform_web
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/run.mjs
    $<TARGET_FILE:platform_tests> ${store_dir}/log_store.js)
set_tests_properties(platform_web PROPERTIES
  ENVIRONMENT "NODE_PATH=${PROJECT_SOURCE_DIR}/node_modules" TIMEOUT 120)
