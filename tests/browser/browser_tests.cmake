# The page in Debian's chromium and in Firefox ESR, both driven by
# puppeteer-core (npm ci at the top of the tree installs it): every suite in
# browser/ is run once in each browser, each run with a server of its own on
# 127.0.0.1 and a fresh browser.
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The console build's trelomat-log, when given, reads a downloaded log.
set(TRELOMAT_LOG_READER "" CACHE FILEPATH "trelomat-log of a console build, for the browser tests")
file(GLOB browser_suites CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/browser/*_test.mjs)
foreach(browser chromium firefox)
  foreach(path ${browser_suites})
    get_filename_component(suite ${path} NAME_WE)
    string(REGEX REPLACE "_test$" "" name ${suite})
    add_test(NAME browser_${browser}_${name} COMMAND ${NODE_EXECUTABLE} --test ${path})
    set_tests_properties(browser_${browser}_${name} PROPERTIES
      ENVIRONMENT "TRELOMAT_BROWSER=${browser};TRELOMAT_PAGE=${TRELOMAT_PAGE_DIR};TRELOMAT_LOG=${TRELOMAT_LOG_READER};TRELOMAT_VERSION=${PROJECT_VERSION};TRELOMAT_PYTHON=${Python3_EXECUTABLE}"
      TIMEOUT 600)
  endforeach()
endforeach()
# scripts/web's server, once: it needs no browser.
add_test(NAME page_server COMMAND ${Python3_EXECUTABLE} -m unittest -v server_test
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/browser)
set_tests_properties(page_server PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1" TIMEOUT 120)

# The page's JavaScript and its tests: ESLint's rules (eslint.config.mjs) and
# Prettier's layout (.prettierrc.json), both from npm at the top of the tree,
# as the C++ has clang-format.
set(javascript web/*.js tests/**/*.mjs bench/*.mjs scripts/*.mjs cmake/tools/*.mjs eslint.config.mjs)
add_test(NAME lint_js
  COMMAND ${NODE_EXECUTABLE} ${PROJECT_SOURCE_DIR}/node_modules/eslint/bin/eslint.js
    web tests bench scripts cmake/tools eslint.config.mjs
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME format_js
  COMMAND ${NODE_EXECUTABLE} ${PROJECT_SOURCE_DIR}/node_modules/prettier/bin/prettier.cjs --check
    ${javascript}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
