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

# The system without the screen: the words for the storage's failures, and
# for a folder (Windows' word).
trelomat_platform_library(trelomat_system web/process.cpp shared/folder_word.cpp)

# The screen and keys of the page, the log store and the clock.
trelomat_platform_library(trelomat_platform
  web/console.cpp
  web/files.cpp
  web/clock.cpp)
target_sources(trelomat_platform PRIVATE ${platform_over_seams})
target_link_libraries(trelomat_platform PUBLIC trelomat_system trelomat_platform_shared)
