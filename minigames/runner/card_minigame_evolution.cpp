/*
 * Keeps the card's pictures, effects, star icons and points label in step with `level`, which
 * holds the actual numbers. Gains and losses go to `level` first; the change it returns decides
 * whether a sound plays and whether the rarity looks are redrawn, while stars and points are
 * redrawn either way.
 */
#include "minigames/runner/card_minigame_evolution.h"

#include <algorithm>
#include <string>

#include "cards/world/world_label_layer.h"
#include "framework/audio/audio_manager.h"
#include "minigames/runner/runner_trigger_rule.h"

// The level is reset before anything is drawn, because the label and the star icons are read from
// it. A null icon leaves the material's texture as it was but clears the sprite.
void CardMinigameEvolution::Init(const SpritePtr& icon) {
    level.Reset();
    ChangeHeader(0);
    UpdateTextStar(0);
    picture_ = icon;
    if (cardMeshRenderer && icon) cardMeshRenderer->MaterialInstance()->SetTexture("_MainTex", icon->SharedTexture());
    if (cardMeshRenderer) cardMeshRenderer->sprite = icon;
    UpdateCard(0);
}

void CardMinigameEvolution::ChangeHeader(int32_t rarity) {
    if (sprHeaders.empty() || sprBoderStars.empty()) return;
    // Clamping needs a list that is not empty, hence the check above. With six pictures, rarity 7
    // takes index 5 and rarity -1 takes index 0.
    const auto at = [](const std::vector<SpritePtr>& list, int32_t index) {
        return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(list.size()) - 1))];
    };
    if (imgHeader) imgHeader->sprite = at(sprHeaders, rarity);
    if (imgBoderStar) imgBoderStar->sprite = at(sprBoderStars, rarity);
}

void CardMinigameEvolution::UpdateTextStar(int32_t value) {
    if (!TextStar) return;
    level.AddPoints(value);
    ShowPoints();
}

void CardMinigameEvolution::ShowPoints() {
    if (TextStar) TextStar->SetText(std::to_string(level.currentStar));
}

void CardMinigameEvolution::UpdateCard(int32_t rarity) {
    RefreshStars();
    // Unlike the header, the effects are not clamped: a rarity without an entry turns them all
    // off.
    for (size_t i = 0; i < vfxShowUp.size(); ++i) {
        if (vfxShowUp[i]) vfxShowUp[i]->gameObject().SetActive(static_cast<int32_t>(i) == rarity);
    }
    ChangeHeader(rarity);
}

void CardMinigameEvolution::RefreshStars() {
    // At level 3, icons 0, 1 and 2 show and icon 3 is hidden.
    for (size_t i = 0; i < _start.size(); ++i) {
        if (_start[i]) _start[i]->SetActive(static_cast<int32_t>(i) < level.levelCard);
    }
}

void CardMinigameEvolution::DisableVFXCard() {
    for (auto& effect : vfxShowUp) {
        if (effect) effect->gameObject().SetActive(false);
    }
}

bool CardMinigameEvolution::AddLevel(int32_t levelChange) {
    const RunnerLevelChange change = level.AddLevel(levelChange);
    if (change.levelUpSound) AudioManager::Instance()->PlayOneShot(RunnerSounds::kLevelUp);
    if (change.rarityChanged) UpdateCard(level.ShownRarity());
    // Needed even though UpdateCard refreshes the stars, since the level can change while the
    // rarity stays.
    RefreshStars();
    ShowPoints();
    return change.rarityChanged;
}

bool CardMinigameEvolution::DeeLevel(int32_t levelChange) {
    const RunnerLevelChange change = level.DeeLevel(levelChange);
    if (change.lossSound) AudioManager::Instance()->PlayOneShot(RunnerSounds::kBlueFence);
    if (change.rarityChanged) UpdateCard(level.ShownRarity());
    RefreshStars();
    ShowPoints();
    return change.rarityChanged;
}

void CardMinigameEvolution::AddRarity(int32_t value) {
    level.AddRarity(value);
    UpdateCard(level.ShownRarity());
}

void CardMinigameEvolution::Refresh() {
    UpdateCard(level.ShownRarity());
    ShowPoints();
}

void CardMinigameEvolution::OnDestroy() {
    if (!labelPanel) return;
    // The layer may already be gone when the card is destroyed, so it is looked up and tested.
    if (WorldLabelLayer* layer = WorldLabelLayer::Find()) layer->RemovePanel(labelPanel.Get());
}

void CardMinigameEvolution::RemapReferences(const platform::CloneMap& map) {
    for (auto& star : _start) map.Remap(star);
    map.Remap(cardMeshRenderer);
    for (auto& border : cardBorderMeshRenderer) map.Remap(border);
    for (auto& effect : vfxShowUp) map.Remap(effect);
    map.Remap(imgHeader);
    map.Remap(imgBoderStar);
}
