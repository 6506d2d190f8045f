/*
 * Keeps the tray of the match game: it makes the slots, finds the one nearest to a dragged card,
 * takes dropped cards in and removes completed sets. Who lies where is recorded three times, in
 * the slot's CardFill, the card's OnSlot and the ids in _listFills, and the three must change
 * together. GetPosSplit stores the nearest slot in nearestIndex, which SetOutLinePos and
 * HandleSlotFill read afterwards, so it has to run before them.
 */
#include "minigames/match/match_holder.h"

#include <algorithm>
#include <map>

#include "minigames/internal/world_parts.h"
#include "platform/engine.h"
#include "minigames/match/match_card_controller.h"

// pairNumber counts the sets to remove, not the cards: 5 different cards in three copies make 15
// cards and 5 sets. The list and the set count restart with the new slots.
void MatchHolder::InitHolder(int32_t coppyNumber, int32_t pairNumber, MatchCardController* controller) {
    _coppyNumber = coppyNumber;
    _pairNumber = pairNumber;
    _cardController = controller;
    _listFills.clear();
    _currentPair = 0;
    SpawnSlot();
}

void MatchHolder::SpawnSlot() {
    for (auto& old : matchSlots)
        if (old) platform::Destroy(&old->gameObject());
    matchSlots.clear();
    if (!slot) return;
    for (int32_t i = 0; i < _numSlot; ++i) {
        platform::GameObject* made = platform::Instantiate(slot->gameObject(), _pointSpawnSlot.Get());
        auto* place = made->GetComponent<MatchSlot>();
        // Offsets are in the slot parent's units. With the template's 50 and scale 0.028, slot 3
        // lies 150 units or 4.2 along, which cancels the parent's start at -4.2 and puts the
        // middle slot at the tray's centre.
        made->GetTransform().SetLocalPosition(made->GetTransform().LocalPosition() +
                                              platform::Vector3::right * (_offset * static_cast<float>(i)));
        place->InitSlot(i);
        place->Show();
        matchSlots.emplace_back(place);
    }
}

platform::Vector3 MatchHolder::GetPosSplit(platform::Vector3 point) {
    inputPos = point;
    GetNearestIndex();
    return GetPosSplitWithIndex(nearestIndex);
}

platform::Vector3 MatchHolder::GetPosSplitWithIndex(int32_t index) {
    // An index without a live slot gives the tray's own position, so callers always get a usable
    // point.
    if (index < 0 || index >= static_cast<int32_t>(matchSlots.size()) || !matchSlots[static_cast<size_t>(index)])
        return transform().Position();
    return matchSlots[static_cast<size_t>(index)]->CenterPoint()->Position();
}

void MatchHolder::GetNearestIndex() {
    nearestIndex = 0;
    float best = 0;
    for (size_t i = 0; i < matchSlots.size(); ++i) {
        if (!matchSlots[i]) continue;
        // Squared distances order the slots just as true distances would, without the square root.
        // On a tie the lower index stays.
        const float d = (matchSlots[i]->CenterPoint()->Position() - inputPos).sqrMagnitude();
        if (i == 0 || d < best) {
            best = d;
            nearestIndex = static_cast<int32_t>(i);
        }
    }
}

void MatchHolder::SetOutLinePos() {
    if (!_objOutLine) return;
    _objOutLine->GetTransform().SetPosition(GetPosSplitWithIndex(nearestIndex));
    _objOutLine->SetActive(true);
}

void MatchHolder::DeactiveOutLine() {
    if (_objOutLine) _objOutLine->SetActive(false);
}

void MatchHolder::RefreshSlot(int32_t indexSlot) {
    if (indexSlot < 0 || matchSlots.empty() || indexSlot >= static_cast<int32_t>(matchSlots.size())) return;
    MatchSlot* place = matchSlots[static_cast<size_t>(indexSlot)].Get();
    if (place == nullptr) return;
    // The id is read from the card in the slot, so it must leave the list before the slot is
    // refreshed.
    RemoveOnListFill(place->CardFill.Get(), false);
    place->RefreshSlot();
}

void MatchHolder::HandleSlotFill(CardMatch* card, Callback winAction) {
    if (card == nullptr || nearestIndex < 0 || nearestIndex >= static_cast<int32_t>(matchSlots.size())) return;
    _slotCheck = matchSlots[static_cast<size_t>(nearestIndex)];
    MatchSlot* target = _slotCheck.Get();
    platform::Ref<CardMatch> dropped(card);
    card->ScaleAnim(0.6f, [dropped] {
        if (dropped) dropped->SetLayer(MiniGameWorldParts::kCardLayer);
    });
    // The dropped card always gets the slot it was released over. With slot 2 taken and slot 0
    // free, the occupant jumps to slot 0 and its id stays in the list; with no slot free, its id
    // is taken out and it is thrown back to the ground.
    if (CardMatch* occupant = target->CardFill.Get(); occupant != nullptr && occupant != card) {
        if (_cardController) _cardController->PlayEffect(_cardController->sfxCardForceBack);
        if (MatchSlot* free = GetEmptySlot(target)) {
            occupant->JumpAnim(free->CenterPoint()->Position());
            occupant->OnSlot = free->Index();
            free->CardFill = occupant;
        } else {
            // Only one entry goes, because other copies of the same card may still lie in the
            // tray.
            RemoveOnListFill(occupant, false);
            occupant->OnReleaseGround();
            occupant->OnReleaseCard(_cardController ? _cardController->streams.cosmetics
                                                    : platform::Engine::Current().Random());
        }
    }
    // List, card and slot must all be up to date before CheckComplete, which counts the ids and
    // then finds the set's cards through the slots.
    AddToListFill(card);
    card->OnSlot = target->Index();
    target->CardFill = card;
    CheckComplete(card, winAction);
}

MatchSlot* MatchHolder::GetEmptySlot(const MatchSlot* slotIgnore) const {
    for (const auto& place : matchSlots)
        if (place && place.Get() != slotIgnore && !place->IsContainCard()) return place.Get();
    return nullptr;
}

void MatchHolder::AddToListFill(const CardMatch* card) {
    if (card != nullptr) _listFills.push_back(card->GetCardData().idCard);
}

void MatchHolder::RemoveOnListFill(const CardMatch* card, bool isAll) {
    if (_listFills.empty() || card == nullptr) return;
    const int32_t id = card->GetCardData().idCard;
    if (isAll) {
        std::erase(_listFills, id);
    } else if (auto found = std::find(_listFills.begin(), _listFills.end(), id); found != _listFills.end()) {
        _listFills.erase(found);
    }
}

void MatchHolder::CheckComplete(CardMatch* card, const Callback& winAction) {
    // Every drop adds one id and is checked at once, so the id that reaches the count is that of
    // the dropped card, and the slots can be matched against it.
    if (CheckDuplicates(_listFills, _coppyNumber)) {
        ++_currentPair;
        for (auto& place : matchSlots) {
            if (!place || !place->CardFill || !place->CardFill->GetCardData().IsPair(card->GetCardData())) continue;
            CardMatch* removed = place->CardFill.Get();
            removed->KillScaleAnim();  // its end would make the card pickable again
            removed->OnCompleteCard();
            removed->SetLayer(MiniGameWorldParts::kDefaultLayer);
            removed->OnSlot = -1;
            place->RefreshSlot();
        }
        if (_cardController) {
            _cardController->PlayScreenVFX(card->transform().Position());
            _cardController->PlayEffect(_completeMatch);
        }
        // Erases all entries of the finished id; any left over would count towards a set whose
        // cards are gone.
        RemoveOnListFill(card, true);
    }
    if (winAction && _currentPair >= _pairNumber) winAction();
}

bool MatchHolder::CheckDuplicates(const std::vector<int32_t>& listCheck, int32_t numCoppy) {
    std::map<int32_t, int32_t> counts;
    for (int32_t id : listCheck)
        if (++counts[id] == numCoppy) return true;
    return false;
}

void MatchHolder::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_pointSpawnSlot);
    map.Remap(slot);
    for (auto& place : matchSlots) map.Remap(place);
    map.Remap(_objOutLine);
    map.Remap(_slotCheck);
    map.Remap(_cardController);
}
