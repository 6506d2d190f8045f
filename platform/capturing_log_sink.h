#pragma once
// A log sink that keeps every line in memory, for tests. It installs itself on construction
// and restores the previous sink when destroyed:
//
//   platform::CapturingLogSink log;
//   DoSomething();
//   EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "moved aside"));

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace platform {

class CapturingLogSink final : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string message;
  };

  CapturingLogSink();   // installs itself as the log's sink
  ~CapturingLogSink() override;  // restores the sink that was there before
  CapturingLogSink(const CapturingLogSink&) = delete;
  CapturingLogSink& operator=(const CapturingLogSink&) = delete;

  void Write(LogLevel level, std::string_view message) override;

  // A copy of the lines so far, in order.
  std::vector<Line> Lines() const;
  // The lines so far, in order, handed over and forgotten: a long run reads its log in pieces
  // without keeping (or copying again) what it has read.
  std::vector<Line> TakeLines();
  // Lines of one level.
  std::vector<std::string> Messages(LogLevel level) const;
  // Whether some line of `level` contains `fragment`.
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  LogSink* previous_ = nullptr;
};

}  // namespace platform
