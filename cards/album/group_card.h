// GroupCard: one rarity section of the album: its header ("Epic", "3" and "/12") and the content
// that holds its rows (the content's last child is not a row and stays shown).
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class GroupCard : public platform::Component {
public:
    platform::Ref<platform::ui::Text> countCard, totalCard;
    platform::Ref<platform::ui::RectTransform> content;

    // Hides every child of the content but the last.
    void Clear();
    // Sets the counts and the content's height; gives the section's height (content height plus
    // the content's distance from the section's top).
    float FillData(int numCard, int numTotalCard, float heightContent);

    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(countCard);
        map.Remap(totalCard);
        map.Remap(content);
    }
};
