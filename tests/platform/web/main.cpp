// The tests' main in the page's build: Asyncify drops what main returns
// once it has waited, so the result goes to the runner (run.mjs) itself.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

EM_JS(void, testsEnded, (int failed), { Module.testsEnded(failed); });

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  testsEnded(failed);
  return failed;
}
