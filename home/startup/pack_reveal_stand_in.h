// PackRevealStandIn: the pack presenter of this build until the card screens' pack opening
// exists: the packs and boxes of a reward were already rolled into the collection, so it only
// writes their cards to the log and ends each opening on the next frame.
#pragma once

#include "cards/i_pack_presenter.h"
#include "platform/component.h"

class PackRevealStandIn final : public platform::Component, public IPackPresenter {
public:
    void SpawnPacksCard(std::vector<CardPackSaved> packs, std::function<void()> onDone) override;
    void SpawnCardVip(std::string idCard, std::vector<CardPackSaved> packs, std::function<void()> onDone) override;
    void OpenBox(CardPackSaved box, std::function<void()> onDone) override;

private:
    void Reveal(const std::vector<CardPackSaved>& packs, std::function<void()> onDone);
};
