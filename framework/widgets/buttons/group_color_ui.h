// GroupColorUI: gives one colour to a group of UI graphics at once. With mul off each graphic
// takes the colour; with mul on each is tinted: its own colour, as it was when the group first saw
// it, times the colour. The own colour is cached once and never refreshed, so tints do not stack.
//
//     auto* group = panel->AddComponent<GroupColorUI>();
//     group->graphics = {icon, frame, label};
//     group->mul = true;
//     group->SetColor({0.5f, 0.5f, 0.5f, 1});    // every graphic at half its own colour
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/object.h"
#include "platform/ui/graphic.h"

// One graphic and its own colour when a tinting group first saw it.
struct CacheGraphicColor {
    platform::Ref<platform::ui::Graphic> key;
    platform::Color color;
};

class GroupColorUI : public platform::Component {
public:
    // The coloured graphics; missing ones are skipped.
    std::vector<platform::Ref<platform::ui::Graphic>> graphics;
    // Tint instead of replace.
    bool mul = false;
    platform::Color color{0, 0, 0, 0};
    std::vector<CacheGraphicColor> cacheColor;

    platform::Color Color() const { return color; }
    // Stores the colour and applies it.
    void SetColor(platform::Color value);

    void OnEnable() override { Apply(); }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Apply();
};
