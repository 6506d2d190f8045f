#pragma once
// The platform's logger: one process-wide log with four levels and a replaceable sink.
//
//   platform::Log::Info("loaded 12 cards");
//   platform::Log::Error("stored settings could not be saved: disk full");
//   try { ... } catch (const std::exception& e) { platform::Log::Exception(e); }
//
// Lines go to stderr by default. Tests install a CapturingLogSink (capturing_log_sink.h) to
// read what was logged. Every call is thread-safe: lines from several threads never interleave
// and a sink is never called by two threads at once.
// Switching logging off for a feature (the framework's development-only logger) is the
// caller's business; this log always writes.

#include <exception>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

// Lower-case name of a level: "info", "warning", "error", "exception".
const char* ToString(LogLevel level);

// Where log lines go. Write is called under the log's lock, one line at a time.
class LogSink {
 public:
  virtual ~LogSink() = default;
  // One line, without a trailing line break.
  virtual void Write(LogLevel level, std::string_view message) = 0;
};

// Writes "[level] message" lines to stderr. The default sink.
class StderrLogSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view message) override;
};

class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // The exception's type and what(), at level Exception.
  static void Exception(const std::exception& exception);
  // An exception caught as a pointer (catch (...) { Log::Exception(std::current_exception()); }).
  static void Exception(std::exception_ptr exception);
  static void Write(LogLevel level, std::string_view message);

  // Installs `sink` (not owned; must outlive its installation) and returns the previous one.
  // nullptr restores the stderr sink.
  static LogSink* SetSink(LogSink* sink);
};

}  // namespace platform
