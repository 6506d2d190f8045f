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

Result<Json> ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    return Error{ErrorCode::Parse, e.what()};
  }
}

std::string DumpJson(const Json& json, int indent) {
  return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
