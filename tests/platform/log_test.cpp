/*
 * Checks that messages sent through the static Log calls reach the installed sink complete and
 * exactly once, from one thread and from several. Creating a CapturingLogSink installs it and
 * destroying it puts the previous one back, so scopes decide who receives a line. Lines leaves the
 * captured messages in place, whereas TakeLines removes what it returns.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/capturing_log_sink.h"

namespace platform {
namespace {

TEST(LogTest, LevelsAndExceptionsReachTheInstalledSink) {
  CapturingLogSink log;
  Log::Info("one");
  Log::Warning("two");
  Log::Error("three");
  Log::Exception(std::out_of_range("index 5 of 3"));
  try {
    // An int is not derived from std::exception and has no message to ask for, so just the level
    // of this line is checked.
    throw 42;
  } catch (...) {
    Log::Exception(std::current_exception());
  }
  std::vector<CapturingLogSink::Line> lines = log.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(lines[3].level, LogLevel::Exception);
  EXPECT_EQ(lines[3].message, "std::out_of_range: index 5 of 3");
  EXPECT_EQ(lines[4].level, LogLevel::Exception);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "thr"));
  EXPECT_FALSE(log.Contains(LogLevel::Info, "thr"));
}

TEST(LogTest, ANestedCaptureRestoresTheOuterSink) {
  CapturingLogSink outer;
  {
    CapturingLogSink inner;
    Log::Info("inner");
    EXPECT_EQ(inner.Lines().size(), 1u);
  }
  Log::Info("outer");
  ASSERT_EQ(outer.Lines().size(), 1u);
  EXPECT_EQ(outer.Lines()[0].message, "outer");
}

TEST(LogTest, LinesFromManyThreadsArriveWhole) {
  CapturingLogSink log;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The thread number is captured by value because the loop goes on changing t while the threads
    // run.
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<CapturingLogSink::Line> lines = log.Lines();
  ASSERT_EQ(lines.size(), 8u * 200u);
  // rfind with position 0 is a prefix test: a line torn by another thread would not begin with
  // "thread ".
  for (const auto& line : lines) ASSERT_EQ(line.message.rfind("thread ", 0), 0u) << line.message;
}

TEST(LogTest, LinesTakenWhileThreadsWriteArriveOnceEach) {
  CapturingLogSink log;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      // t * 500 + i gives 4 blocks of 500, so the numbers 0 to 1999 occur once each and can serve
      // as indexes.
      for (int i = 0; i < 500; ++i) Log::Info(std::to_string(t * 500 + i));
    });
  }
  std::vector<int> seen(2000, 0);
  // Counts each taken number. at() throws for an index out of range, so a garbled number cannot
  // write outside the vector.
  auto take = [&] {
    for (const auto& line : log.TakeLines()) ++seen.at(static_cast<std::size_t>(std::stoi(line.message)));
  };
  // These rounds compete with the writers; the take after the joins collects what was left. A
  // count of 0 then means a lost line and 2 a line handed out twice.
  for (int round = 0; round < 50; ++round) take();
  for (std::thread& thread : threads) thread.join();
  take();
  for (std::size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], 1) << "line " << i;
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace platform
