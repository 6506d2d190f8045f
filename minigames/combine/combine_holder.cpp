/*
 * Runs the 2 x 2 board where quarters of a card are placed, joined and turned into a whole card.
 * GetPosSplit leaves the nearest slot in nearestIndex and HandleSlotCombine reads it back, so the
 * drop point must be measured before the drop is handled. A drop, or the pick-up of a joined
 * piece, ends in RefreshHolder, which starts joins and settles unlinked pieces. The links live in
 * the slots and appear only when a join move ends.
 */
#include "minigames/combine/combine_holder.h"

#include "minigames/card_icon_request.h"
#include "minigames/combine/combine_card_controller.h"
#include "minigames/internal/world_parts.h"
#include "platform/log.h"
#include "platform/physics/rigidbody.h"

// Bit 0 of the index picks the x side and bit 1 the z side, the same order InitSlot uses for the
// picture quarters. With the default sizes slot 3 lies at +0.8, +1.175 from the centre and its
// joined place at +0.75, +1.125, so joining closes the gap. These are stored world positions:
// moving the holder later leaves them behind until this runs again.
void CombineHolder::Initialized() {
    const platform::Vector3 p = transform().Position();
    constexpr float kSign[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        const float sx = kSign[i][0], sz = kSign[i][1];
        posSplit[i] = p + platform::Vector3{sx * boderSize.x / 4, boderSize.y / 4, sz * boderSize.z / 4};
        posCombine[i] = p + platform::Vector3{sx * combineSize.x / 4, combineSize.y, sz * combineSize.z / 4};
        if (slotCombines[i]) slotCombines[i]->InitSlot(static_cast<int32_t>(i), posSplit[i], posCombine[i], cardController.Get());
    }
}

platform::Vector3 CombineHolder::GetPosSplit(platform::Vector3 point) {
    inputPos = point;
    GetNearestIndex();
    return posSplit[static_cast<size_t>(nearestIndex)];
}

// Works on inputPos, which GetPosSplit sets first. The distance includes height, but the four slot
// positions share one height, so how high the piece is held does not change the winner.
void CombineHolder::GetNearestIndex() {
    nearestIndex = 0;
    float best = (posSplit[0] - inputPos).sqrMagnitude();
    for (size_t i = 1; i < posSplit.size(); ++i) {
        const float d = (posSplit[i] - inputPos).sqrMagnitude();
        if (d < best) {
            best = d;
            nearestIndex = static_cast<int32_t>(i);
        }
    }
}

void CombineHolder::SetOutLinePos() {
    if (!outLine) return;
    outLine->GetTransform().SetPosition(posSplit[static_cast<size_t>(nearestIndex)]);
    outLine->SetActive(true);
}

void CombineHolder::DeactiveOutLine() {
    if (outLine) outLine->SetActive(false);
}

void CombineHolder::RefreshSlot(int32_t index) {
    if (index < 0 || index >= 4) return;
    SlotCombine* slot = slotCombines[static_cast<size_t>(index)].Get();
    if (slot == nullptr) return;
    // The order matters: neighbours drop their link first, then the slot is emptied, and only then
    // does RefreshHolder look. If the slot still held the piece at that point, the pair could be
    // joined again at once.
    if (slot->IsCombine()) {
        ClearCombine(index);
        slot->FreeSlot();
        RefreshHolder();
    } else {
        slot->FreeSlot();
    }
}

void CombineHolder::HandleSlotCombine(CardCombine* piece) {
    SlotCombine* target = slotCombines[static_cast<size_t>(nearestIndex)].Get();
    if (target == nullptr || piece == nullptr) return;
    // Dropping a piece on the slot that already holds it skips the eviction. Otherwise the
    // occupant's links go before it moves, or its old neighbours would stay linked to this slot.
    if (CardCombine* occupant = target->CardHold.Get(); occupant != nullptr && occupant != piece) {
        target->ClearCombine();
        ClearCombine(target->Index);
        occupant->StopTween();  // the join moves it was making here are off
        // The target still holds the occupant here, so the search cannot return the target itself.
        // FillSlot below then overwrites its CardHold.
        if (SlotCombine* empty = GetSlotEmpty()) {
            empty->FillSlot(occupant, true);
        } else {
            target->ReleaseCurrentCard();
        }
    }
    target->FillSlot(piece, false);
    RefreshHolder();
}

SlotCombine* CombineHolder::GetSlotEmpty() const {
    for (const auto& slot : slotCombines)
        if (slot && !slot->CardHold) return slot.Get();
    return nullptr;
}

void CombineHolder::ClearCombine(int32_t index) {
    for (const auto& slot : slotCombines)
        if (slot) slot->RemoveCombine(index);
}

void CombineHolder::RefreshHolder() {
    const std::vector<SlotCombine*> slots = GetListSlotNoneEmpty();
    for (SlotCombine* slot : slots) {
        if (slot == nullptr || (slot->Index != 0 && slot->Index != 3)) continue;
        // Fixed positions work because the list keeps a null for an unset slot instead of closing
        // the gap. Slots 0 and 3 are diagonal, so pairing each with 1 and 2 visits the four
        // neighbouring pairs once.
        if (slots[1] != nullptr) slot->CheckCombine(*slots[1]);
        if (slots[2] != nullptr) slot->CheckCombine(*slots[2]);
    }
    for (SlotCombine* slot : slots)
        if (slot != nullptr) slot->CheckCombineWith();
}

std::vector<SlotCombine*> CombineHolder::GetListSlotNoneEmpty() const {
    std::vector<SlotCombine*> slots;
    for (const auto& slot : slotCombines) slots.push_back(slot.Get());
    return slots;
}

bool CombineHolder::CheckCompleteCard() {
    for (const auto& slot : slotCombines)
        if (!slot || !slot->CombineDone()) return false;
    // No null check is needed here, since a missing slot has already returned false above.
    for (const auto& slot : slotCombines) slot->StopVFX();
    return true;
}

void CombineHolder::OnComplete() {
    SlotCombine* first = slotCombines[0].Get();
    const std::string name = first != nullptr && first->CardHold && first->CardHold->GetCardData().CardDataSO
                                 ? first->CardHold->GetCardData().CardDataSO->NameCard
                                 : std::string();
    platform::Log::Info("check_complete_card_" + name);
    // This card is counted only at the end of the routine, hence the + 1: with cardNumber 3 and
    // two cards counted, 2 + 1 >= 3 marks the last one.
    if (cardController && cardController->CurrentCardNumber() + 1 >= cardController->cardNumber)
        cardController->MarkCompletionPending();  // the level's last card: its end follows
    StartRoutine(IE_CompleteCard(0.75f));
}

platform::Routine CombineHolder::IE_CompleteCard(float delay) {
    if (VFXComplete) VFXComplete->Play();
    if (cardController && CardComplete) cardController->PlayScreenVFX(CardComplete->transform().Position());
    if (CardComplete) CardComplete->Show();
    CardData data;
    // Copied before the loop below frees the slots. Any quarter carries the card's record, and
    // slot 0 is the one read.
    if (slotCombines[0] && slotCombines[0]->CardHold) data = slotCombines[0]->CardHold->GetCardData();
    for (const auto& slot : slotCombines) {
        if (!slot) continue;
        if (CardCombine* piece = slot->CardHold.Get()) {
            piece->Hide();
            if (cardController) cardController->DespawnCard(piece);
        }
        // Slots are emptied before the first wait, so a check made while the icon loads does not
        // find the same four pieces still joined.
        slot->FreeSlot();
    }
    std::shared_ptr<const platform::ui::Sprite> picture;
    if (data.CardDataSO) {
        CardIconRequest icon(*data.CardDataSO);
        while (!icon.Done()) co_yield platform::NextFrame{};
        data.textureForward = data.textureBackward = icon.Texture();
        picture = icon.Sprite();
    }
    if (CardComplete) {
        // The callback holds a Ref and tests it, because the card may be gone by the time InitCard
        // calls back.
        platform::Ref<CardCombine> shown = CardComplete;
        CardComplete->InitCard(data, platform::Vector3::zero, [shown, delay] {
            if (!shown) return;
            shown->transform().SetLocalScale(platform::Vector3::one * 2.5f);
            shown->OnCompleteCardAnim(2.25f, 2.0f, delay);
            if (shown->rigidbody) shown->rigidbody->SetIsKinematic(true);
        });
        CardComplete->SetTextureOffset(0, 0);
        if (data.CardDataSO) CardComplete->meshOutLine->SetColor(MiniGameWorldParts::ClassColor(data.CardDataSO->Class));
    }
    // The delay starts once the icon request is done, so loading time comes on top of it. The
    // local picture keeps its reference to the sprite until the wait is over.
    co_yield platform::WaitForSeconds{delay};
    picture.reset();
    if (cardController) cardController->CountCompletedCard();
}

void CombineHolder::RemapReferences(const platform::CloneMap& map) {
    map.Remap(cardController);
    map.Remap(outLine);
    map.Remap(CardComplete);
    for (auto& slot : slotCombines) map.Remap(slot);
    map.Remap(VFXComplete);
}
