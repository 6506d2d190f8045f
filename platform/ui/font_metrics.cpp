/*
 * Supplies the measurements text is laid out with from one process-wide slot, which holds the
 * installed metrics and a counter. Readers fall back to a built-in estimate while the slot is
 * empty. Each install moves the counter, so a caller that remembers the value it last saw can tell
 * its layout is stale.
 */
#include "platform/ui/font_metrics.h"

#include <string_view>

#include "platform/ui/emoji.h"

namespace platform::ui {
namespace {

bool In(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

struct Installed {
    std::shared_ptr<const FontMetrics> metrics;
    std::uint64_t generation = 1;
};

Installed& State() {
    static Installed state;
    return state;
}

const ApproximateFontMetrics& Approximate() {
    static const ApproximateFontMetrics approximate;
    return approximate;
}

}  // namespace

// The first match wins, so the letter sets must come before the A-Z range: 'M' gets 0.88 em, not
// 0.7. Bold 'M' at size 20 is 0.88 * 1.08 * 20, about 19.
float ApproximateFontMetrics::Advance(char32_t c, float size, FontStyle style) const {
    float em;
    if (c == U' ')
        em = 0.32f;
    else if (c == U'\n' || c == U'\r' || c == U'\t' || c < 0x20 || IsEmojiModifier(c))
        em = 0.f;
    else if (IsEmojiCodepoint(c))
        return kEmojiAdvanceEm * size;  // drawn from the emoji font, never bold
    else if (In(c, U"ijl.,:;'!|`"))
        em = 0.28f;
    else if (In(c, U"frt()[]{}-\""))
        em = 0.4f;
    else if (In(c, U"mwMW@"))
        em = 0.88f;
    else if (c >= U'A' && c <= U'Z')
        em = 0.7f;
    else if (c >= U'0' && c <= U'9')
        em = 0.64f;
    else if (c >= 0x2E80)
        em = 1.0f;  // CJK and similar full-width characters
    else
        em = 0.6f;
    if (IsBold(style)) em *= 1.08f;
    return em * size;
}

// The reference does not keep the metrics alive, so do not hold it across a SetFontMetrics call.
const FontMetrics& CurrentFontMetrics() {
    const Installed& s = State();
    return s.metrics ? *s.metrics : static_cast<const FontMetrics&>(Approximate());
}

void SetFontMetrics(std::shared_ptr<const FontMetrics> metrics) {
    Installed& s = State();
    s.metrics = std::move(metrics);
    ++s.generation;
}

std::uint64_t FontMetricsGeneration() { return State().generation; }

}  // namespace platform::ui
