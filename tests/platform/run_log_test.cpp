/*
 * Runs the file-backed log sink in a temporary data folder and checks what reaches stderr, how
 * many runs stay on disk and where a run's file stops growing. LogARun plays one run of the
 * program: it opens a sink, routes Log through it for two lines and returns the captured terminal
 * text. The tests read the logs folder back once the sink is gone.
 */
#include "platform/run_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/scoped_data_folder.h"

namespace platform {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Logs one info and one warning line of run `run` through a fresh sink; returns the terminal's text.
std::string LogARun(const std::filesystem::path& folder, int run, bool infoToTerminal) {
  // Capturing begins before the sink opens and ends after it is destroyed, so anything printed
  // while opening or closing would show up in the result too.
  testing::internal::CaptureStderr();
  {
    auto sink = RunLogSink::Open(folder, infoToTerminal);
    LogSink* previous = Log::SetSink(sink.get());
    Log::Info("[SDK] FirebaseManager:LogEvent: run " + std::to_string(run));
    Log::Warning("warning of run " + std::to_string(run));
    // Log was handed a raw pointer, so the previous sink goes back before the block ends and
    // destroys this one.
    Log::SetSink(previous);
  }
  return testing::internal::GetCapturedStderr();
}

TEST(RunLogTest, InformationGoesToTheFileAndWarningsToTheTerminalToo) {
  ScopedDataFolder folder;
  const std::string terminal = LogARun(folder.Path(), 1, false);
  EXPECT_EQ(terminal, "[warning] warning of run 1\n");
  const std::string file = ReadFile(folder.Path() / "logs" / "cardgame.log");
  EXPECT_EQ(file, "[info] [SDK] FirebaseManager:LogEvent: run 1\n[warning] warning of run 1\n");

  const std::string shown = LogARun(folder.Path(), 2, true);  // asked for: information is shown too
  EXPECT_NE(shown.find("[info] [SDK] FirebaseManager:LogEvent: run 2"), std::string::npos) << shown;
}

TEST(RunLogTest, OnlyTheLastFewRunsAreKept) {
  ScopedDataFolder folder;
  for (int run = 1; run <= 5; ++run) LogARun(folder.Path(), run, false);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "logs")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, RunLogSink::kKeptRuns);
  EXPECT_NE(ReadFile(folder.Path() / "logs" / "cardgame.log").find("run 5"), std::string::npos);
  // The number counts back from the newest run: after five runs, 2 is run 3.
  EXPECT_NE(ReadFile(folder.Path() / "logs" / "cardgame.2.log").find("run 3"), std::string::npos);
}

TEST(RunLogTest, ARunsFileStopsAtItsCapWithOneLine) {
  ScopedDataFolder folder;
  testing::internal::CaptureStderr();
  {
    auto sink = RunLogSink::Open(folder.Path(), false);
    const std::string line(1000, 'x');
    // The text alone passes the cap by about ten lines, before counting level prefixes and
    // newlines.
    for (std::uintmax_t i = 0; i < RunLogSink::kMaxFileBytes / 1000 + 10; ++i) sink->Write(LogLevel::Info, line);
  }
  (void)testing::internal::GetCapturedStderr();
  const std::uintmax_t size = std::filesystem::file_size(folder.Path() / "logs" / "cardgame.log");
  EXPECT_LE(size, RunLogSink::kMaxFileBytes + 200);
  EXPECT_NE(ReadFile(folder.Path() / "logs" / "cardgame.log").find("this run's log stops here"), std::string::npos);
}

}  // namespace
}  // namespace platform
