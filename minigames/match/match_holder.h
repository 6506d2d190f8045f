// MatchHolder: the match game's tray of seven slots. A dropped card goes to the slot nearest to
// the drop; an occupant moves to the first free slot (in index order), or is thrown back onto the
// play area when no slot is free, so the tray never overflows. The tray counts its cards by card id
// (_listFills, one entry per copy); as soon as three copies of one card are in it, wherever they
// lie, they are removed as a set, and when every card's set is gone the controller is told.
//
// A removed card leaves play for good: its scale tween is killed (that tween's end would put it
// back on the "Card" layer), it stays on "Default", its OnSlot is -1 and its slot is emptied; it
// shrinks to scale 0 and stays in the scene.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "minigames/match/card_match.h"
#include "minigames/match/match_slot.h"
#include "platform/audio/audio_clip.h"
#include "platform/component.h"
#include "platform/game_object.h"

class MatchCardController;

class MatchHolder : public platform::Component {
public:
    using Callback = std::function<void()>;

    platform::Ref<platform::Transform> _pointSpawnSlot;  // parent and origin of the slots
    platform::Ref<MatchSlot> slot;                       // the slot template
    std::vector<platform::Ref<MatchSlot>> matchSlots;
    platform::Ref<platform::GameObject> _objOutLine;
    platform::AudioClipRef _completeMatch;
    platform::Vector3 inputPos;
    int32_t nearestIndex = 0;
    int32_t _numSlot = 7;
    float _offset = 50.0f;  // between slot centres, along the right axis, in the slot parent's units
    int32_t _coppyNumber = 0;
    int32_t _pairNumber = 0;
    int32_t _currentPair = 0;
    platform::Ref<MatchSlot> _slotCheck;
    platform::Ref<MatchCardController> _cardController;
    std::vector<int32_t> _listFills;

    MatchHolder() = default;
    MatchHolder(const MatchHolder& other) = default;

    void InitHolder(int32_t coppyNumber, int32_t pairNumber, MatchCardController* controller);
    void SpawnSlot();
    // The centre of the slot nearest to `point` (ties: the lower index).
    platform::Vector3 GetPosSplit(platform::Vector3 point);
    platform::Vector3 GetPosSplitWithIndex(int32_t index);
    void GetNearestIndex();
    void SetOutLinePos();
    void DeactiveOutLine();
    // A card picked out of slot `indexSlot`: one copy less in the count, the slot empty.
    void RefreshSlot(int32_t indexSlot);
    // The drop of `card` on the nearest slot (see above); `winAction` once the last set is gone.
    void HandleSlotFill(CardMatch* card, Callback winAction);
    MatchSlot* GetEmptySlot(const MatchSlot* slotIgnore) const;
    void AddToListFill(const CardMatch* card);
    void RemoveOnListFill(const CardMatch* card, bool isAll);
    void CheckComplete(CardMatch* card, const Callback& winAction);
    // True as soon as one id has been counted `numCoppy` times.
    static bool CheckDuplicates(const std::vector<int32_t>& listCheck, int32_t numCoppy);

    void RemapReferences(const platform::CloneMap& map) override;
};
