#pragma once
// Checks that a gallery page's texts read whole: no word cut between two lines (a word wider than
// its label wraps letter by letter) and no line dropped by a label too short for its text.

#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace gallery {

// One line per shown text that does not read whole: its object, its text and what is wrong.
std::vector<std::string> CutTexts(platform::Engine& engine);

}  // namespace gallery
