/*
 * Turns log calls into single lines on the installed sink. The level helpers and both Exception
 * overloads funnel into Log::Write, which holds one mutex while the sink runs, and SetSink swaps
 * the sink under that same mutex. The mutex is not recursive, so a sink must not log or call
 * SetSink from inside its own Write.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

namespace platform {
namespace {

// Function-local statics: logging may happen during static initialisation of other files.
std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

StderrLogSink& DefaultSink() {
  static StderrLogSink sink;
  return sink;
}

// Returns the pointer by reference so that SetSink can assign through it. Callers hold LogMutex
// for both reading and writing.
LogSink*& CurrentSink() {
  static LogSink* sink = &DefaultSink();
  return sink;
}

std::string Demangled(const char* name) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  // A failed demangling falls back to the raw name. The text is copied here because the malloc'ed
  // buffer is freed on the next line.
  std::string result = (status == 0 && demangled) ? demangled : name;
  std::free(demangled);
  return result;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "unknown";
}

void StderrLogSink::Write(LogLevel level, std::string_view message) {
  // One fprintf per line so the line stays whole even if something else writes to stderr.
  std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

void Log::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(LogMutex());
  CurrentSink()->Write(level, message);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Exception(const std::exception& exception) {
  Write(LogLevel::Exception, Demangled(typeid(exception).name()) + ": " + exception.what());
}

void Log::Exception(std::exception_ptr exception) {
  if (!exception) {
    Write(LogLevel::Exception, "(no exception)");
    return;
  }
  try {
    // Rethrowing gives access to the object behind the pointer, so the handlers below can sort it
    // by type.
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    Exception(e);
  } catch (...) {
    Write(LogLevel::Exception, "exception of a type not derived from std::exception");
  }
}

LogSink* Log::SetSink(LogSink* sink) {
  std::lock_guard lock(LogMutex());
  LogSink* previous = CurrentSink();
  CurrentSink() = sink ? sink : &DefaultSink();
  return previous;
}

}  // namespace platform
