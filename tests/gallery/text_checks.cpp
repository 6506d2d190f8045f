/*
 * Reads the laid-out characters of each active, non-empty text and reports one fault per text: a
 * non-space character that is not visible, or two adjoining non-space characters on different
 * lines.
 */
#include "gallery/text_checks.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/text.h"

namespace gallery {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\u00A0'; }

// The object's path from its root, for the report.
std::string PathOf(const platform::Transform& t) {
    std::string path = t.gameObject().Name();
    for (const platform::Transform* p = t.Parent(); p; p = p->Parent()) path = p->gameObject().Name() + "/" + path;
    return path;
}

}  // namespace

std::vector<std::string> CutTexts(platform::Engine& engine) {
    std::vector<std::string> problems;
    for (platform::ui::Text* text : engine.FindObjectsOfType<platform::ui::Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        const auto& characters = text->Characters();
        const char* what = nullptr;
        for (std::size_t i = 0; i < characters.size() && !what; ++i) {
            const auto& c = characters[i];
            // A space may be hidden or end a line without harm.
            if (IsSpace(c.codepoint)) continue;
            if (!c.visible) what = "a line is cut off";
            if (i + 1 < characters.size() && !IsSpace(characters[i + 1].codepoint) && characters[i + 1].line != c.line)
                what = "a word is cut between lines";
        }
        if (what) problems.push_back(PathOf(text->transform()) + " \"" + text->GetText() + "\": " + what);
    }
    return problems;
}

}  // namespace gallery
