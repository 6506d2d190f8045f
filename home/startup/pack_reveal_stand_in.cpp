/*
 * Three public entry points all funnel into Reveal, which writes one log line per pack and then
 * hands onDone to Invoke with a zero delay, so the callback does not run inside the caller's own
 * call.
 */
#include "home/startup/pack_reveal_stand_in.h"

#include <string>

#include "platform/log.h"

void PackRevealStandIn::Reveal(const std::vector<CardPackSaved>& packs, std::function<void()> onDone) {
    for (const CardPackSaved& pack : packs) {
        std::string line = "Pack opened (rarity " + std::to_string(static_cast<int>(pack.RarityPack)) + "):";
        // The card pointers are dereferenced as they stand, so a pack must hold no null card.
        for (const auto& card : pack.CardList) line += " " + card->NameCard;
        platform::Log::Info(line);
    }
    // On the next frame, as an opening that plays would.
    Invoke("reveal", 0.0f, [onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void PackRevealStandIn::SpawnPacksCard(std::vector<CardPackSaved> packs, std::function<void()> onDone) {
    Reveal(packs, std::move(onDone));
}

void PackRevealStandIn::SpawnCardVip(std::string idCard, std::vector<CardPackSaved> packs, std::function<void()> onDone) {
    platform::Log::Info("Card revealed: " + idCard);
    Reveal(packs, std::move(onDone));
}

// The box becomes a list of one pack.
void PackRevealStandIn::OpenBox(CardPackSaved box, std::function<void()> onDone) { Reveal({box}, std::move(onDone)); }
