/*
 * Finds a range by the first occurrence of each marker, then hands the text inside it to
 * StringUtils::ReplaceTag, which does the replacing over the whole input.
 */
#include "framework/quarn_engine/ultis/string_extension.h"

#include <stdexcept>

#include "framework/quarn_engine/ultis/string_utils.h"

namespace QuarnEngine::Ultis {

std::string StringExtension::ReplaceStringBetween(std::string_view main, std::string_view a, std::string_view b,
                                                  std::string_view replacement) {
    const auto IndexOf = [main](std::string_view marker) {
        const std::size_t at = main.find(marker);
        return at == std::string_view::npos ? -1L : static_cast<long>(at);
    };
    // A missing `a` of one character gives -1 + 1 = 0, so the range starts at the beginning of the
    // text. A missing `b` makes the length negative and is refused below.
    const long start = IndexOf(a) + static_cast<long>(a.size());
    const long length = IndexOf(b) - start;
    if (start < 0 || length < 0 || start + length > static_cast<long>(main.size())) {
        throw std::invalid_argument("ReplaceStringBetween: no text lies between the markers");
    }
    if (length == 0) throw std::invalid_argument("ReplaceStringBetween: the text between the markers is empty");
    // For "[x] and x" the start is 1 and "]" is at 2, so this is "x", of length 1.
    const std::string_view between = main.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    return StringUtils::ReplaceTag(main, between, replacement);
}

}  // namespace QuarnEngine::Ultis
