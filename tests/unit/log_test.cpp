// Log names and the search for a free one.
#include <gtest/gtest.h>

#include "conversation/log.h"
#include "fakes/fake_platform.h"
#include "fakes/log_format.h"

namespace {

// Checks the log names, the search for the lowest free number and the bytes of a log line, all on
// the fake platform, which is reset before each test. LogSearch runs its tests twice, with the
// directory listable and not, so both ways of searching must give the same answers.
class LogNames : public ::testing::Test {
 protected:
  void SetUp() override { fake::reset(); }
  // Indexing creates the entry, so a name is taken without going through fileCreate.
  void take(int number, bool directory = false) {
    fake::platform().files[std::string(view(logName(number)))].directory = directory;
  }
};

TEST_F(LogNames, ThreeDigitsWithLeadingZeros) {
  EXPECT_EQ(view(logName(1)), "bajdak.001");
  EXPECT_EQ(view(logName(42)), "bajdak.042");
  EXPECT_EQ(view(logName(999)), "bajdak.999");
}

// The search reads the directory once; when it cannot, it asks name by name.
class LogSearch : public LogNames, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The reset comes first, or it could undo the setting made below.
    LogNames::SetUp();
    fake::platform().directoryListable = GetParam();
  }
};

TEST_P(LogSearch, FirstFreeNumberFillsGaps) {
  EXPECT_EQ(findFreeLogNumber(), 1);
  take(1);
  take(3);
  EXPECT_EQ(findFreeLogNumber(), 2);
  take(2);
  EXPECT_EQ(findFreeLogNumber(), 4);
}

TEST_P(LogSearch, DirectoryDoesNotTakeAName) {
  take(1, true);
  EXPECT_EQ(findFreeLogNumber(), 1);
}

TEST_P(LogSearch, OtherNamesDoNotCount) {
  // None of these is exactly "bajdak.001": they differ in digits, length or case.
  for (const char* name : {"bajdak.1", "bajdak.0001", "bajdak.00x", "bajdak.001~", "Bajdak.001"}) {
    fake::platform().files[name];
  }
  take(2);
  EXPECT_EQ(findFreeLogNumber(), 1);
}

TEST_P(LogSearch, NoneFreeWhenAll999AreTaken) {
  for (int n = 1; n <= 998; ++n) take(n);
  EXPECT_EQ(findFreeLogNumber(), 999);
  take(999);
  // 0 is never a log number, so it can mean that none is free.
  EXPECT_EQ(findFreeLogNumber(), 0);
}

INSTANTIATE_TEST_SUITE_P(ListingOrAsking, LogSearch, ::testing::Bool());

TEST_F(LogNames, ListingTheDirectoryAsksNoName) {
  for (int n = 1; n <= 998; ++n) take(n);
  EXPECT_EQ(findFreeLogNumber(), 999);
  // Even the number found is not asked about; the listing alone decides.
  EXPECT_EQ(fake::platform().namesAsked, 0);
}

TEST_F(LogNames, LineIsPromptTextAndCrLf) {
  TextFile log;
  ASSERT_TRUE(succeeded(fileCreate(log, "bajdak.001")));
  // An empty text still gives a whole line, the prompt and CR LF.
  ASSERT_TRUE(succeeded(writeLogLine(log, "TY> ", "")));
  ASSERT_TRUE(succeeded(writeLogLine(log, "JA> ", "Hej.")));
  EXPECT_EQ(fake::platform().files["bajdak.001"].bytes, log_format::logOf({"TY> ", "JA> Hej."}));
}

}  // namespace
