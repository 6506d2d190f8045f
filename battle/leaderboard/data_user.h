// DataUser: one leaderboard row (a generated player or the player): what the row views show.
#pragma once

#include <cstdint>
#include <string>

struct DataUser {
    std::string name;     // display name
    int32_t stt = 0;      // rank number shown in the row
    std::string flag;     // two-letter lower-case region code ("Flags/<flag>")
    std::string avartar;  // avatar number as decimal text ("Avartar/<avartar>")
    int32_t rankPoint = 0;  // tournament score shown in the row

    friend bool operator==(const DataUser&, const DataUser&) = default;
};
