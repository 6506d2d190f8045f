/*
 * Fills the shelves from the unlocked cards of the current theme, a slot per frame, and flies new
 * cards to their places. LoadData runs Fill, which goes through rarities 0 to 4 and then lets
 * PlaceModels set the models of rarity 5 on their stands. FillToShelf and ActiveModelUR add single
 * cards later. They share listIdUltimate with PlaceModels: a stand listed there is taken and gets
 * no second model. landing_ does the like for slots, counting the cards still in flight for each
 * group.
 */
#include "cards/room/fill_card_ctrl.h"

#include <algorithm>

#include "cards/world/addressable_ctrl.h"
#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/opening/card_manager.h"
#include "cards/room/check_show_card.h"
#include "cards/progress/data_manager.h"
#include "cards/internal/card_pointer.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/internal/scoped_count.h"
#include "cards/internal/world_ray.h"
#include "cards/room/model_preview.h"
#include "cards/album/show_card_dialog.h"
#include "cards/album/tab_ctrl.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

// Without a catalogue theme 0 is used, so the title still reads "Collection 01".
int32_t CurrTheme() {
    CardDataManager* cards = CardCatalogue::Find();
    return cards ? cards->currTheme() : 0;
}

void PlaceModelAtRest(platform::GameObject& model) {
    model.transform().SetLocalPosition({0, 0, 0});
    model.transform().SetLocalRotation(platform::Quaternion::identity);
    model.transform().SetLocalScale({1, 1, 1});
}

}  // namespace

void FillCardCtrl::Awake() {
    // The listeners hold a Ref, not `this`, so a click after the controller is gone does nothing.
    platform::Ref<FillCardCtrl> self(this);
    if (nextBtn) nextBtn->onClick.AddListener([self] {
        if (self) self->SelectCollection(true);
    });
    if (prevBtn) prevBtn->onClick.AddListener([self] {
        if (self) self->SelectCollection(false);
    });
    // PlaceModels indexes listUltimate up to this count with no range check of its own, so the
    // list must not shrink after Awake.
    MaxModelPreview = static_cast<int32_t>(listUltimate.size());
}

void FillCardCtrl::OnEnable() {
    // collectionCheck starts at -1, so the first enable loads theme 0 as well; later ones load
    // only if the theme was changed elsewhere.
    if (collectionCheck != CurrTheme()) {
        collectionCheck = CurrTheme();
        StartRoutine(LoadData());
    }
}

void FillCardCtrl::ActiveRoom(bool value) {
    isActiveRoom_ = value;
    if (ObjRoomContain && ObjRoomContain->ActiveSelf() != value) ObjRoomContain->SetActive(value);
    // Called directly so that the title and arrows follow the room at once, not at the end of the
    // frame.
    LateUpdate();
}

void FillCardCtrl::LateUpdate() {
    const CardManager* opening = CardManager::Find();
    // Checked again each frame, so the title and arrows return without a call once the opening is
    // no longer busy.
    const bool show = isActiveRoom_ && !(opening && opening->IsBusy());
    if (roomHud && roomHud->ActiveSelf() != show) roomHud->SetActive(show);
}

std::vector<platform::Ref<CardFill>>& FillCardCtrl::Group(int32_t rarity) {
    switch (rarity) {
        case 0: return listCommon;
        case 1: return listRare;
        case 2: return listUnique;
        case 3: return listEpic;
        case 4: return listLegend;
        // The result is a reference, so an empty member serves the rarities without slots, such as
        // 5, whose cards go to stands.
        default: return none_;
    }
}

void FillCardCtrl::SelectCollection(bool isNext) {
    if (CardDataManager* cards = CardCatalogue::Find()) cards->SetCurrTheme(std::clamp(cards->currTheme() + (isNext ? 1 : -1), 0, 1));
    // Moves in step with the catalogue's theme, so the next OnEnable does not load the same
    // collection again. The clamp keeps both in 0..1: next on theme 1 stays at 1.
    collectionCheck = std::clamp(collectionCheck + (isNext ? 1 : -1), 0, 1);
    StartRoutine(LoadData());
    cards_internal::LogEvent("collection_screen_click",
                             {{"ui_name", std::string("collection_home_") + (isNext ? "next" : "prev")}});
}

void FillCardCtrl::SetTitleAndButtons() {
    const int32_t theme = CurrTheme();
    // With just two themes one arrow is enough: next on theme 0, previous on theme 1.
    if (nextBtn) nextBtn->gameObject().SetActive(theme <= 0);
    if (prevBtn) prevBtn->gameObject().SetActive(theme > 0);
    if (_txtCollection) _txtCollection->SetText("Collection 0" + std::to_string(theme + 1));
}

platform::Routine FillCardCtrl::LoadData() {
    // Lives as long as this coroutine, so loading_ stays raised through all the waits inside Fill.
    // It is a count, not a flag, because a page turn can start a second load before the first has
    // ended.
    const cards_internal::ScopedCount running(loading_);
    platform::Routine fill = Fill();
    co_yield std::move(fill);
}

platform::Routine FillCardCtrl::Fill() {
    SetTitleAndButtons();
    // themeCard counts from 1, currTheme from 0.
    const int32_t theme = CurrTheme() + 1;
    CardDataManager* cards = CardCatalogue::Find();
    for (int32_t r = 0; r <= 4; ++r) {
        std::vector<platform::Ref<CardFill>>& group = Group(r);
        std::size_t count = 0;
        if (cards) {
            for (const auto& card : cards->ListCardsUnlock) {
                if (card && card->GetRarityFinal() == r && card->themeCard == theme) ++count;
            }
        }
        // A shelf shows no more cards than it has slots: 12 cards on 10 slots light up 10. Without
        // a catalogue the count is 0 and the shelf ends up dark.
        const std::size_t n = std::min(count, group.size());
        // The whole group is hidden first, then the first n slots are shown, each step taking a
        // frame to spread the work. A group of 10 with 4 cards takes 10 + 4 frames and one more
        // before the next rarity.
        for (const auto& slot : group) {
            if (slot) slot->gameObject().SetActive(false);
            co_yield platform::NextFrame{};
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (CardFill* slot = group[i].Get()) {
                slot->gameObject().SetActive(true);
                // Does nothing for a slot that already has a card, so a refill changes which slots
                // are lit but not the cards in them.
                slot->Init();
            }
            co_yield platform::NextFrame{};
        }
        co_yield platform::NextFrame{};
    }
    platform::Routine models = PlaceModels();
    co_yield std::move(models);
}

platform::Routine FillCardCtrl::PlaceModels() {
    for (int32_t j = 0; j < MaxModelPreview; ++j) {
        if (DataManager::GetShowModel(j) != 1) continue;
        if (std::find(listIdUltimate.begin(), listIdUltimate.end(), j) != listIdUltimate.end()) continue;
        // Claimed before the wait for the asset: a card arriving or another fill running meanwhile
        // would otherwise put a second model on this stand.
        listIdUltimate.push_back(j);
        const std::size_t k = static_cast<std::size_t>(j);
        if (k >= listUltimatePath.size() || !listUltimate[k]) continue;
        platform::GameObject* made = nullptr;
        // The callback writes to the local `made` by reference, which works because this coroutine
        // stays suspended, with its locals alive, until the load ends.
        platform::Routine load = AddressableCtrl::InstantiateAsset(listUltimatePath[k], listUltimate[k].Get(),
                                                                   [&made](platform::GameObject* object) { made = object; });
        co_yield std::move(load);
        if (made) {
            PlaceModelAtRest(*made);
            if (auto* preview = made->GetComponent<ModelPreview>()) preview->UpdateShowModel();
        }
        co_yield platform::NextFrame{};
    }
}

// Starts the load and returns at once, so the callback captures by value and does the finishing
// work that PlaceModels does after its wait. A negative stand turns into a huge index and fails
// the range check.
void FillCardCtrl::PlaceModel(int32_t stand, bool withEffect) {
    const std::size_t k = static_cast<std::size_t>(stand);
    if (k >= listUltimatePath.size() || k >= listUltimate.size() || !listUltimate[k]) return;
    platform::Routine load = AddressableCtrl::InstantiateAsset(listUltimatePath[k], listUltimate[k].Get(),
                                                               [withEffect](platform::GameObject* made) {
                                                                   if (!made) return;
                                                                   PlaceModelAtRest(*made);
                                                                   auto* preview = made->GetComponent<ModelPreview>();
                                                                   if (!preview) return;
                                                                   if (withEffect) preview->ShowModel();
                                                                   else preview->UpdateShowModel();
                                                               });
    StartRoutine(std::move(load));
}

void FillCardCtrl::Landing(platform::Vector3 at) {
    cards_internal::PlayBattle("battle_card_attack");
    if (!VFXFill) return;
    platform::GameObject* copy = platform::Instantiate(VFXFill->gameObject());
    // The effect is copied for each landing, so several cards can land close together, each with
    // its own burst that is removed after 2 seconds. The sound plays even if no effect is set.
    copy->transform().SetPosition(at);
    copy->SetActive(true);
    if (auto* particles = copy->GetComponent<platform::ParticleSystem>()) particles->Play();
    platform::Destroy(copy, 2.0f);
}

void FillCardCtrl::FillToShelf(platform::Transform& tf, std::shared_ptr<CardDataSO> cardData, std::function<void()> ac) {
    tf.gameObject().SetActive(true);
    // The card may be destroyed while it flies, so the callbacks test this Ref and do not keep
    // `tf`.
    platform::Ref<platform::Transform> card(&tf);
    const platform::Ref<FillCardCtrl> self(this);
    const int32_t rarity = cardData ? cardData->GetRarityFinal() : 0;
    auto release = [card] {
        if (card) platform::Destroy(&card->gameObject());
    };
    // A null card has rarity 0, so cardData can be used without a check in this branch.
    if (rarity == 5) {
        // At least 1, so the modulo never divides by zero; with no stands k is then 0 and fails
        // the range check below. With 5 stands, class 7 goes to stand 2.
        const int32_t stands = std::max<int32_t>(1, MaxModelPreview);
        const int32_t k = cardData->Class % stands;
        // The stand is taken or absent: the card does not fly but bursts where it is, and `ac`
        // runs before this function returns.
        if (std::find(listIdUltimate.begin(), listIdUltimate.end(), k) != listIdUltimate.end() ||
            static_cast<std::size_t>(k) >= listUltimate.size() || !listUltimate[static_cast<std::size_t>(k)]) {
            if (ac) ac();
            Landing(tf.Position());
            release();
            return;
        }
        // Claimed at the start of the jump, so a second card for this stand from the same pack
        // takes the short way above.
        listIdUltimate.push_back(k);
        platform::Tweens::Scale(tf, tf.LocalScale() * 3.0f, 1.0f);
        platform::Tweens::Jump(tf, listUltimate[static_cast<std::size_t>(k)]->Position(), kJumpPower, 1, kJumpSeconds)
            .SetEase(platform::Ease::InQuart)
            .OnComplete([self, card, k, ac, release] {
                // Landing needs the card's position, so it comes before release destroys the card.
                if (self && card) self->Landing(card->Position());
                release();
                // Not tied to `self`: the flag is stored even if the room went away during the
                // jump, and PlaceModels finds it at a later fill.
                DataManager::SetShowModel(k, 1);
                if (self) self->PlaceModel(k, true);
                if (ac) ac();
            });
        return;
    }

    std::vector<platform::Ref<CardFill>>& group = Group(rarity);
    // Counts the lit slots from the front and stops at the first hidden or missing one.
    std::size_t shown = 0;
    while (shown < group.size() && group[shown] && group[shown]->gameObject().ActiveSelf()) ++shown;
    // Cards still on their way have their slots already: Fill All sends a pack's cards at once,
    // and each must land on a slot of its own, not all on the first hidden one.
    const auto groupIndex = static_cast<std::size_t>(rarity);
    // A rarity outside 0..4 has no counter, but its group is empty too, so it leaves at the null
    // slot check and never reaches the OnKill that indexes landing_ unchecked.
    int32_t* landing = groupIndex < landing_.size() ? &landing_[groupIndex] : nullptr;
    if (landing) shown += static_cast<std::size_t>(*landing);
    // With 3 slots lit and 2 cards in flight the next card gets index 5. On a full shelf of 10 the
    // index stops at 9, and the card in the last slot is replaced.
    CardFill* slot = group.empty() ? nullptr : group[std::min(shown, group.size() - 1)].Get();
    platform::Tweens::Scale(tf, tf.LocalScale() * 3.0f, 1.0f);
    platform::Tweens::Rotate(tf, {-70, 180, 0}, 0.2f).SetDelay(0.75f);
    platform::Tweens::Rotate(tf, {-15, 180, 0}, 0.45f).SetDelay(1.25f);
    if (tf.ChildCount() > 0) {
        platform::Tweens::LocalRotate(tf.GetChild(0), {0, 180, 0}, 0.25f, platform::RotateMode::FastBeyond360)
            .SetLoops(5, platform::LoopType::Incremental)
            .SetDelay(0.5f);
    }
    // `ac` must run on this way out as well, since the caller counts on one call per card.
    if (!slot) {
        if (ac) ac();
        Landing(tf.Position());
        release();
        return;
    }
    platform::Ref<CardFill> target(slot);
    // Raised only once the jump is sure to start, because its OnKill is what lowers it again.
    if (landing) ++*landing;
    platform::Tweens::Jump(tf, slot->transform().Position(), kJumpPower, 1, kJumpSeconds)
        .SetEase(platform::Ease::InQuart)
        .OnKill([self, groupIndex] {
            // Landed or stopped on the way: either way the slot is no longer waiting for it.
            if (self) --self->landing_[groupIndex];
        })
        .OnComplete([self, card, target, cardData, ac, release] {
            if (target) {
                // On a hidden slot FillData only marks the picture as pending; SetActive then
                // brings on OnEnable, which loads it.
                target->FillData(cardData);
                target->gameObject().SetActive(true);
            }
            if (ac) ac();
            if (self && card) self->Landing(card->Position());
            release();
        });
}

void FillCardCtrl::ActiveModelUR(const CardDataSO& cardData) {
    const int32_t k = cardData.Class;
    DataManager::SetShowModel(k, 1);
    // The flag is already stored here, so granting a class again just writes 1 once more and adds
    // no model.
    if (std::find(listIdUltimate.begin(), listIdUltimate.end(), k) != listIdUltimate.end()) return;
    listIdUltimate.push_back(k);
    PlaceModel(k, true);
}

void FillCardCtrl::RemoveModels() {
    for (const auto& stand : listUltimate) {
        // With kStandParts at 4, a fifth child, at index 4, is the model; a stand with four
        // children has none.
        if (!stand || stand->ChildCount() <= kStandParts) continue;
        platform::Engine::Current().Templates().ReleaseInstance(&stand->GetChild(kStandParts).gameObject());
    }
}

bool FillCardCtrl::IsPointerOverUI() { return cards_internal::WorldRay::IsPointerOverUI(); }

void FillCardCtrl::Update() {
    // The cheap tests come first, so a ray is cast only on a press in the shown room and off the
    // UI.
    if (!isActiveRoom_ || !cards_internal::CardPointer::Down() || IsPointerOverUI()) return;
    const std::optional<platform::RaycastHit> hit = cards_internal::WorldRay::UnderPointer();
    if (!hit || !hit->collider || !hit->collider->gameObject().CompareTag(kShelfTag)) return;
    const CheckShowCard* marker = hit->collider->GetComponent<CheckShowCard>();
    // A tagged shelf without a marker opens the album at rarity 0.
    const int32_t rarity = marker ? marker->rarity : 0;
    cards_internal::LogEvent("shelf_screen_click", {{"ui_name", std::string("shelf_card")}});
    if (ShowCardDialog* album = cards_internal::ShowDialog<ShowCardDialog>(true)) {
        platform::Ref<ShowCardDialog> shown(album);
        // The album may be closed before its filling is done, hence the Ref and the check on
        // tabCtrl.
        album->FillData([shown, rarity] {
            if (shown && shown->tabCtrl) shown->tabCtrl->ScrollToRarity(rarity);
        });
    }
}

void FillCardCtrl::OnDestroy() {
    if (roomHud) platform::Destroy(roomHud.Get());
}

// A copied controller starts with the references of its source, and these calls point them at the
// copy's own objects. A new Ref member needs a line here too.
void FillCardCtrl::RemapReferences(const platform::CloneMap& map) {
    for (auto* group : {&listCommon, &listRare, &listUnique, &listEpic, &listLegend})
        for (auto& slot : *group) map.Remap(slot);
    for (auto& stand : listUltimate) map.Remap(stand);
    map.Remap(nextBtn);
    map.Remap(prevBtn);
    map.Remap(_txtCollection);
    map.Remap(ObjRoomContain);
    map.Remap(roomHud);
    map.Remap(VFXFill);
}
