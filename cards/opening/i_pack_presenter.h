// IPackPresenter: the pack opening (CardManager's presenter) as the reward popup uses it: it
// shows packs and card boxes whose cards were already rolled and added to the collection, one
// after another. The card screens implement it; until they do, the home shell installs a
// stand-in. Tests use a fake.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/packs/card_pack_saved.h"

class IPackPresenter {
public:
    virtual ~IPackPresenter() = default;
    // Opens the packs one after another; `onDone` runs once when the last pack's cards have all
    // been revealed, or at once for an empty list.
    virtual void SpawnPacksCard(std::vector<CardPackSaved> packs, std::function<void()> onDone) = 0;
    // Reveals the granted card `idCard` first, then opens the packs; `onDone` runs once at the end.
    virtual void SpawnCardVip(std::string idCard, std::vector<CardPackSaved> packs, std::function<void()> onDone) = 0;
    // Opens one card box (its four cards rolled in advance); `onDone` runs once when all of its
    // cards have been revealed.
    virtual void OpenBox(CardPackSaved box, std::function<void()> onDone) = 0;
};
