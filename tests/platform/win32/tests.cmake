# The contracts the Windows platform keeps.
set(platform_test_sources files_test.cpp read_only_file_test.cpp random_test.cpp
  filesystem_scratch.cpp)
