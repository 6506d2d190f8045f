// CustomDataRank: the built-in table of made-up players the leaderboard and the opponent search
// draw from: 197 two-letter region codes (one of them "us") and 289 distinct names of 3 to 11
// characters (no longer than the 11 characters a name entry allows). Each screen builds its own;
// nothing is stored. Draws come from the random source passed in.
//
//   CustomDataRank table;
//   std::string name = table.GetRandomName(random);
//   std::string avatar = CustomDataRank::RandomAvatar(random);   // "1".."31"
#pragma once

#include <string>
#include <vector>

#include "platform/random.h"

class CustomDataRank {
public:
    // Avatars are the pictures "Avartar/1" .. "Avartar/31".
    static constexpr int kAvatarCount = 31;
    static constexpr const char* kAvatarPath = "Avartar/";

    std::vector<std::string> listFlag;
    std::vector<std::string> listName;

    CustomDataRank();

    // A code of listFlag at a uniform random index.
    std::string GetRandomFlag(platform::Random& random) const;
    // A name of listName at a uniform random index.
    std::string GetRandomName(platform::Random& random) const;
    // A uniform random avatar number 1..31, as decimal text.
    static std::string RandomAvatar(platform::Random& random);
    // The picture name of an avatar number text: "Avartar/" + number; "Avartar/1" for a text that
    // is not one of 1..31 (an empty stored avatar, a number from an older table).
    static std::string AvatarSprite(const std::string& avatar);
};
