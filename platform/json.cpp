#include "platform/json.h"

#include <charconv>
#include <cmath>

namespace platform {

double FloatForJson(float value) {
  if (!std::isfinite(value)) return value;  // written as null, as the library does for any non-number
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = value;
  std::from_chars(text, end, shortest);
  return shortest;
}

namespace {

// The byte offset where `text` opens its (kMaxJsonDepth + 1)th level of arrays or objects, or
// npos when it never does. Brackets inside strings do not count; the text need not be valid.
std::size_t TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
  if (const std::size_t at = TooDeepAt(text); at != std::string_view::npos) {
    return Error{ErrorCode::Parse, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " +
                                       std::to_string(at + 1)};
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    // parse_error for bad syntax, out_of_range for a number beyond double range ("1e400").
    return Error{ErrorCode::Parse, e.what()};
  }
}

std::string DumpJson(const Json& json, int indent) {
  return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
