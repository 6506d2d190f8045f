/*
 * Converts number texts between plain digits and suffixed short forms, and strips rich-text tags
 * by literal search. clearDot expands a short form by editing the text, without parsing a number.
 * ToKMBTA runs its input through clearDot first, so it accepts both forms, then picks a unit from
 * the length of the digits. The two conversions share kLetters and must agree on its order.
 */
#include "framework/quarn_engine/ultis/obj_extend.h"

#include <stdexcept>

#include "framework/quarn_engine/ultis/big_integer.h"
#include "framework/quarn_engine/ultis/string_utils.h"
#include "platform/invariant.h"

namespace QuarnEngine::Ultis {
namespace {

// The position in this list is the power of a thousand beyond T: index 0 stands for 15 zeros,
// index 1 for 18, up to index 19 for 72.
constexpr std::string_view kLetters = "abcdefghijklmnopqrst";

// Replaces each occurrence and tells whether there was one. The search resumes after the inserted
// text, so that text is not scanned again; an empty `what` would never finish.
bool ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    bool found = false;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) {
        s.replace(at, what.size(), with);
        found = true;
    }
    return found;
}

// With the tag b, "</</b>b>" loses its inner "</b>" and the rest joins into another "</b>", which
// goes too. `what` must not be empty, or the loop would not end.
void RemoveAll(std::string& s, const std::string& what) {
    // Again until none is left: removing one may join the pieces of another.
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what)) s.erase(at, what.size());
}

}  // namespace

std::string objExtend::clearDot(std::string_view v) {
    std::string s = StringUtils::clearWhiteSpace(v);
    const std::size_t dot = s.rfind('.');
    // Counts the characters after the last dot, suffix included; each suffix branch takes its own
    // letters off again, leaving the number of decimals. "1.5K" starts at 2 and ends at 1.
    long n = dot == std::string::npos ? 0 : static_cast<long>(s.size() - dot - 1);
    bool suffixed = false;
    static constexpr std::pair<std::string_view, std::string_view> kSuffixes[] = {
        {"K", "000"}, {"M", "000000"}, {"B", "000000000"}, {"T", "000000000000"}};
    for (const auto& [letter, zeros] : kSuffixes) {
        if (ReplaceAll(s, letter, zeros)) {
            --n;
            suffixed = true;
        }
    }
    if (s.find('a') != std::string::npos) {
        if (s.size() < 2) throw std::invalid_argument("clearDot: \"" + s + "\" is too short for an a-suffix");
        // Drops the character before the last, then puts 12 zeros in front of the unit letter,
        // which stays at the end to be looked up. "1.5aa" becomes "1.5", 12 zeros and "a"; the
        // letter then turns into three more zeros.
        s.erase(s.size() - 2, 1);
        s.insert(s.size() - 1, "000000000000");
        const std::size_t letter = kLetters.find(s.back());
        const long thousands = letter == std::string_view::npos ? 0 : static_cast<long>(letter) + 1;
        s.pop_back();
        for (long i = 0; i < thousands; ++i) s += "000";
        n -= 2;
        suffixed = true;
    }
    // Without a suffix the dots count as grouping, so no digits may be cut: "1.234.567" gives
    // "1234567".
    if (!suffixed) n = 0;
    // The zeros were appended after the decimals, so cutting one character per decimal shifts the
    // point. "1.23456K" is "1.23456000" here, loses 5 and ends as "1234". This must come before
    // the dots are removed, as the dot still takes up a place in the text.
    if (n > 0) s.resize(s.size() - std::min<std::size_t>(static_cast<std::size_t>(n), s.size()));
    RemoveAll(s, ".");
    return s;
}

std::string objExtend::ToKMBTA(std::string_view numstr) {
    const std::string s = clearDot(numstr);
    const std::optional<BigInteger> value = BigInteger::Parse(s);
    if (!value) throw std::invalid_argument("ToKMBTA: \"" + s + "\" is not a whole number");
    // Characters are counted, not magnitude, so leading zeros also move the text toward a larger
    // unit.
    const std::size_t length = s.size();
    std::string format;
    if (length <= 3) {
        return value->ToString();
    } else if (length <= 6) {
        format = "0,.#K";
    } else if (length <= 9) {
        format = "0,,.##M";
    } else if (length <= 12) {
        format = "0,,,.##B";
    } else if (length <= 15) {
        format = "0,,,,.###T";
    } else {
        // Whole groups of three below the leading 1 to 3 digits. 16 to 18 characters give 5 groups
        // and "aa", 19 give 6 and "ab". Since the length is at least 16 here, groups - 5 cannot
        // wrap below zero.
        std::size_t groups = length / 3;
        if (length % 3 == 0) --groups;
        if (groups - 5 >= kLetters.size()) throw std::out_of_range("ToKMBTA: \"" + s + "\" has no short form");
        format = "#,##0" + std::string(groups, ',') + "'a" + kLetters[groups - 5] + "'";
    }
    return platform::Invariant::FormatIntegerText(value->ToString(), format).value();
}

std::string objExtend::toTimeHour(int32_t v) {
    // Truncating division, like the parts of a duration: a negative duration has negative parts.
    const int32_t hours = v / 3600 % 24;
    const int32_t minutes = v / 60 % 60;
    // Minutes become a fraction of an hour: 90900 seconds are a day, 1 hour and 15 minutes, so the
    // result is "1.25H".
    const float h = static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f;
    return platform::Invariant::ToString(h, ".0#") + "H";
}

std::string objExtend::RemoveRichTextDynamicTag(std::string_view input, std::string_view tag) {
    std::string s(input);
    const std::string opening = "<" + std::string(tag) + "=";
    for (std::size_t at = s.find(opening); at != std::string::npos; at = s.find(opening)) {
        const std::size_t close = s.find('>', at);
        // An unfinished tag stays in the text, but the closing tags are still removed below.
        if (close == std::string::npos) break;
        s.erase(at, close - at + 1);
    }
    return RemoveRichTextTag(s, tag, false);
}

std::string objExtend::RemoveRichTextTag(std::string_view input, std::string_view tag, bool isStart) {
    std::string s(input);
    if (isStart) RemoveAll(s, "<" + std::string(tag) + ">");
    RemoveAll(s, "</" + std::string(tag) + ">");
    return s;
}

}  // namespace QuarnEngine::Ultis
