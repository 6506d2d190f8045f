#pragma once
// RunLogSink: where the game's log goes in a real run. Every line is kept in a log file in the
// data folder ("logs/cardgame.log", the last kKeptRuns runs kept as cardgame.1.log, .2.log...);
// warnings and errors also go to the terminal, so they do not drown among information lines.
// Information lines reach the terminal only when asked for (the app's --log-info option or the
// CARDGAME_LOG_INFO environment variable, for developers and tests).
//
//   auto sink = platform::RunLogSink::Open(platform::DataFolder::Path(), showInfo);
//   platform::Log::SetSink(sink.get());   // and SetSink(nullptr) before it goes
//
// A file that cannot be made leaves the terminal as the only target (said once there). A run's
// file stops at kMaxFileBytes, with one line saying so, so a long run cannot fill the disk.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/log.h"

namespace platform {

class RunLogSink final : public LogSink {
 public:
  static constexpr int kKeptRuns = 3;  // this run's file and the two before it
  static constexpr std::uintmax_t kMaxFileBytes = 4u * 1024u * 1024u;
  static constexpr const char* kFolder = "logs";
  static constexpr const char* kFileName = "cardgame.log";

  // Moves the earlier runs' files along and opens a fresh file for this run in `dataFolder`.
  static std::unique_ptr<RunLogSink> Open(const std::filesystem::path& dataFolder, bool infoToTerminal);
  ~RunLogSink() override;

  void Write(LogLevel level, std::string_view message) override;
  // This run's file; empty when none could be made.
  const std::filesystem::path& FilePath() const { return path_; }

 private:
  RunLogSink(std::filesystem::path path, std::FILE* file, bool infoToTerminal)
      : path_(std::move(path)), file_(file), infoToTerminal_(infoToTerminal) {}

  std::filesystem::path path_;
  std::FILE* file_;
  bool infoToTerminal_;
  std::uintmax_t written_ = 0;
  bool full_ = false;
  StderrLogSink terminal_;
};

}  // namespace platform
