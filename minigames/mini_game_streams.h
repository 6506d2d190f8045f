// MiniGameStreams: the two random streams of a card game. The rules stream decides what is dealt
// (counts, the cards, their order, the sort board); the cosmetics stream only how it looks (where a
// piece lands, how it turns, a throw-back's spin). Keeping them apart means a change to how a game
// looks never changes what it deals for a seed. Each level reseeds both from the engine's random
// source, so an engine seed repeats a whole run.
//
//   streams.Reseed(platform::Engine::Current().Random());   // at the start of a level
//   int cards = streams.rules.Range(diff.minCard, diff.maxCard);
//   Vector3 scatter = streams.cosmetics.InsideUnitSphere() * randomRadius;
#pragma once

#include <cstdint>
#include <limits>

#include "platform/random.h"

struct MiniGameStreams {
    platform::Random rules{1};
    platform::Random cosmetics{2};

    // Two fresh seeds from `source`, rules first.
    void Reseed(platform::Random& source) {
        rules.InitState(source.Range(0, std::numeric_limits<int>::max()));
        cosmetics.InitState(source.Range(0, std::numeric_limits<int>::max()));
    }
};
