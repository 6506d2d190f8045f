/*
 * Collects log lines in a vector that is read and changed only under one mutex. Construction swaps
 * this object in as the log's sink and keeps the one it replaced for the destructor, so nested
 * instances must end in reverse order of creation.
 */
#include "platform/capturing_log_sink.h"

namespace platform {

CapturingLogSink::CapturingLogSink() : previous_(Log::SetSink(this)) {}

CapturingLogSink::~CapturingLogSink() { Log::SetSink(previous_); }

void CapturingLogSink::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  lines_.push_back(Line{level, std::string(message)});
}

std::vector<CapturingLogSink::Line> CapturingLogSink::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<CapturingLogSink::Line> CapturingLogSink::TakeLines() {
  std::lock_guard lock(mutex_);
  std::vector<Line> taken;
  // Swapping under the lock empties lines_ without copying; a line written meanwhile by another
  // thread waits and lands in the next batch.
  taken.swap(lines_);
  return taken;
}

std::vector<std::string> CapturingLogSink::Messages(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> result;
  for (const Line& line : lines_) {
    if (line.level == level) result.push_back(line.message);
  }
  return result;
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const Line& line : lines_) {
    if (line.level == level && line.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void CapturingLogSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace platform
