#pragma once
// Result<T> and Status: the outcome of a recoverable operation (file I/O, parsing) that the
// caller must look at. Programmer misuse asserts instead; a rule's refusal is its own typed
// outcome. Both types are [[nodiscard]], so an ignored failure is a compile warning.
//
//   platform::Result<std::string> text = platform::Files::ReadText("notes.txt");
//   if (!text) { platform::Log::Warning(text.error().message); return; }
//   Use(*text);

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// What kind of failure happened; callers branch on this, the message is for logs.
enum class ErrorCode {
  NotFound,     // the file or key does not exist
  InvalidPath,  // a path that is empty, absolute or leaves its folder
  Io,           // the operating system refused a read, write, rename or sync
  Parse,        // text that is not valid for the format asked for
};

// Short lower-case name of an error code, for log lines ("not found", "i/o"...).
const char* ToString(ErrorCode code);

struct Error {
  ErrorCode code;
  std::string message;  // one readable line naming what failed and why
};

// Either a value or an Error.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT: implicit on purpose
  Result(Error error) : state_(std::move(error)) {}  // NOLINT: implicit on purpose

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  // The value; only valid when ok().
  T& value() & { assert(ok() && "Result::value() on an error: check ok() first"); return std::get<T>(state_); }
  const T& value() const& { assert(ok() && "Result::value() on an error: check ok() first"); return std::get<T>(state_); }
  T&& value() && { assert(ok() && "Result::value() on an error: check ok() first"); return std::get<T>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The value, or `fallback` on an error.
  T value_or(T fallback) const& { return ok() ? std::get<T>(state_) : std::move(fallback); }

  // The error; only valid when !ok().
  const Error& error() const { assert(!ok() && "Result::error() on a value: check ok() first"); return std::get<Error>(state_); }

 private:
  std::variant<T, Error> state_;
};

// Success or an Error, for operations with no value.
class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  Status(Error error) : error_(std::move(error)) {}  // NOLINT: implicit on purpose
  static Status Ok() { return Status(); }

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Error& error() const { assert(!ok() && "Status::error() on success: check ok() first"); return *error_; }

 private:
  std::optional<Error> error_;
};

}  // namespace platform
