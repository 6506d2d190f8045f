#pragma once
// CardView: a card as the player sees it in lists and packs: a frame in its rarity's colours, the
// portrait, the star row, the name, and the final attack and health as plain decimal numbers.
//
// It takes plain values, so any screen can show a card without the card rules; the caller passes
// the final values. Built by Tolm::Ui::MakeCard; Set() shows other values on the same objects.
//
//     CardView* card = Tolm::Ui::MakeCard(row, {"Ember Fox", 3, 2, 120, 340, "card_ember_fox"});
//     card->Set(upgraded);

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/object.h"

namespace platform::ui {
class Image;
class StyleBoxGraphic;
class Text;
}  // namespace platform::ui

namespace Tolm::Ui {

struct CardViewData {
    std::string name;
    int rarity = 0;  // 0 Common .. 5 Ultimate
    int stars = 0;   // 0..5
    int atk = 0;     // final attack
    int hp = 0;      // final health
    std::string portrait;  // sprite name (the card's icon address)
};

class CardView : public platform::Component {
public:
    static constexpr int kRarities = 6;
    static constexpr int kMaxStars = 5;

    // Rarity names as the game shows them.
    static const char* RarityName(int rarity);
    // The star row's text: one star glyph per star.
    static std::string StarText(int stars);

    const CardViewData& Data() const { return data_; }
    void Set(const CardViewData& data);

    platform::Ref<platform::ui::StyleBoxGraphic> frame;
    platform::Ref<platform::ui::Image> portrait;
    // Shown instead of the portrait while the card has no picture yet: the name's first letter.
    platform::Ref<platform::ui::Text> monogram;
    platform::Ref<platform::ui::Text> nameLabel;
    platform::Ref<platform::ui::Text> starsLabel;
    platform::Ref<platform::ui::Text> rarityLabel;
    platform::Ref<platform::ui::Text> atkLabel;
    platform::Ref<platform::ui::Text> hpLabel;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    CardViewData data_;
};

// A card's stat pill (`variation` "atk" or "hp") between two anchor points of `parent` (fractions
// of its size), as the card view shows its attack and health; returns the value's label, fitted on
// one line.
platform::ui::Text* StatPill(platform::Transform* parent, std::string_view variation, platform::Vector2 min,
                             platform::Vector2 max, std::string name);

}  // namespace Tolm::Ui
