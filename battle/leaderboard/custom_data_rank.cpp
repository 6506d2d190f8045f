/*
 * Supplies random flags, names and avatar numbers for leaderboard entries, and turns an avatar
 * number into a sprite path. The constructor fills the two lists and the draws only read them. The
 * caller passes in the random generator, so the sequence of results depends on that generator's
 * state and on the order of the calls. RandomAvatar returns the number as text, the form
 * AvatarSprite takes.
 */
#include "battle/leaderboard/custom_data_rank.h"

#include <charconv>

// Flags are lower-case two-letter country codes. A draw picks by position, so each entry has the
// same chance, a duplicate would double the chance of its value, and the order carries no meaning
// ("hk" simply follows "zw"). Adding or removing entries needs no other change in the draws, which
// take the size from the list, but it does change what a given random number selects.
CustomDataRank::CustomDataRank()
    : listFlag{
        "ad", "ae", "af", "ag", "al", "am", "ao", "ar", "at", "au", "az", "ba", "bb", "bd", "be", "bf",
        "bg", "bh", "bi", "bj", "bn", "bo", "br", "bs", "bt", "bw", "by", "bz", "ca", "cd", "cf", "cg",
        "ch", "ci", "cl", "cm", "cn", "co", "cr", "cu", "cv", "cy", "cz", "de", "dj", "dk", "dm", "do",
        "dz", "ec", "ee", "eg", "er", "es", "et", "fi", "fj", "fm", "fr", "ga", "gb", "gd", "ge", "gh",
        "gm", "gn", "gq", "gr", "gt", "gw", "gy", "hn", "hr", "ht", "hu", "id", "ie", "il", "in", "iq",
        "ir", "is", "it", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "kz",
        "la", "lb", "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mg",
        "mh", "mk", "ml", "mm", "mn", "mr", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "ne", "ng",
        "ni", "nl", "no", "np", "nr", "nz", "om", "pa", "pe", "pg", "ph", "pk", "pl", "ps", "pt", "pw",
        "py", "qa", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "si", "sk", "sl", "sm",
        "sn", "so", "sr", "ss", "st", "sv", "sy", "sz", "td", "tg", "th", "tj", "tl", "tm", "tn", "to",
        "tr", "tt", "tv", "tw", "tz", "ua", "ug", "us", "uy", "uz", "va", "vc", "ve", "vn", "vu", "ws",
        "ye", "za", "zm", "zw", "hk",      },
      listName{
        "Aaron", "Abby", "Ace", "Ada", "Adam", "Aiden", "Aiko", "Alex", "Alice", "Alina",
        "Amara", "Amir", "Amy", "Ana", "Andre", "Angel", "Anna", "Archer", "Aria", "Arlo",
        "Arthur", "Asha", "Ash", "Astra", "Atlas", "Aurora", "Ava", "Axel", "Bailey", "Bao",
        "Beau", "Bella", "Ben", "Bianca", "Blaze", "Bodhi", "Bolt", "Bram", "Bruno", "Buddy",
        "Cade", "Cairo", "Caleb", "Cam", "Carla", "Carlos", "Cass", "Cedric", "Chen", "Chloe",
        "Clara", "Cleo", "Cody", "Cole", "Colt", "Cora", "Cruz", "Dai", "Daisy", "Dante",
        "Dara", "Dash", "Dean", "Delia", "Demi", "Diego", "Dina", "Dior", "Dom", "Drake",
        "Duke", "Dylan", "Eden", "Eli", "Ella", "Elsa", "Ember", "Emil", "Emma", "Enzo",
        "Eric", "Erin", "Eva", "Evan", "Ezra", "Faye", "Felix", "Fern", "Finn", "Flint",
        "Flora", "Fox", "Frida", "Gabe", "Gaia", "Gale", "Gemma", "Gia", "Gil", "Gina",
        "Grey", "Gus", "Hana", "Hank", "Hazel", "Hector", "Heidi", "Hiro", "Holly", "Hugo",
        "Ian", "Ida", "Ike", "Ila", "Ines", "Ingrid", "Iris", "Isaac", "Isla", "Ivan",
        "Ivy", "Jace", "Jade", "Jake", "Jana", "Jax", "Jay", "Jenna", "Jett", "Joel",
        "Jojo", "Jonas", "Juno", "Kai", "Kaia", "Kane", "Kara", "Kasper", "Kate", "Kay",
        "Keanu", "Kenji", "Kian", "Kira", "Kit", "Kobe", "Kyla", "Lana", "Lars", "Layla",
        "Leah", "Leo", "Leon", "Lexi", "Lia", "Liam", "Lila", "Lin", "Lino", "Liv",
        "Logan", "Lola", "Luca", "Lucy", "Luna", "Lux", "Lyra", "Mack", "Maia", "Malik",
        "Mara", "Marco", "Mateo", "Max", "Maya", "Mei", "Milo", "Mira", "Moe", "Molly",
        "Nadia", "Nala", "Nash", "Nate", "Nell", "Neo", "Nico", "Nina", "Noah", "Noor",
        "Nora", "Nova", "Olga", "Olive", "Omar", "Onyx", "Orion", "Oscar", "Otto", "Owen",
        "Paige", "Paolo", "Pax", "Pearl", "Penny", "Pia", "Piper", "Quinn", "Raya", "Reed",
        "Remy", "Rex", "Rhea", "Rico", "Riley", "Rio", "Rosa", "Roxy", "Ruby", "Rue",
        "Ryan", "Ryu", "Sage", "Sam", "Sana", "Sara", "Sasha", "Scout", "Sean", "Seth",
        "Shay", "Silas", "Sky", "Sofia", "Sora", "Stella", "Sven", "Tai", "Tara", "Tess",
        "Theo", "Tia", "Toby", "Troy", "Uma", "Vera", "Vic", "Vida", "Wade", "Wren",
        "Yara", "Yuki", "Zane", "Zara", "Zeke", "Zion", "Zoe", "Zora", "Blitz", "Comet",
        "Falcon", "Frosty", "Ghost", "Hawk", "Jinx", "Maverick", "Nimbus", "Pixel", "Rocket", "Shadow",
        "Spark", "Storm", "Tiger", "Viper", "Wolfie", "Zephyr", "Biscuit", "Pepper", "Mochi", "Noodle",
        "Pickles", "Sprout", "Waffles", "Cosmo", "Dusty", "Echo", "Glider", "Kiwi", "Juniper",      } {}

std::string CustomDataRank::GetRandomFlag(platform::Random& random) const {
    // The upper bound is exclusive, so the size itself can be passed: 3 entries give 0, 1 or 2.
    // The list must never be empty, since there would be no element to index.
    return listFlag[static_cast<size_t>(random.Range(0, static_cast<int>(listFlag.size())))];
}

// Every call draws afresh and nothing records the names already given, so two rows can receive the
// same name; a caller that needs distinct names has to compare them itself.
std::string CustomDataRank::GetRandomName(platform::Random& random) const {
    return listName[static_cast<size_t>(random.Range(0, static_cast<int>(listName.size())))];
}

// Avatars count from 1, and the + 1 makes kAvatarCount itself reachable under the exclusive upper
// bound.
std::string CustomDataRank::RandomAvatar(platform::Random& random) {
    return std::to_string(random.Range(1, kAvatarCount + 1));
}

std::string CustomDataRank::AvatarSprite(const std::string& avatar) {
    int number = 0;
    const char* end = avatar.data() + avatar.size();
    // from_chars reports failure through its result and does not throw, and it skips no leading
    // spaces. It also returns where it stopped, which the next check needs to notice trailing
    // characters.
    const auto [at, error] = std::from_chars(avatar.data(), end, number);
    // The whole text must be one number in range. "7a" parses as 7 but stops before the end, ""
    // and "abc" give an error, a number too big for int gives a range error, and "0" or "-3" parse
    // but fall below 1.
    const bool valid = error == std::errc() && at == end && number >= 1 && number <= kAvatarCount;
    // Rejected text falls back to avatar 1, so the caller gets a complete path even for an empty
    // or damaged value.
    return std::string(kAvatarPath) + (valid ? avatar : "1");
}
