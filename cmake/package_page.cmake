# The page: its own files and the module, in one folder of static files.
set(TRELOMAT_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
# What the build takes from web/ as it is; the page's HTML, scripts and
# style are bundled and minified from web/ by cmake/tools/page_bundle.mjs.
set(page_files
  ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest
  ${PROJECT_SOURCE_DIR}/web/404.html
)
set(page_sources
  ${PROJECT_SOURCE_DIR}/web/page.css
  ${PROJECT_SOURCE_DIR}/web/page.js
  ${PROJECT_SOURCE_DIR}/web/page_start.js
  ${PROJECT_SOURCE_DIR}/web/program_code.js
  ${PROJECT_SOURCE_DIR}/web/started.js
  ${PROJECT_SOURCE_DIR}/web/screen.js
  ${PROJECT_SOURCE_DIR}/web/keys.js
  ${PROJECT_SOURCE_DIR}/web/bell_sound.js
  ${PROJECT_SOURCE_DIR}/web/log_store.js
  ${PROJECT_SOURCE_DIR}/web/log_list.js
  ${PROJECT_SOURCE_DIR}/web/zip.js
)
# fflate writes the zip of every log and esbuild bundles the page; npm ci
# at the top of the tree gets both.
set(fflate_dir ${PROJECT_SOURCE_DIR}/node_modules/fflate)
if(NOT EXISTS ${fflate_dir}/package.json OR NOT EXISTS ${PROJECT_SOURCE_DIR}/node_modules/esbuild/package.json)
  message(FATAL_ERROR "The page needs fflate and esbuild from npm: run npm ci in ${PROJECT_SOURCE_DIR}")
endif()
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The programs' icon, drawn for the page's manifest once, as it changes.
set(icon_dir ${CMAKE_BINARY_DIR}/page-icons)
set(page_icons ${icon_dir}/icon-192.png ${icon_dir}/icon-512.png ${icon_dir}/icon-maskable-512.png)
add_custom_command(OUTPUT ${page_icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/tools/draw_icon.py --page ${icon_dir}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/tools/draw_icon.py
  COMMENT "The page's icons"
  VERBATIM)
# What the page's JavaScript, style sheet and text share with the program,
# written from the program's own tables by a tool of the build's, run under
# node: the page itself is web/index.html with the logs' names and the
# project's version put in.
add_executable(write_page_facts ${PROJECT_SOURCE_DIR}/cmake/tools/page_facts.cpp)
target_include_directories(write_page_facts PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(write_page_facts PRIVATE trelomat_flags)
target_link_options(write_page_facts PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
  -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set(TRELOMAT_PAGE_FACTS_DIR ${CMAKE_BINARY_DIR}/page-facts)
set(page_facts ${TRELOMAT_PAGE_FACTS_DIR}/page_facts.js ${TRELOMAT_PAGE_FACTS_DIR}/palette.css ${TRELOMAT_PAGE_FACTS_DIR}/index.html)
add_custom_command(OUTPUT ${page_facts}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRELOMAT_PAGE_FACTS_DIR}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:write_page_facts> ${TRELOMAT_PAGE_FACTS_DIR}
    ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_VERSION}
  DEPENDS write_page_facts ${PROJECT_SOURCE_DIR}/web/index.html
  COMMENT "What the page shares with the program"
  VERBATIM)
set(worker_template ${PROJECT_SOURCE_DIR}/web/service_worker.js)
# The service worker, which page_bundle.mjs has minified, is completed last:
# it names its cache after the content of the files it keeps.
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TRELOMAT_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRELOMAT_PAGE_DIR}
  COMMAND ${NODE_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/tools/page_bundle.mjs ${PROJECT_SOURCE_DIR}/web
    ${TRELOMAT_PAGE_FACTS_DIR} $<TARGET_FILE:trelomat> ${TRELOMAT_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${page_files} $<TARGET_FILE_DIR:trelomat>/trelomat.wasm ${TRELOMAT_PAGE_DIR}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/tools/page_headers.py ${TRELOMAT_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${fflate_dir}/LICENSE ${TRELOMAT_PAGE_DIR}/fflate-LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${page_icons} ${TRELOMAT_PAGE_DIR}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/tools/page_worker.py
    ${TRELOMAT_PAGE_DIR}/service_worker.js ${TRELOMAT_PAGE_DIR}
  DEPENDS ${page_files} ${page_sources} ${page_icons} ${page_facts} ${worker_template}
    ${PROJECT_SOURCE_DIR}/web/_headers ${PROJECT_SOURCE_DIR}/scripts/serve.py
    ${PROJECT_SOURCE_DIR}/cmake/tools/page_bundle.mjs ${PROJECT_SOURCE_DIR}/cmake/tools/page_headers.py
    ${PROJECT_SOURCE_DIR}/cmake/tools/page_worker.py
  COMMENT "The page in ${TRELOMAT_PAGE_DIR}"
  VERBATIM)
add_dependencies(page trelomat)

# The page as an archive for a static host: the folder's files in one
# folder named as the zip, their bytes depending on nothing but the files
# (cmake/tools/write_zip.py).
set(TRELOMAT_PAGE_ZIP_NAME trelomat-${PROJECT_VERSION}-page)
add_custom_target(page_zip ALL
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/tools/write_zip.py
    ${CMAKE_BINARY_DIR}/${TRELOMAT_PAGE_ZIP_NAME}.zip ${TRELOMAT_PAGE_ZIP_NAME} ${TRELOMAT_PAGE_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/tools/write_zip.py
  BYPRODUCTS ${CMAKE_BINARY_DIR}/${TRELOMAT_PAGE_ZIP_NAME}.zip
  COMMENT "The zip ${TRELOMAT_PAGE_ZIP_NAME}.zip"
  VERBATIM)
add_dependencies(page_zip page)
