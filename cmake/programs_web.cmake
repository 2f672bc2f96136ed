# The programs in a web page: the conversation is a module that the page
# runs. The page shows a stored log by the log reader's own conversion,
# which the module exports to it.
target_sources(trelomat PRIVATE ${PROJECT_SOURCE_DIR}/src/logreader/page_entry.cpp)
target_link_libraries(trelomat PRIVATE trelomat_logreader)
# Each conversation is one run of the program in a module instance of its
# own; the page makes a new instance for the next conversation.
target_link_options(trelomat PRIVATE
  -sASYNCIFY=1
  -sASYNCIFY_IGNORE_INDIRECT=1
  -sMODULARIZE=1
  -sEXPORT_NAME=createTrelomat
  -sEXPORT_ES6=1
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sEXPORTED_FUNCTIONS=_main,_logTextOf,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString)

