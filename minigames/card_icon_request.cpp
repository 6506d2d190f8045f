/*
 * Wraps one icon load and settles on either the loaded picture or a generated one. The constructor
 * starts the load, the caller polls Done(), and Sprite() and Texture() both branch on
 * IsPlaceholder(), so they agree on which picture is shown.
 */
#include "minigames/card_icon_request.h"

#include "cards/progress/data_manager.h"

CardIconRequest::CardIconRequest(const CardDataSO& card) : name_(CardDataManager::CardIconSpriteName(card)) {
    DataManager* data = DataManager::Instance();
    CardDataManager* cards = data != nullptr ? data->cardData : nullptr;
    if (cards != nullptr) load_ = cards->GetIconCard(card.ID, 0, 1);
}

bool CardIconRequest::Done() const { return load_ == nullptr || load_->operation.IsDone(); }

// The order of the tests matters: a null load_ ends the chain before operation is read, and a null
// result before its texture is.
bool CardIconRequest::IsPlaceholder() const {
    return load_ == nullptr || load_->operation.Failed() || load_->result == nullptr ||
           load_->result->IsPlaceholder() || load_->result->GetTexture() == nullptr ||
           load_->result->GetTexture()->Empty();
}

CardIconRequest::SpritePtr CardIconRequest::Sprite() const {
    if (!IsPlaceholder()) return load_->result;
    return platform::ui::Sprite::FromTexture(name_, PlaceholderTexture(name_));
}

CardIconRequest::TexturePtr CardIconRequest::Texture() const {
    if (!IsPlaceholder()) return load_->result->SharedTexture();
    return PlaceholderTexture(name_);
}

CardIconRequest::TexturePtr CardIconRequest::PlaceholderTexture(const std::string& name) {
    constexpr int kSize = 64, kRim = 4;
    const platform::Color32 fill = platform::ui::PlaceholderColorFor(name);
    const platform::Color32 rim(static_cast<uint8_t>(fill.r * 3 / 4), static_cast<uint8_t>(fill.g * 3 / 4),
                                static_cast<uint8_t>(fill.b * 3 / 4), 255);
    // The texture starts in the rim colour and pixels 4 to 59 on both axes are overwritten, which
    // leaves a 4-pixel border; a fill channel of 200 becomes 150 in the rim.
    auto texture = std::make_shared<platform::Texture>(kSize, kSize, rim);
    for (int y = kRim; y < kSize - kRim; ++y)
        for (int x = kRim; x < kSize - kRim; ++x) texture->SetPixel(x, y, fill);
    return texture;
}
