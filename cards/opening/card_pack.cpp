/*
 * Runs one card pack on screen from its skin to the moment its four cards lie in front of the
 * player. An Init call dresses the model and starts a creation routine that loads the card objects
 * into the pack's slots and then sets cardsReady_. Independently, Update turns the player's drag
 * into the tear, and the tear starts the deal after a delay. The two paths meet in DealWhenReady,
 * which waits for cardsReady_, moves the cards to CardManager and schedules the model's release. A
 * pack can be destroyed while its cards still load, so the creation routines check their reference
 * to it after each wait.
 */
#include "cards/opening/card_pack.h"

#include <algorithm>
#include <utility>

#include "cards/world/addressable_ctrl.h"
#include "cards/opening/anim_idle.h"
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
#include "cards/progress/res_data.h"
#include "framework/routines/coroutine_handler.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

using cards_internal::CardPointer;

namespace {

constexpr float kCardWait = 0.07f;
constexpr const char* kSpeed = "speed";

// A card for a slot that has none: a random catalogue card of that rarity in the collections
// reached so far; null only for an empty catalogue.
std::shared_ptr<CardDataSO> FillerCard(ECardRarity rarity) {
    CardDataManager* cards = CardCatalogue::Find();
    if (!cards) return nullptr;
    return cards->RandomCardWithRarity(static_cast<int32_t>(rarity), false, DataManager::Instance()->ThemeSelected() + 1);
}

}  // namespace

// ---- skin and cards ----

void CardPack::Skin(ECardRarity rarity) {
    rarityPack = rarity;
    const int32_t theme = DataManager::Find() ? DataManager::Find()->ThemeSelected() : 0;
    if (cardRenderer && !cardTextures.empty()) {
        // Skins are laid out six to a theme, and the modulo wraps themes that have no skins of
        // their own. Rarity 2 in theme 1 gives 2 + 6 = 8: with twelve textures that is entry 8,
        // with only six it falls back to entry 2. The list must not be empty here, or the modulo
        // would divide by zero.
        const std::size_t index = static_cast<std::size_t>(static_cast<int32_t>(rarity) + 6 * theme) % cardTextures.size();
        cardRenderer->MaterialInstance()->SetTexture(platform::render::Material::kMainTex, cardTextures[index]);
        // The flap is cut from the same skin.
        if (auto* flap = lid ? lid->GetComponent<platform::render::WorldRenderer>() : nullptr) {
            flap->MaterialInstance()->SetTexture(platform::render::Material::kMainTex, cardTextures[index]);
        }
    }
    CardDataManager* cards = CardCatalogue::Find();
    for (const auto& slot : listCardElement) {
        if (!slot) continue;
        // PlaceInSlot switches a slot's renderer off once a real card covers it, so skinning
        // switches it on again to show a card back until then.
        slot->SetEnabled(true);
        std::shared_ptr<const platform::ui::Sprite> back =
            cards ? cards->GetBgRarityPackCard(static_cast<int32_t>(rarity) % 6) : nullptr;
        // The catalogue's back is preferred; CardArt supplies one when there is no catalogue, no
        // sprite or no texture in it.
        auto texture = back && back->SharedTexture() ? back->SharedTexture() : CardArt::Back(static_cast<int32_t>(rarity));
        slot->MaterialInstance()->SetTexture(platform::render::Material::PropertyToID("_card"), texture);
        slot->MaterialInstance()->SetTexture(platform::render::Material::kMainTex, texture);
    }
}

// Draws four cards and stores the result before any model or card object is needed. Each card
// joins the collection as it is drawn, and the gems for duplicates are added in one sum at the
// end. The returned slots and duplicate flags are what NewOpenCard later shows, so a caller must
// pass them on rather than roll again for the same pack.
CardPack::RolledCards CardPack::RollCards(ECardRarity rarity, int32_t indexCardPack, bool isOpenCardPackInStore) {
    RolledCards rolled;
    CardDataManager* cards = CardCatalogue::Find();
    std::vector<int32_t> order{0, 1, 2, 3};
    for (std::size_t slot = 0; slot < rolled.cards.size(); ++slot) {
        // Drawing without replacement uses each of the indices 0 to 3 once, in random order. If
        // the first pick is 2, idx is 2 and {0, 1, 3} remain; a second pick of 2 then gives idx 3.
        // The pick is a position in the shrinking list, not the index itself.
        const int pick = platform::Engine::Current().Random().Range(0, static_cast<int>(order.size()));
        const int32_t idx = order[static_cast<std::size_t>(pick)];
        order.erase(order.begin() + pick);
        std::shared_ptr<CardDataSO> record;
        if (cards) {
            std::optional<CardResult> result =
                isOpenCardPackInStore
                    ? cards->GetRandomCardUnlockSOByIndex(idx, static_cast<int32_t>(rarity))
                    : cards->GetCardUnlockSOByIndex(idx, static_cast<int32_t>(rarity), indexCardPack);
            // An empty result leaves record null, which leads to the filler below.
            if (result) record = result->BaseData;
        }
        if (!record) record = FillerCard(rarity);  // a slot without a card
        // This slot and the ones after it stay null, and NewOpenCard ends the request when it
        // meets the first of them.
        if (!record) break;                        // an empty catalogue: the opening ends at this slot
        // A false return from AddCardUnlock is what marks a duplicate. Without a catalogue nothing
        // is flagged. This has to come before the next line, which moves the record away.
        rolled.duplicate[slot] = cards && !cards->AddCardUnlock(record);
        rolled.cards[slot] = std::move(record);
    }
    // Worth what they would be when filed: every card of the pack is in the collection by then.
    int32_t gems = 0;
    for (bool duplicate : rolled.duplicate)
        if (duplicate) gems += PromoCard::DuplicateGems();
    if (gems > 0) ResData::SetGem(ResData::Gem() + gems);
    return rolled;
}

void CardPack::Init(ECardRarity rarity, int32_t indexCardPack, bool isOpenCardPackInStore) {
    Init(rarity, RollCards(rarity, indexCardPack, isOpenCardPackInStore));
}

// Takes cards drawn earlier, so nothing is rolled or added to the collection here. The routine
// runs on the shared driver and not on the pack, so it can outlive the pack and clean up a card
// object that finishes loading too late.
void CardPack::Init(ECardRarity rarity, RolledCards rolled) {
    Skin(rarity);
    Tolm::CoroutineHandler::CoroutineDriver::Run(NewOpenCard(platform::Ref<CardPack>(this), std::move(rolled)));
}

// Opens a pack rolled in advance. The ids in cardIdDupList decide which cards count as duplicates;
// the collection is consulted only for slots that need a filler.
void CardPack::Init(std::vector<std::shared_ptr<CardDataSO>> cardList, std::vector<std::string> cardIdDupList,
                    ECardRarity rarity) {
    Skin(rarity);
    Tolm::CoroutineHandler::CoroutineDriver::Run(
        OpenCardSaved(platform::Ref<CardPack>(this), std::move(cardList), std::move(cardIdDupList)));
}

// Loads one card object and hands it back through out, which stays null on every failure, so
// callers need only test that. The pointer refers to a local of the calling routine, which must
// stay suspended on this one until it ends.
platform::Routine CardPack::CreateCard(platform::Ref<CardPack> self, platform::Ref<PromoCard>* out) {
    *out = {};
    if (!self) co_return;
    platform::GameObject* made = nullptr;
    platform::Routine load = AddressableCtrl::InstantiateAsset(self->cardPrefabAddress,
                                                               [&made](platform::GameObject* object) { made = object; });
    co_yield std::move(load);
    PromoCard* card = made ? made->GetComponent<PromoCard>() : nullptr;
    // The pack is tested before the card because the failure message below reads its address. The
    // new object has no parent in the pack yet, so destroying the pack would not have removed it.
    if (!self) {  // the pack was given up meanwhile
        if (made) platform::Destroy(made);
        co_return;
    }
    if (!card) {
        if (made) platform::Destroy(made);
        if (CardManager* manager = CardManager::Find()) {
            manager->AbortRequest("a card object could not be made from " + self->cardPrefabAddress);
        }
        co_return;
    }
    // The stamp ties the card to the pack now on screen, so that a card filed late can be told
    // from those of a newer pack.
    if (CardManager* manager = CardManager::Find()) card->packGeneration = manager->PackGeneration();
    *out = card;
}

// Registers the card with the manager and puts it in place of the slot's card back. The slot must
// be 0 to 3. The card cannot be opened until the deal sets canOpenCard again.
void CardPack::PlaceInSlot(PromoCard& card, int slot) {
    if (CardManager* manager = CardManager::Find()) manager->listCardPromoOpenByPack.emplace_back(&card);
    listPromoCard[static_cast<std::size_t>(slot)] = &card;
    card.canOpenCard = false;
    if (platform::render::WorldRenderer* element = listCardElement[static_cast<std::size_t>(slot)].Get()) {
        element->SetEnabled(false);
        card.transform().SetParent(&element->transform(), true);
    }
    card.transform().SetLocalRotation(platform::Quaternion::identity);
    // Select ids run against the slots: slot 0 gets 3 and slot 3 gets 0.
    card.SetIdSelect(3 - slot);
}

// Shows a pack whose cards RollCards has already stored, creating one card object at a time. If
// the pack disappears or a card fails, the routine stops without setting cardsReady_, so a partly
// filled pack is not dealt.
platform::Routine CardPack::NewOpenCard(platform::Ref<CardPack> self, RolledCards rolled) {
    cards_internal::PlayOneShot("pack_buy");
    float wait = 0;
    for (int i = 0; i < 4; ++i) {
        if (!self) co_return;
        platform::Ref<PromoCard> card;
        platform::Routine create = CreateCard(self, &card);
        co_yield std::move(create);
        if (!self || !card) co_return;

        const std::shared_ptr<CardDataSO>& record = rolled.cards[static_cast<std::size_t>(i)];
        // A null record comes from a roll that ran out of cards. The card object just made has no
        // slot yet, so it is destroyed here before the request is aborted.
        if (!record) {
            platform::Destroy(&card->gameObject());
            if (CardManager* manager = CardManager::Find()) manager->AbortRequest("the catalogue has no card for a pack");
            co_return;
        }
        card->Init(record);
        card->InitBackwardCard(static_cast<int32_t>(record->GetRarityFinal()));
        card->isOpenCard = false;
        card->StartRoutine(card->LoadIcon());
        self->PlaceInSlot(*card, i);
        if (rolled.duplicate[static_cast<std::size_t>(i)]) {
            card->SetIsNewCard(false);
            // RollCards has already added this duplicate's gems, so the card is marked as paid to
            // keep filing from paying them a second time.
            card->duplicateGemsPaid = true;
            if (card->dulicateNotify) card->dulicateNotify->SetActive(false);
        }
        // The pause grows with each card: 0.07, 0.14, 0.21 and 0.28 s. Together that is 0.70 s,
        // plus loading time, before cardsReady_ is set.
        wait += kCardWait;
        co_yield platform::WaitForSeconds{wait};
    }
    if (self) self->cardsReady_ = true;
}

// Shows cards that were decided earlier, with the same stop conditions as NewOpenCard but only one
// frame between cards. A missing or null list entry is replaced by a filler, so a short list still
// gives four cards as long as the catalogue has one to offer.
platform::Routine CardPack::OpenCardSaved(platform::Ref<CardPack> self, std::vector<std::shared_ptr<CardDataSO>> list,
                                          std::vector<std::string> dupIds) {
    cards_internal::PlayOneShot("pack_buy");
    for (int i = 0; i < 4; ++i) {
        if (!self) co_return;
        platform::Ref<PromoCard> card;
        platform::Routine create = CreateCard(self, &card);
        co_yield std::move(create);
        if (!self || !card) co_return;

        std::shared_ptr<CardDataSO> record;
        bool duplicate = false;
        if (i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)]) {
            // The card gets its own copy, separate from the record in the saved list.
            record = list[static_cast<std::size_t>(i)]->Clone();
            duplicate = std::find(dupIds.begin(), dupIds.end(), record->ID) != dupIds.end();
        } else if (std::shared_ptr<CardDataSO> filler = FillerCard(self->rarityPack)) {
            // A rolled pack short of a card: the filler joins the collection as a pack card would.
            record = filler;
            CardDataManager* cards = CardCatalogue::Find();
            duplicate = cards && !cards->AddCardUnlock(filler);
        }
        if (!record) {
            platform::Destroy(&card->gameObject());
            if (CardManager* manager = CardManager::Find()) manager->AbortRequest("the catalogue has no card for a pack");
            co_return;
        }
        card->Init(record);
        card->InitBackwardCard(static_cast<int32_t>(self->rarityPack));
        card->StartRoutine(card->LoadIcon());
        self->PlaceInSlot(*card, i);
        // duplicateGemsPaid is left alone here, unlike in NewOpenCard, because this routine stores
        // no gems.
        if (duplicate) {
            card->SetIsNewCard(false);
            if (card->dulicateNotify) card->dulicateNotify->SetActive(false);
        }
        co_yield platform::NextFrame{};
    }
    if (self) self->cardsReady_ = true;
}

// ---- the tear ----

void CardPack::OnEnable() {
    // The clip must not run by itself while the pack waits: during a drag Update sets its position
    // by hand, and the speed is raised only on release or tear.
    if (animator) animator->SetFloat(kSpeed, 0);
    if (CardManager* manager = CardManager::Find()) {
        manager->ActiveBgBlur(true);
        manager->ActiveCanvas(true);
        // The manager's overlay carries this pack's tear hint.
        if (!tut) tut = manager->canvas;
        if (manager->tearHint) manager->tearHint->SetText(isSpecial ? "Drag up to open" : "Drag down to open");
    }
    // The room is hidden while the pack is up; DealWhenReady shows it again.
    if (FillCardCtrl* room = FillCardCtrl::Find()) room->ActiveRoom(false);
}

void CardPack::Update() {
    if (!started_) {
        started_ = true;
        // Scales a drag by screen height, so the same share of the screen gives the same progress
        // at any resolution. Moving from y 800 to y 500 on a screen 1200 high gives 300 / 1200, or
        // 0.25 times the factor. It is worked out once, so isSpecial must be set before the first
        // Update.
        valScreen = (isSpecial ? kSpecialFactor : kNormalFactor) / static_cast<float>(platform::Screen::Height());
    }
    if (isOpenPack) return;
    const platform::Vector2 pointer = CardPointer::Position();
    if (CardPointer::Down()) {
        pointDown = pointer;
        pressed_ = true;
        if (animIdle) animIdle->Action(true);
        if (tut) tut->SetActive(false);
    }
    // Requiring pressed_ means a pointer already held down when the pack appears does not count as
    // a drag; the press itself must be seen first.
    if (pressed_ && CardPointer::Held()) {
        direct = (pointDown.y - pointer.y) * valScreen;
        // Progress is used directly as the clip's position, so the tear follows the finger both
        // ways. A drag in the wrong direction gives a negative value and is held at the start of
        // the clip.
        if (animator) animator->Play(open, 0, std::max(0.0f, direct));
        // Crossing the threshold tears the pack at once, without waiting for the release.
        if (direct > kTearThreshold) Tear();
    } else if (pressed_) {
        // Released short of the threshold: the pack returns to its idle loop and to its rest pose,
        // and the player can try again.
        pressed_ = false;
        if (animator) {
            animator->SetFloat(kSpeed, kTornSpeed);
            animator->CrossFade(idleLoop, 0.05f, 0);
        }
        if (animIdle) animIdle->Action(false);
        transform().SetLocalPosition({0, 0, 0});
        transform().SetLocalRotation(platform::Quaternion::identity);
    }
}

// The point of no return. Setting isOpenPack stops Update from reading the pointer, so the clip
// runs on at its own speed and this cannot be entered twice from a drag. The deal is started by a
// timer, not by the end of the clip.
void CardPack::Tear() {
    isOpenPack = true;
    pressed_ = false;
    if (animator) animator->SetFloat(kSpeed, kTornSpeed);
    if (animIdle) animIdle->Action(false);
    if (isSpecial) {
        InvokeRealtime("TearSound", kSpecialSoundDelay, [] { cards_internal::PlayOneShot("pack_open_special"); });
    } else {
        cards_internal::PlayOneShot("pack_open");
    }
    InvokeRealtime("Deal", isSpecial ? kDealDelaySpecial : kDealDelayNormal, [this] { SpawnCardsOnEvent(); });
}

void CardPack::LateUpdate() {
    // The flap follows the tear animation: lifted and turned aside as it plays, gone at its end.
    if (!lid || !animator) return;
    // Outside the tear state t is 0, which keeps the flap closed and opaque. Halfway through, t =
    // 0.5 puts it 0.4 to the side and 0.7 up, turned by 19 degrees, with alpha 1 - 0.25 = 0.75;
    // the square keeps it visible early and fades it quickly near the end.
    const float t = animator->IsCurrentState(open) ? std::clamp(animator->CurrentNormalizedTime(0), 0.0f, 1.0f) : 0.0f;
    lid->SetLocalPosition({t * 0.8f, CardSceneLayout::kPackHeight * 0.42f + t * 1.4f, -0.25f});
    lid->SetLocalEulerAngles({0, 0, t * 38.0f});
    if (auto* renderer = lid->GetComponent<platform::render::WorldRenderer>()) renderer->SetAlpha(1.0f - t * t);
    for (const auto& line : linesCut) {
        if (line) line->gameObject().SetActive(!isOpenPack);
    }
}

// ---- the deal ----

void CardPack::SpawnCardsOnEvent() {
    // A pack is dealt once; a repeated call would restart the card tweens and schedule the release
    // again.
    if (dealing_) return;
    dealing_ = true;
    StartRoutine(DealWhenReady());
}

// Hands the four cards from the pack to the manager and starts their rise. If creation failed,
// cardsReady_ stays false and this keeps waiting; the aborted request is what ends it.
platform::Routine CardPack::DealWhenReady() {
    // A tear faster than the cards' creation waits for the last of them.
    while (!cardsReady_) co_yield platform::NextFrame{};
    CardManager* manager = CardManager::Find();
    if (!manager) co_return;
    manager->ActiveBgBlur(false);
    if (manager->blackBgMesh) manager->blackBgMesh->SetActive(true);
    if (FillCardCtrl* room = FillCardCtrl::Find()) room->ActiveRoom(true);
    for (int i = 0; i < 4; ++i) {
        PromoCard* card = listPromoCard[static_cast<std::size_t>(i)].Get();
        if (!card) continue;
        // Each card lies one depth step from the one before it, from 0 for slot 0 to minus three
        // steps for slot 3. zOder below follows the same order.
        const float z = static_cast<float>(-i) * CardSceneLayout::kDepthStep;
        // The cards must leave the pack's hierarchy before ReleasePack destroys it, or they would
        // be destroyed with it.
        manager->AddCardToParrent(card->transform());
        card->canOpenCard = true;
        platform::Transform& t = card->transform();
        t.SetLocalPosition({0, -5, z});
        t.SetLocalScale({0, 0, 0});
        t.SetLocalRotation(platform::Quaternion::identity);
        platform::Sequence s = platform::Tweens::NewSequence();
        // The rise takes 1.0 s while the scale overshoots to 1.15 in the first 0.55 s and holds
        // there. The inserted tween then brings it down to 1.0 between 1.0 and 1.35 s.
        s.Append(platform::Tweens::LocalMove(t, {0, 0, z}, 1.0f).SetEase(platform::Ease::OutQuad));
        s.Join(platform::Tweens::Scale(t, 1.15f, 0.55f).SetEase(platform::Ease::OutBack));
        s.Insert(1.0f, platform::Tweens::Scale(t, 1.0f, 0.35f).SetEase(platform::Ease::OutQuad));
        s.SetTarget(&t);
        // canDragCard is set only when the card has settled at 1.35 s. The reference is checked
        // because the card may be gone by then.
        s.OnComplete([card = platform::Ref<PromoCard>(card)] {
            if (!card) return;
            card->isOpenCard = false;
            card->canDragCard = true;
        });
    }
    const uint64_t generation = manager->PackGeneration();
    // The pack's parent is released along with it when there is one, so that no empty holder is
    // left behind.
    platform::Ref<platform::GameObject> root(transform().Parent() ? &transform().Parent()->gameObject() : &gameObject());
    // Both timers belong to the manager because the pack is destroyed by the first. The reference
    // to root makes the release do nothing if the pack has already gone.
    manager->InvokeRealtime("ReleasePack", kReleaseAfterDeal, [root] {
        if (root) platform::Destroy(root.Get());
    });
    manager->InvokeRealtime("FirstAppear", kAppearAfterDeal, [generation] {
        CardManager* m = CardManager::Find();
        // If another pack has come up in the meantime, the generations differ and its cards are
        // not triggered by this timer.
        if (!m || m->PackGeneration() != generation) return;
        m->TriggerNextCardAppearByDistance();
        if (IngameCardBoxDialog* box = cards_internal::ExistingDialog<IngameCardBoxDialog>()) box->ActiveHandTut(true);
    });
    for (int i = 0; i < 4; ++i) {
        if (PromoCard* card = listPromoCard[static_cast<std::size_t>(i)].Get()) {
            card->zOder = -i;
            card->canDrag = true;
        }
    }
}

// ---- unused by the opening itself ----

void CardPack::SetCamOpen() {
    CardScreenServices::Camera().SetCameraLocalPositionOrigin({120, 100, -40}, {75, 0, 0});
    for (const auto& card : listPromoCard) {
        if (card) card->canDrag = true;
    }
}

// Shows the cut lines one after another, each starting 0.05 s after the last. The 0.2 s tweens
// therefore overlap, and missing lines cost no time.
platform::Routine CardPack::ShowLineDelay() {
    for (const auto& line : linesCut) {
        if (!line) continue;
        line->gameObject().SetActive(true);
        platform::Tweens::Scale(*line, 0.85f, 0.2f);
        co_yield platform::WaitForSeconds{0.05f};
    }
}

// Shuffles in place from the end, swapping each element with one at or before it. An element may
// be swapped with itself, which an even shuffle needs. For {1, 2, 3}, j = 0 at i = 2 gives {3, 2,
// 1}, and j = 1 at i = 1 leaves it so. Arrays of zero or one element are unchanged.
void CardPack::Shuffle(std::vector<int32_t>& array) {
    for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) {
        const int j = platform::Engine::Current().Random().Range(0, i + 1);
        std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
    }
}

// A null result, or an object without a PromoCard, clears spawnedCard instead of keeping the
// previous one.
void CardPack::OnCardSpawn(platform::GameObject* result) {
    spawnedCard = result ? result->GetComponent<PromoCard>() : nullptr;
}

// Points a cloned pack's references at the clone's own parts. A new reference to a part of the
// model has to be added here too, or the clone would go on using the source's part.
void CardPack::RemapReferences(const platform::CloneMap& map) {
    map.Remap(animator);
    map.Remap(cardRenderer);
    map.Remap(tut);
    for (auto& line : linesCut) map.Remap(line);
    for (auto& slot : listCardElement) map.Remap(slot);
    map.Remap(lid);
    map.Remap(animIdle);
    for (auto& card : listPromoCard) map.Remap(card);
}
