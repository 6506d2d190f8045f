/*
 * Shifts earlier runs' files along, opens a fresh one and adds lines to it until the size cap.
 * Filesystem failures land in an error_code that is not checked, so a failed rename does not stop
 * Open. Without a file the sink still works, sending every level to the terminal.
 */
#include "platform/run_log.h"

#include <string>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path RunFile(const std::filesystem::path& folder, int run) {
  if (run == 0) return folder / RunLogSink::kFileName;
  return folder / ("cardgame." + std::to_string(run) + ".log");
}

}  // namespace

std::unique_ptr<RunLogSink> RunLogSink::Open(const std::filesystem::path& dataFolder, bool infoToTerminal) {
  const std::filesystem::path folder = dataFolder / kFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The oldest kept run goes, each other moves one along, and this run starts a fresh file.
  std::filesystem::remove(RunFile(folder, kKeptRuns - 1), error);
  // Counts down so that each rename moves into a slot already vacated: with kKeptRuns at 3, run 1
  // becomes 2, then run 0 becomes 1.
  for (int run = kKeptRuns - 2; run >= 0; --run) {
    if (std::filesystem::is_regular_file(RunFile(folder, run), error)) {
      std::filesystem::rename(RunFile(folder, run), RunFile(folder, run + 1), error);
    }
  }
  const std::filesystem::path path = RunFile(folder, 0);
  std::FILE* file = std::fopen(path.c_str(), "we");
  if (!file) {
    std::fprintf(stderr, "[warning] the log file %s cannot be written; the log goes to the terminal only\n",
                 path.c_str());
    return std::unique_ptr<RunLogSink>(new RunLogSink({}, nullptr, infoToTerminal));
  }
  return std::unique_ptr<RunLogSink>(new RunLogSink(path, file, infoToTerminal));
}

RunLogSink::~RunLogSink() {
  if (file_) std::fclose(file_);
}

void RunLogSink::Write(LogLevel level, std::string_view message) {
  // Comes before the file checks, so warnings and errors still reach the terminal once the file is
  // full.
  if (level != LogLevel::Info || infoToTerminal_ || !file_) terminal_.Write(level, message);
  if (!file_ || full_) return;
  if (written_ + message.size() > kMaxFileBytes) {
    full_ = true;
    std::fprintf(file_, "[warning] this run's log stops here: it reached %ju bytes\n", kMaxFileBytes);
    std::fflush(file_);
    return;
  }
  // A string_view need not end in a null character, so the precision bounds the read.
  const int n = std::fprintf(file_, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
  if (n > 0) written_ += static_cast<std::uintmax_t>(n);
  // Flushed per line: a crash or a kill must not lose the lines that explain it.
  std::fflush(file_);
}

}  // namespace platform
