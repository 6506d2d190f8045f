// SortHolder: one column of the sort board. It builds its cards from a generated stack (one per
// frame once each picture has loaded), lifts and lowers its top run when the controller selects
// it, moves the run onto another holder, and, on the holder that received cards, tests whether
// its top run is a whole class: then the run breaks and the controller counts a completed class.
//
//   co_yield holder->InitHolder(i, stack, cardTemplate, stackClasses, borders, controller);
//   holder->SelectStackCard();                       // the top run raised
//   holder->TransferCard(other, [this] { OnComplete(250); });   // lands, then the check
//
// The top run: the cards from the top down that pair with the top card (the same class).
// listCurrentCard is bottom first; a card's indexInHolder is its place in it and it rests at
// (0, cardSpacing * index, 0). `onTransfer` is the holder's lock: set on the target when cards
// start flying onto it, cleared when its completion check ends; a busy holder takes no taps.
//
// The completion check is a routine of this holder, not of the controller, so a skip (which
// stops the controller's routines) lets a running break finish its effects; the skip flag is read
// before the completion counts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "minigames/sort/card_sort.h"
#include "minigames/sort/stack_class.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/texture.h"
#include "platform/ui/sprite.h"

class SortCardController;

class SortHolder : public platform::Component {
public:
    using Callback = std::function<void()>;
    using CardPtr = std::shared_ptr<CardDataSO>;
    using TexturePtr = std::shared_ptr<const platform::Texture>;

    float cardSpacing = 0.75f;
    std::vector<TexturePtr> colorBoders;      // one frame per class slot, from the controller
    std::vector<CardPtr> listCardSO;          // the stack this holder was built from, bottom first
    std::vector<StackClass> stackClasses;     // the game's final class amounts
    platform::Ref<CardSort> prefCard;
    std::vector<platform::Ref<CardSort>> listCurrentCard;  // bottom first
    std::vector<platform::Ref<CardSort>> listHighestCard;  // the top run, top card first
    std::vector<std::shared_ptr<const platform::ui::Sprite>> spritesSave;

    SortHolder() = default;
    SortHolder(const SortHolder& other) = default;

    // Stores the arguments and builds the cards (SpawnCard) to the end.
    platform::Routine InitHolder(int32_t index, std::vector<CardPtr> data, CardSort* cardTemplate,
                                 std::vector<StackClass> stacks, std::vector<TexturePtr> borders,
                                 SortCardController* controller);
    // One card per frame, bottom first, each once its picture has loaded (a failed picture is
    // the placeholder's: the card is built all the same).
    platform::Routine SpawnCard();
    TexturePtr GetColorClass(ECardClass cardClass) const;

    CardSort* HighestCard() const;
    int32_t Index() const { return index_; }
    bool OnTransfer() const { return onTransfer_; }

    // GetHighestCard, then UpCard.
    void SelectStackCard();
    // Rebuilds listHighestCard.
    void GetHighestCard();
    void UpCard();
    void DownCard();
    // Moves the top run onto `targetHolder` (the former top card lands lowest); the last card's
    // landing starts the target's completion check, which runs `cb` when a class completes.
    void TransferCard(SortHolder* targetHolder, Callback cb);
    // The completion check of a holder that received cards (see above).
    platform::Routine CheckCompleteCard(Callback cb);
    // Any run may go onto any holder, empty or not.
    bool CanTranfer(const CardSort* targetTop) const {
        (void)targetTop;
        return true;
    }
    void Show();
    void Hide();
    // Two routines the game does not start: the action after `delay` seconds of game time; and,
    // after 3 s, a small bounce of every card (a hop of the card spacing, repeated once per card
    // with incremental loops).
    platform::Routine IE_DelayAction(float delay, Callback cb);
    platform::Routine delay();

    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    int32_t AmountOf(ECardClass cardClass) const;

    int32_t index_ = 0;
    bool onTransfer_ = false;
    platform::Ref<SortCardController> sortController_;
};
