#pragma once
// SdkText: the kit's small text helpers, locale-free.

#include <string_view>

class SdkText {
public:
    // ASCII white space: space, tab, line feed, vertical tab, form feed, carriage return.
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    // `text` without the white space at both ends.
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
        return text;
    }
};
