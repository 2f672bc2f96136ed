// What only the page's files have: a store that refuses a write once it is
// full, after an earlier piece of the log ended in part of a line.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "fakes/log_format.h"
#include "platform/files.h"
#include "system.h"

namespace {

// The store's writes of records larger than `limit` bytes fail as a full
// storage does, until the limit is lifted (0).
// clang-format off
EM_JS(void, limitStoredRecords, (int limit), {
  const store = Module.logStore;
  if (store.realPut === undefined) store.realPut = store.put.bind(store);
  store.put = limit === 0 ? store.realPut
                          : async (log, bytes) => bytes.length > limit ? store.failed({ name: "QuotaExceededError" })
                                                                      : store.realPut(log, bytes);
});
// clang-format on

class PageFiles : public ::testing::Test {
 protected:
  void SetUp() override { enterScratchFolder(); }
  void TearDown() override {
    limitStoredRecords(0);
    leaveScratchFolder();
  }
  TextFile file_;
};

TEST_F(PageFiles, ALogKeepsWholeLinesWhenTheStorageFillsUp) {
  ASSERT_TRUE(succeeded(fileCreate(file_, "log")));
  ASSERT_TRUE(succeeded(fileWrite(file_, log_format::line("TY> abc") + "JA> half")));
  ASSERT_TRUE(succeeded(fileFlush(file_)));
  limitStoredRecords(30);
  ASSERT_TRUE(
      succeeded(fileWrite(file_, log_format::line(" of a line") + log_format::line("TY> more"))));
  EXPECT_EQ(fileFlush(file_).error, ENOSPC);
  limitStoredRecords(0);  // room again, as when other logs are deleted
  EXPECT_TRUE(succeeded(fileClose(file_)));
  EXPECT_EQ(contentsOf("log"), log_format::line("TY> abc"));
}

}  // namespace
