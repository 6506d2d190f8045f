// PromoCard: dressing, the swipe, the throw, the appear effect, the premium reveals, the picture
// and the filing of a revealed card.
//
// Dressing (Init), in order: the base record; the pack-opening tutorial step (0 -> 1, 1 -> 2);
// name, final attack and health, the description cut to 100 characters; one star per final star;
// class and rarity icons; the labels shown, the frame and backdrop of the final rarity, both notes
// hidden, the cover on a Legendary or Ultimate card; the event numbers; the swipe factor; the
// border keywords (FX1 from Unique, FX2 from Legendary).
#include "cards/opening/promo_card.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "cards/world/card_art.h"
#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/world/card_scene_layout.h"
#include "cards/screens/card_screen_services.h"
#include "cards/progress/data_manager.h"
#include "cards/room/fill_card_ctrl.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "cards/internal/card_pointer.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/world/world_label_layer.h"
#include "framework/ui/card_view.h"
#include "framework/utils/string_utils.h"
#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

using cards_internal::CardPointer;

namespace {

constexpr float kThrowSeconds = 0.3f;
constexpr float kThrowDistance = 30.0f;
constexpr float kSpringSeconds = 0.25f;
// How long a revealed Legendary or Ultimate card rests before it can be swiped away.
constexpr float kPremiumRestSeconds = 1.0f;
constexpr float kGrantedRestSeconds = 3.0f;

// The texture of a catalogue picture when it has one (the placeholders have none), else `art`.
std::shared_ptr<const platform::Texture> PictureOr(const std::shared_ptr<const platform::ui::Sprite>& sprite,
                                                   std::shared_ptr<const platform::Texture> art) {
    return sprite && sprite->SharedTexture() ? sprite->SharedTexture() : std::move(art);
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void SetText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

IngameCardBoxDialog* CardBox() { return cards_internal::ExistingDialog<IngameCardBoxDialog>(); }

}  // namespace

void PromoCard::Awake() { _eventManager = GetComponent<EventManager>(); }

// Every move in the swipe passes this z, so a card keeps its place in the stack while x and y
// change.
float PromoCard::Depth() const { return static_cast<float>(zOder) * CardSceneLayout::kDepthStep; }

void PromoCard::Init(std::shared_ptr<CardDataSO> data) {
    // The base Init comes first because everything below reads the card's data, rarity, name and
    // stars.
    Card::Init(std::move(data));
    if (DataManager* store = DataManager::Find()) {
        // Each dressed card moves the step by one at most, so two cards take it from 0 to 2, where
        // it stays.
        const int32_t step = store->TutorialOpenUnpackCard();
        if (step == 0) store->SetTutorialOpenUnpackCard(1);
        else if (step == 1) store->SetTutorialOpenUnpackCard(2);
    }
    const int32_t rarity = static_cast<int32_t>(CardRarity);
    SetText(nameText, CardName);
    SetText(sub_nameText, CardName);
    SetText(attackText, std::to_string(cardData->GetAtkFinal()));
    SetText(sub_attackText, std::to_string(cardData->GetAtkFinal()));
    SetText(healthText, std::to_string(cardData->GetHpFinal()));
    SetText(sub_healthText, std::to_string(cardData->GetHpFinal()));
    SetText(desText, Tolm::Utils::StringUtils::ShortenString(Description, 100));
    // Star = 3 turns on icons 0, 1 and 2 and turns the rest off, which also clears stars left from
    // an earlier Init.
    for (std::size_t i = 0; i < starsIcon.size(); ++i) SetActive(starsIcon[i], static_cast<int32_t>(i) < Star);
    if (starsText) starsText->SetText(Tolm::Ui::CardView::StarText(Star));
    CardDataManager* cards = CardCatalogue::Find();
    if (cards) {
        if (iconClass) iconClass->SetSprite(cards->GetIconClass(static_cast<int32_t>(CardClass)));
        if (iconRarity) iconRarity->SetSprite(cards->GetIconRarity(rarity));
    }

    SetActive(_cardUI, true);
    if (cardMeshRenderer) {
        // The 3D frame leaves the portrait window clear; the catalogue's rarity border is a filled
        // tile for the UI and would cover the picture.
        cardMeshRenderer->SetTexture(CardQuads::FontCardId(), CardArt::Frame(rarity));
        if (cardMeshRenderer->face) {
            cardMeshRenderer->face->MaterialInstance()->SetTexture(platform::render::Material::kMainTex,
                                                                   CardArt::Face(rarity));
        }
    }
    ShowNotes(false, false);
    SetActive(cardOff, rarity > 3);
    if (cardOff) {
        if (auto* cover = cardOff->GetComponent<platform::render::WorldRenderer>()) {
            cover->MaterialInstance()->SetTexture(platform::render::Material::kMainTex, CardArt::Back(rarity));
        }
    }
    if (cardMeshRenderer && cardMeshRenderer->glow) {
        cardMeshRenderer->glow->MaterialInstance()->SetTexture(platform::render::Material::kMainTex, CardArt::Glow(rarity));
    }

    // Rarity 4 gives opening event 8 and rarity 5 gives 9; lower rarities get 0, which FireEvents
    // skips. The end event is rarity + 1, so 1 to 6.
    indexOpen = rarity >= 4 ? rarity + 4 : 0;
    indexEnd = rarity + 1;

    // Makes the swipe independent of resolution: the factor is 0.002 per pixel on a 1080-wide
    // screen and 0.004 on a 540-wide one, so half the width gives 1.08 on both.
    valScreen = 1080.0f / static_cast<float>(platform::Screen::Width()) * 0.002f;
    if (animator) animator->SetEnabled(true);
    canDrag = true;
    isClick = false;
    // Update ignores the card while this is false, so dressing a card does not yet make it
    // swipeable.
    canDragCard = false;

    if (cardMeshRenderer) {
        if (auto material = cardMeshRenderer->Material()) {
            // Each keyword is written in both directions, so a material that had a higher rarity's
            // effect does not keep it.
            if (rarity >= 2) material->EnableKeyword(CardQuads::kFx1);
            else material->DisableKeyword(CardQuads::kFx1);
            if (rarity > 3) material->EnableKeyword(CardQuads::kFx2);
            else material->DisableKeyword(CardQuads::kFx2);
        }
        cardMeshRenderer->Refresh();
    }
}

void PromoCard::InitBackwardCard(int32_t rarityPack) {
    CardDataManager* cards = CardCatalogue::Find();
    // C++ keeps the sign of a remainder, so the extra + 6 brings negative values into 0 to 5: -1
    // becomes 5, and 7 becomes 1.
    SetTexture(CardQuads::BackCardId(),
               PictureOr(cards ? cards->GetBgRarityPackCard(((rarityPack % 6) + 6) % 6) : nullptr,
                         CardArt::Back(rarityPack)));
}

void PromoCard::SetTexture(int slotId, std::shared_ptr<const platform::Texture> texture) {
    if (cardMeshRenderer) cardMeshRenderer->SetTexture(slotId, std::move(texture));
}

void PromoCard::ShowNotes(bool duplicate, bool isNew) {
    SetActive(dulicateNotify, duplicate);
    SetActive(cardNewNotify, isNew);
    if (duplicate && duplicateGemsText) {
        const int32_t gems = GetRewardByRarityUnlock();
        // The plus sign is added for a positive reward only, so an empty reward reads "0".
        duplicateGemsText->SetText(gems > 0 ? "+" + std::to_string(gems) : std::to_string(gems));
    }
}

void PromoCard::FireEvents(int32_t number) {
    if (_eventManager && number > 0) _eventManager->InvokeEvent(number);
}

// ---- each frame: the turn, the swipe ----

void PromoCard::Update() {
    CardManager* manager = CardManager::Find();
    // The manager's count names the card whose turn it is, so only the card with the matching
    // idSelect_ reacts. ThrowCard raises the count and thereby passes the turn on.
    if (!canDragCard || isOpenCard || !canOpenCard || !manager || manager->CountCardPackOpen != idSelect_) return;
    // The count alone cannot tell packs apart: a card left from an earlier pack could carry the
    // same idSelect_, and the generation rules it out.
    if (manager->PackGeneration() != packGeneration) return;
    // Rarities 4 and 5 open themselves on their first turn. The flag keeps that to one start, so
    // after the reveal the card falls through to the ordinary swipe below.
    if (static_cast<int32_t>(CardRarity) > 3 && !isSpecialAutoStarted) {
        isSpecialAutoStarted = true;
        if (IngameCardBoxDialog* box = CardBox()) box->ActiveHandTut(false);
        OpenCard();
        return;
    }
    if (manager->IsOpeningCardPremium) return;
    const platform::Vector2 pointer = CardPointer::Position();
    if (CardPointer::Down()) {
        pointDown = pointer;
        isClick = true;
    }
    if (isClick && CardPointer::Held()) {
        // At 0.002 per pixel a drag of 100 pixels right gives deltaX 0.2: the card moves 2 units
        // right and turns -18 degrees.
        deltaX = (pointer.x - pointDown.x) * valScreen;
        transform().SetLocalPosition({deltaX * 10, 0, Depth()});
        transform().SetLocalEulerAngles({0, 0, deltaX * -90});
        if (std::abs(deltaX) > kSwipeThreshold) {
            // Clearing isClick before the throw keeps the release branch from springing back a
            // card that is already flying.
            isClick = false;
            ThrowCard();
        }
    } else if (isClick) {
        // Reached when the finger lifts before the threshold. The press is cleared first, so the
        // two spring tweens start once and not on every later frame.
        isClick = false;
        platform::Tweens::LocalMove(transform(), {0, 0, Depth()}, kSpringSeconds)
            .SetEase(platform::Ease::OutBack);
        platform::Tweens::LocalRotate(transform(), {0, 0, 0}, kSpringSeconds).SetEase(platform::Ease::OutBack);
    }
}

void PromoCard::ThrowCard() {
    canOpenCard = false;
    if (animator) animator->SetEnabled(false);
    if (IngameCardBoxDialog* box = CardBox()) box->ActiveHandTut(false);
    // Together with canOpenCard this closes the gate in Update, so a card in flight cannot be
    // grabbed or thrown again.
    isOpenCard = true;
    CardManager* manager = CardManager::Find();
    const bool current = manager && manager->PackGeneration() == packGeneration;
    if (current) {
        // The count rises before the manager brings on the next card, so that card already has the
        // turn. A card from an earlier pack skips this and leaves the current pack's count
        // untouched.
        ++manager->CountCardPackOpen;
        manager->TriggerNextCardAppearByDistance();
    }
    cards_internal::PlayOneShot("ui_slide_card");
    // The card leaves on the side it was dragged to; a throw without a drag has deltaX 0 and goes
    // right.
    const float s = deltaX >= 0 ? 1.0f : -1.0f;
    platform::Transform& t = transform();
    platform::Tweens::MoveX(t, t.Position().x + kThrowDistance * s, kThrowSeconds).SetEase(platform::Ease::InCubic);
    platform::Tweens::Rotate(t, {0, 0, -90 * s}, kThrowSeconds);
    const uint64_t generation = packGeneration;
    // The callback holds the generation and not the card, so it works even if the card is gone. It
    // acts only once all four cards of the same pack have been thrown.
    platform::Tweens::Scale(t, 0.0f, kThrowSeconds).OnComplete([generation] {
        CardManager* m = CardManager::Find();
        if (!m || m->PackGeneration() != generation || m->CountCardPackOpen != 4) return;
        // ActiveFillAllCard sorts the cards itself, so the direct call is needed only when there
        // is no dialog.
        if (IngameCardBoxDialog* box = CardBox()) box->ActiveFillAllCard(true);
        else m->SortPositionCardPromo();
    });
}

// ---- showing ----

void PromoCard::PlayAppearEffect() {
    // A premium card still lies under its cover here, so it gets a sound alone; its end event
    // waits for the reveal in OpenCard.
    if (static_cast<int32_t>(CardRarity) >= 4) {
        cards_internal::PlayVfxCard("card_rare_flip");
        ShowNotes(false, false);
        return;
    }
    platform::Transform& t = transform();
    // The scale is set back to exactly 1 after the punch, so no remainder of the tween stays on
    // the card.
    platform::Tweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1.0f).OnComplete([self = platform::Ref<PromoCard>(this)] {
        if (self) self->transform().SetLocalScale({1, 1, 1});
    });
    const bool isNew = isNewCard();
    // Exactly one note is shown: a card that is not new counts as a duplicate.
    ShowNotes(!isNew, isNew);
    cards_internal::PlayVfxCard("card_normal_flip");
    if (isNew) FireEvents(indexEnd);
}

// Plays the reveal in one of two ways. Below rarity 4 the flip ends in ThrowCard, so the card
// leaves by itself; from 4 on it rests after the reveal and then waits for a swipe.
void PromoCard::OpenCard() {
    canOpenCard = false;
    FireEvents(indexOpen);
    CardManager* manager = CardManager::Find();
    if (!manager || !cardGraphic) return;
    const int32_t rarity = static_cast<int32_t>(CardRarity);
    platform::Ref<PromoCard> self(this);
    if (rarity < 4) {
        static const char* const kFlips[] = {"card_common_flip", "card_rare_flip", "card_unique_flip", "card_epic_flip"};
        if (isNewCard()) cards_internal::PlayOneShot("minigame_jigsaw_complete");
        else cards_internal::PlayEffect(kFlips[rarity]);
        manager->AnimateRegularCard(*cardGraphic, [self] {
            if (!self) return;
            SetActive(self->_cardUI, true);
            self->ThrowCard();
        });
        return;
    }
    // Holds back swipes in Update from the start of the animation until the rest is over.
    manager->IsOpeningCardPremium = true;
    cards_internal::PlayEffect(rarity == 4 ? "card_legendary_flip" : "card_ultimate_flip");
    transform().SetLocalPosition({0, 0, Depth()});
    transform().SetLocalRotation(platform::Quaternion::identity);
    manager->OpenSpecialCard(true, idSelect_);
    manager->AnimatePremiumCard(*cardGraphic, [self, rarity] {
        if (!self) return;
        cards_internal::PlayEffect(rarity == 4 ? "card_legendary_appear" : "card_ultimate_appear");
        SetActive(self->_cardUI, true);
        SetActive(self->cardOff, false);
        self->FireEvents(self->indexEnd);
        self->InvokeRealtime("PremiumRest", kPremiumRestSeconds, [self] {
            if (!self) return;
            if (CardManager* m = CardManager::Find()) {
                // The special view is closed only if the same pack is still current, while the
                // premium flag is cleared either way so that later cards can be swiped.
                if (m->PackGeneration() == self->packGeneration) m->OpenSpecialCard(false, self->idSelect_);
                m->IsOpeningCardPremium = false;
            }
            // Opens the gate in Update again for the swipe. The auto-start flag stays set, or the
            // reveal would run a second time, and with isClick cleared a finger held through the
            // reveal must press anew.
            self->isOpenCard = false;
            self->canOpenCard = true;
            self->isClick = false;
            self->isSpecialAutoStarted = true;
            self->pointDown = CardPointer::Position();
        });
    });
}

// Reveals a single granted card outside the swipe sequence: the flags set here keep Update away
// from it, and it destroys itself at the end. The callback tells the caller that the next step can
// begin.
void PromoCard::OnFlipCard(std::function<void()> cb) {
    if (animator) animator->SetEnabled(false);
    transform().SetPosition(CardSceneLayout::kCardParentPosition);
    transform().SetLocalRotation(platform::Quaternion::identity);
    CardManager* manager = CardManager::Find();
    if (manager) manager->ActiveBgBlur(true);
    StartRoutine(LoadIcon());
    isOpenCard = true;
    canOpenCard = false;
    if (_eventManager) {
        _eventManager->InvokeEvent(8);
        _eventManager->InvokeEvent(9);
    }
    cards_internal::PlayEffect("card_ultimate_flip");
    platform::Ref<PromoCard> self(this);
    // The callback is moved on into the rest timer, so this lambda is mutable and must run only
    // once.
    auto reveal = [self, cb = std::move(cb)]() mutable {
        // If the card vanished during the animation, the callback still runs, so whoever waits for
        // it is not left hanging.
        if (!self) {
            if (cb) cb();
            return;
        }
        cards_internal::PlayEffect("card_ultimate_appear");
        const int32_t rarity = static_cast<int32_t>(self->CardRarity);
        self->SetTexture(CardQuads::FontCardId(), CardArt::Frame(rarity));
        SetActive(self->_cardUI, true);
        SetActive(self->cardOff, false);
        self->FireEvents(rarity == 5 ? 6 : 5);
        self->InvokeRealtime("GrantedRest", kGrantedRestSeconds, [self, cb = std::move(cb)] {
            if (self && self->cardGraphic) platform::Tweens::Scale(*self->cardGraphic, 1.0f, 0.5f);
            if (CardManager* m = CardManager::Find()) {
                m->ActiveBgBlur(false);
                m->IsOpeningCardPremium = false;
            }
            if (cb) cb();
            // The card is checked again because the callback has just run and may have removed it.
            if (self) platform::Destroy(&self->gameObject());
        });
    };
    if (manager && cardGraphic) {
        manager->OpenSpecialCard(true, idSelect_);
        manager->AnimatePremiumCard(*cardGraphic, std::move(reveal));
    } else {
        // Without a manager or a graphic there is nothing to animate, so the reveal runs at once
        // and the callback is still reached.
        reveal();
    }
}

void PromoCard::ResetPos(float x, float r, float f) {
    (void)f;
    // Running tweens are stopped first; a throw or spring still in progress would overwrite the
    // pose set below.
    platform::Tweens::Kill(&transform());
    transform().SetLocalPosition({x, -3.3f, Depth()});
    transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    transform().SetLocalEulerAngles({0, 0, r});
}

platform::Routine PromoCard::LoadIcon() {
    co_yield platform::WaitForSeconds{0.25f};
    CardDataManager* cards = CardCatalogue::Find();
    // Checked after the wait, since the catalogue may have changed in that quarter of a second.
    if (!cards || !cardData) co_return;
    // The shared pointer keeps the load alive across the frames this routine waits. A load without
    // a result leaves the card's present picture in place.
    std::shared_ptr<CardDataManager::IconLoad> load =
        cards->GetIconCard(cardData->ID, static_cast<int32_t>(CardRarity), Star);
    while (!load->operation.IsDone()) co_yield platform::NextFrame{};
    cardIcon = load->result;
    if (cardIcon && cardMeshRenderer) {
        cardMeshRenderer->SetPortrait(cardIcon);
        SetTexture(CardQuads::MainCardId(), cardIcon->SharedTexture());
    }
}

// ---- filing ----

void PromoCard::FillToShelf() {
    cards_internal::PlayOneShot("minigame_sort_card_explode");
    if (!isNewCard()) {
        // A duplicate has no shelf to fly to, so it disappears at once, reports itself as filed
        // and turns into gems.
        transform().SetLocalScale({0, 0, 0});
        CheckFullAllCards();
        ICardShell& shell = CardScreenServices::Shell();
        shell.ShowCurrencyBars(true);
        // Gems stored when the pack was rolled are only shown here; adding them again would pay
        // the player twice.
        if (duplicateGemsPaid) {
            shell.ShowGemAdded(GetRewardByRarityUnlock());
        } else {
            shell.AddGem(GetRewardByRarityUnlock());
        }
        platform::Destroy(&gameObject());
        return;
    }
    // A second call during the flight would send the card again and report it twice.
    if (isClickFill) return;
    isClickFill = true;
    if (animator) animator->SetEnabled(false);
    const uint64_t generation = packGeneration;
    // The card may be destroyed before its flight ends. The manager is then told directly with the
    // saved generation, so the pack's count of filed cards still completes.
    auto arrived = [self = platform::Ref<PromoCard>(this), generation] {
        if (self) {
            self->CheckFullAllCards();
        } else if (CardManager* m = CardManager::Find()) {
            m->OnCardFiled(generation);
        }
    };
    if (FillCardCtrl* room = FillCardCtrl::Find()) {
        room->FillToShelf(transform(), cardData, std::move(arrived));
    } else {
        // With no room to fly to, the card counts as arrived immediately and is removed here.
        arrived();
        platform::Destroy(&gameObject());
    }
}

void PromoCard::CheckFullAllCards() {
    if (collider) collider->SetEnabled(false);
    if (CardManager* manager = CardManager::Find()) manager->OnCardFiled(packGeneration);
}

// The reward follows the collection and not this card's rarity: the first rarity whose check fails
// sets it. If 0 and 1 pass and 2 fails, kDuplicateGems[2] is returned; if all pass, or there is no
// catalogue, it is 0.
int32_t PromoCard::DuplicateGems() {
    CardDataManager* cards = CardCatalogue::Find();
    if (!cards) return 0;
    for (int32_t r = 0; r < static_cast<int32_t>(kDuplicateGems.size()); ++r) {
        if (!cards->CheckBuyAllCardECardRarity(r)) return kDuplicateGems[static_cast<std::size_t>(r)];
    }
    return 0;
}

void PromoCard::OnDestroy() {
    cardIcon.reset();
    if (labelPanel) {
        // The layer, when there is one, removes the panel itself; otherwise the panel is destroyed
        // here, so the labels do not outlive their card.
        if (WorldLabelLayer* layer = WorldLabelLayer::Find()) layer->RemovePanel(labelPanel.Get());
        else platform::Destroy(&labelPanel->gameObject());
    }
}

// Points a cloned card at its own labels, icons and renderers. A new reference into the card's
// layout needs a line here, or the clone would go on changing the template's object.
void PromoCard::RemapReferences(const platform::CloneMap& map) {
    for (auto* text : {&nameText, &sub_nameText, &attackText, &sub_attackText, &healthText, &sub_healthText, &desText,
                       &duplicateGemsText})
        map.Remap(*text);
    map.Remap(iconClass);
    map.Remap(iconRarity);
    map.Remap(dulicateNotify);
    map.Remap(cardNewNotify);
    map.Remap(cardGraphic);
    map.Remap(_cardUI);
    map.Remap(cardMeshRenderer);
    map.Remap(cardTilt);
    for (auto& star : starsIcon) map.Remap(star);
    map.Remap(starsText);
    map.Remap(cardOff);
    map.Remap(animator);
    map.Remap(collider);
}
