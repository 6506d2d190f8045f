// QuarnEngine::Ultis::objExtend (text operations): short number forms ("1.5K" <-> "1500"),
// hours texts and removal of rich-text tags.
//
//   objExtend::clearDot("1.5K");                  // "1500"
//   objExtend::ToKMBTA("1500000");                // "1.5M"
//   objExtend::toTimeHour(5400);                  // "1.5H"
//   objExtend::RemoveRichTextDynamicTag("<color=red>red</color> text", "color");   // "red text"
//   objExtend::CopyAllTo(source, target);         // every field T declares in T::CopiedFields()
//
// Numbers are written in the invariant culture. Bad input a caller passes raises
// (std::invalid_argument for a text that is no number, std::out_of_range beyond the forms).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace QuarnEngine::Ultis {

class objExtend {
public:
    // Copies each field that T lists, in its order, from `source` to `target`. T declares them as
    // `static constexpr auto CopiedFields() { return std::make_tuple(&T::a, &T::b); }` (C++ has no
    // reflection; a type lists what copying means for it).
    template <class T>
    static void CopyAllTo(const T& source, T& target) {
        std::apply([&](auto... field) { ((target.*field = source.*field), ...); }, T::CopiedFields());
    }

    // A short-form number (digits, an optional "." and a suffix K, M, B, T or a + a..t) as plain
    // digits: the suffix becomes zeros and decimals its zeros do not cover are dropped;
    // without a suffix only the dots (and spaces) are removed ("1.5" gives "15").
    // Throws std::invalid_argument for a text with "a" shorter than two characters.
    static std::string clearDot(std::string_view v);

    // A number text (plain or short form) in its short form: up to 3 digits as they are, then
    // K (1 decimal), M and B (2), T (3), then aa..at; a leading minus counts as a digit.
    // Throws std::invalid_argument when clearDot(numstr) is not a whole number and
    // std::out_of_range beyond 75 characters.
    static std::string ToKMBTA(std::string_view numstr);

    // Hours and minutes of the day in `v` seconds as hours with 1 or 2 decimals and "H"
    // (days and seconds dropped): 5400 gives "1.5H", 1800 ".5H".
    static std::string toTimeHour(int32_t v);

    // Removes every "<tag=...>" (stopping at one with no ">" after it) and every "</tag>".
    static std::string RemoveRichTextDynamicTag(std::string_view input, std::string_view tag);
    // Removes every "</tag>", and with isStart every "<tag>" as well.
    static std::string RemoveRichTextTag(std::string_view input, std::string_view tag, bool isStart);
};

}  // namespace QuarnEngine::Ultis
