/*
 * Pushes one colour to a list of graphics, both on enable and on each SetColor, with Apply
 * choosing between replacing and tinting.
 */
#include "framework/widgets/buttons/group_color_ui.h"

#include <algorithm>

void GroupColorUI::SetColor(platform::Color value) {
    color = value;
    Apply();
}

void GroupColorUI::Apply() {
    for (const auto& ref : graphics) {
        platform::ui::Graphic* graphic = ref.Get();
        if (!graphic) continue;
        if (!mul) {
            graphic->SetColor(color);
            continue;
        }
        // The cached colour is the base of each tint: with 0.8 cached, a tint of 0.5 gives 0.4 and
        // a later 0.25 gives 0.2, not 0.1.
        auto cached = std::find_if(cacheColor.begin(), cacheColor.end(),
                                   [graphic](const CacheGraphicColor& entry) { return entry.key.Get() == graphic; });
        if (cached == cacheColor.end()) {
            cacheColor.push_back({graphic, graphic->GetColor()});
            cached = cacheColor.end() - 1;
        }
        graphic->SetColor(cached->color * color);
    }
}

void GroupColorUI::RemapReferences(const platform::CloneMap& map) {
    for (auto& ref : graphics) map.Remap(ref);
    for (auto& entry : cacheColor) map.Remap(entry.key);
}
