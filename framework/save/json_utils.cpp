/*
 * Walks a JSON value recursively, appending its compact text to one string, then optionally
 * escapes the whole result for embedding in another string. Append handles the structure and calls
 * itself for nested values, while strings and object keys both go through AppendText. An
 * unsupported value at any depth throws out of the walk, so the caller never receives partial
 * text.
 */
#include "framework/save/json_utils.h"

#include <stdexcept>

#include "platform/invariant.h"

namespace Tolm::Save {
namespace {

void AppendText(std::string& out, const std::string& text) {
    // The JSON writer's own escaping, so texts with quotes or control characters stay valid.
    out += platform::DumpJson(platform::Json(text));
}

void Append(std::string& out, const platform::Json& value) {
    switch (value.type()) {
        case platform::Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                // The comma goes before each member except the first, so there is no trailing
                // comma and an empty object gives {}.
                if (!first) out += ',';
                first = false;
                AppendText(out, key);
                out += ':';
                Append(out, member);
            }
            out += '}';
            return;
        }
        case platform::Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const platform::Json& element : value) {
                if (!first) out += ',';
                first = false;
                Append(out, element);
            }
            out += ']';
            return;
        }
        case platform::Json::value_t::string:
            AppendText(out, value.get_ref<const std::string&>());
            return;
        case platform::Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case platform::Json::value_t::number_integer:
            out += platform::Invariant::ToString(value.get<int64_t>());
            return;
        // Kept apart from the signed case: 18446744073709551615 read as int64_t would come out as
        // -1.
        case platform::Json::value_t::number_unsigned:
            out += platform::Invariant::ToString(value.get<uint64_t>());
            return;
        case platform::Json::value_t::number_float:
            out += platform::Invariant::ToString(value.get<double>(), "R");
            return;
        case platform::Json::value_t::null:
        // nlohmann uses discarded for the result of a parse that failed without throwing, so it is
        // refused like null.
        case platform::Json::value_t::discarded:
            throw std::invalid_argument("ConvertToJsonString: a value is missing (null)");
        case platform::Json::value_t::binary:
            throw std::invalid_argument("ConvertToJsonString: binary values have no JSON text");
    }
}

}  // namespace

std::string JsonUtils::ConvertToJsonString(const platform::Json& data, bool addQuoteEscapes) {
    std::string text;
    Append(text, data);
    if (!addQuoteEscapes) return text;
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        // Backslashes from the first escaping must be doubled too. The text a"b is first written
        // as "a\"b" and leaves here as \"a\\\"b\", which one round of unescaping turns back into
        // valid JSON.
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace Tolm::Save
