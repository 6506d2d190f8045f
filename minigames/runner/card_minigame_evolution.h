// CardMinigameEvolution: the card view of the card-evolution runner: the player's card that
// evolves along the track and the enemy's card at the finish. It shows the card's star level as
// up to four star icons, its rarity by a header picture, a star-frame picture and one effect per
// rarity, and its points as a label over the card. The rule of its evolution is RunnerCardLevel;
// this view only shows it. The catalogue fields of the base Card are never set (CardRarity stays
// Common; the finish duel reads it).
//
//   card->Init(icon);          // level 1, rarity 0, "10", the rarity-0 looks, the picture
//   if (card->AddLevel(1)) ... // true when the rarity rose (the level-up sound has played)
//   card->DeeLevel(-5);        // a saw: true when the rarity fell
//
// Template data (the runner's track builder): the face renderer, the star icons, the six header
// and star-frame pictures, the six rarity effects, the header and star-frame renderers and the
// points label (a WorldLabelLayer panel the card removes when it goes).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/world/card.h"
#include "minigames/runner/runner_card_level.h"
#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class CardMinigameEvolution : public Card {
public:
    using SpritePtr = std::shared_ptr<const platform::ui::Sprite>;

    // ---- template data ----
    std::vector<platform::Ref<platform::GameObject>> _start;  // star icons; icon i shown while i < levelCard
    platform::Ref<platform::render::WorldRenderer> cardMeshRenderer;  // the face; "_MainTex" is the picture
    std::vector<platform::Ref<platform::render::WorldRenderer>> cardBorderMeshRenderer;
    std::vector<platform::Ref<platform::ParticleSystem>> vfxShowUp;  // one per rarity
    platform::Ref<platform::ui::Text> TextStar;                      // the points
    platform::Ref<platform::render::WorldRenderer> imgHeader;
    platform::Ref<platform::render::WorldRenderer> imgBoderStar;
    std::vector<SpritePtr> sprHeaders;    // by rarity 0 to 5
    std::vector<SpritePtr> sprBoderStars;  // by rarity 0 to 5
    platform::Ref<platform::ui::RectTransform> labelPanel;  // holds TextStar; removed with the card

    // ---- the card ----
    RunnerCardLevel level;

    CardMinigameEvolution() = default;
    CardMinigameEvolution(const CardMinigameEvolution& other) = default;

    int32_t levelCard() const { return level.levelCard; }
    int32_t rarityInit() const { return level.rarityInit; }
    int32_t currentStar() const { return level.currentStar; }

    // Level 1, rarity 0, 10 points, the rarity-0 looks and `icon` on the face.
    void Init(const SpritePtr& icon);
    // The header and star-frame pictures of `rarity` (nothing unless both lists are set).
    void ChangeHeader(int32_t rarity);
    // Points += value (never below 0) and the label shows them; nothing without a label.
    void UpdateTextStar(int32_t value);
    // Star icons by the level, the effect of `rarity` alone active, its header.
    void UpdateCard(int32_t rarity);
    // Every rarity effect off.
    void DisableVFXCard();
    // A gain; true when the rarity rose ("minigame_runner_card_level_up" plays).
    bool AddLevel(int32_t levelChange);
    // A loss (a negative change); true when the rarity fell ("minigame_runner_blue_fence" plays).
    bool DeeLevel(int32_t levelChange);
    // The rarity counter moved by `value`; the looks of the clamped rarity.
    void AddRarity(int32_t value);
    // Shows what `level` holds now (after a rule changed it): looks, stars, points.
    void Refresh();
    // The picture on the face.
    SpritePtr Picture() const { return picture_; }

    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void RefreshStars();
    void ShowPoints();

    SpritePtr picture_;
};
