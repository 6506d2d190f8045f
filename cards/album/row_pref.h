// RowPref: a row of three album cells.
#pragma once

#include <array>

#include "cards/album/item_card_infor.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class RowPref : public platform::Component {
public:
    std::array<platform::Ref<ItemCardInfor>, 3> itemCard;
    std::array<platform::Ref<platform::ui::Text>, 3> listText;

    void Clear() {
        for (auto& cell : itemCard) {
            if (cell) cell->Clear();
        }
    }
    // Fills the cells and their number labels from the cells under the row (template editing).
    void GetRef() {
        auto cells = gameObject().GetComponentsInChildren<ItemCardInfor>(true);
        for (std::size_t i = 0; i < itemCard.size() && i < cells.size(); ++i) {
            itemCard[i] = cells[i];
            listText[i] = cells[i]->txtIndexCard;
        }
    }
    void RemapReferences(const platform::CloneMap& map) override {
        for (auto& cell : itemCard) map.Remap(cell);
        for (auto& label : listText) map.Remap(label);
    }
};
