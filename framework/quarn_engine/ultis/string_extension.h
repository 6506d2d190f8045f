// QuarnEngine::Ultis::StringExtension: replacing the text found between two markers.
//
//   StringExtension::ReplaceStringBetween("[x] and x", "[", "]", "y");   // "[y] and y"
//
// Note that every occurrence of the text between the markers is replaced, also outside them.
#pragma once

#include <string>
#include <string_view>

namespace QuarnEngine::Ultis {

class StringExtension {
public:
    // The text from after the first `a` up to the first `b` (a missing marker counts as index
    // -1), replaced everywhere in `main` by `replacement`. Throws std::invalid_argument when
    // that range is invalid (b absent or before the end of a) or empty.
    static std::string ReplaceStringBetween(std::string_view main, std::string_view a, std::string_view b,
                                            std::string_view replacement);
};

}  // namespace QuarnEngine::Ultis
