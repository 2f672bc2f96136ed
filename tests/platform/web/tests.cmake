# The contracts the page's platform keeps: it reads no files but its logs.
set(platform_test_sources files_test.cpp random_test.cpp)
