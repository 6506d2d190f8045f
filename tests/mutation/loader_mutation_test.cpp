// Seeded mutations of the shipped tables and of stored texts, fed through the real loaders. A
// loader may refuse a mutated text (that is its job) but must never crash, hang or accept a
// value it cannot hold: a loaded record always satisfies the ranges its loader documents, and a
// number written into a cell or member loads as exactly that number or not at all.
//
// Every run makes the same mutations (fixed seeds), so a failure names a mutation that can be
// replayed: the trace gives the seed, the table and the first bytes of the mutated text.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "battle/abilities/card_ability_config_loader.h"
#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/internal/stored_record.h"
#include "framework/csv_parser.h"
#include "framework/save/player_prefs_utils.h"
#include "home/spin/so_spin_data.h"
#include "minigames/mini_game_level_loader.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "services/data/sdk_settings.h"
#include "services/remote/remote_config_default_settings.h"

namespace {

// Feeds damaged copies of the shipped tables and of stored texts to the loaders and checks that
// whatever loads is in range. ReadSource supplies the intact texts, and a Mutator seeded from the
// loop index edits one of them per round. Where a single number is written into a text, CellWhole,
// JsonWhole or JsonReal reads it independently and the loader's result is compared with that. The
// choices of a round come from one random sequence, so adding, removing or reordering a draw, or
// changing a list that is drawn from, changes what a seed stands for.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(CARDGAME_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Texts that break parsers: quotes, separators, line ends, numbers beyond every range, signs,
// exponents, a byte-order mark, invalid and overlong UTF-8, deep nesting.
const std::vector<std::string>& Tokens() {
    // The NUL needs the count constructor, since a string made from the literal "\0" would be
    // empty. The two long runs at the end test nesting 300 deep and a number of 100 digits.
    static const std::vector<std::string> tokens = {
        "\"", "\"\"", ",", ",,,", "\n", "\r", "\r\n", std::string(1, '\0'), "\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80",
        "\xEF\xBB\xBF", "-", "+", ".", "e", "E", "1e400", "-1e400", "1e39", "1e-400", "99999999999",
        "2147483648", "-2147483649", "18446744073709551616", "NaN", "nan", "Infinity", "inf", "0x10", "08",
        "[[[[[[[[", "]]]]", "{\"a\":", "}}}", ":", "\\", "\\u0000", "\\ud800", "null", "true", " ", "\t",
        std::string(300, '['), std::string(100, '9')};
    return tokens;
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // The standard fixes the output of mt19937_64 but not that of its distributions, so the plain
    // remainder keeps a seed's picks the same with every library. For n = 0 it returns 0 without a
    // draw, which avoids dividing by zero.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

    // One to three edits of `text`.
    std::string Mutate(std::string text) {
        // Each edit works on the result of the one before, so a later edit can hit a token that an
        // earlier one inserted.
        const std::size_t edits = 1 + Below(3);
        for (std::size_t i = 0; i < edits; ++i) Edit(text);
        return text;
    }

    // A number text from the tricky ones or a random one.
    std::string NumberText() {
        static const std::vector<std::string> numbers = {
            "0", "-0", "1", "5", "6", "-1", "08", "010", "007", "3.5", "3.0", "2.", ".5", "1e3", "1E2", "1e400",
            "1e39", "-1e39", "3.4028235e38", "3.5e38", "1e-50", "2147483647", "2147483648", "-2147483648",
            "-2147483649", "4294967296", "9223372036854775807", "18446744073709551615", "18446744073709551616",
            "+5", " 7", "7 ", "0x1f", "NaN", "inf", "-inf", "", "--1", "1-", "12abc", "\xEF\xBC\x95"};
        // One call in four makes a random number. Shifting 64 random bits right by 0 to 63 places
        // spreads the sizes from the full 64-bit range down to 0 or -1, where unshifted values
        // would nearly all be far too large for any cell.
        if (Below(4) == 0) return std::to_string(static_cast<std::int64_t>(random_()) >> Below(64));
        return numbers[Below(numbers.size())];
    }

private:
    void Edit(std::string& text) {
        // The range includes the end of the text, so a token can be appended. erase, substr,
        // insert and resize all accept a position equal to the size, and this also holds for an
        // empty text.
        const std::size_t at = Below(text.size() + 1);
        // Cases 3 and 4 share one body, so inserting a token is twice as likely as any other edit.
        // The default takes the remaining value, 7.
        switch (Below(8)) {
            case 0:  // flip a bit
                // An earlier edit may have emptied the text, so the size is checked before a byte
                // is indexed.
                if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // delete a span
                text.erase(at, 1 + Below(16));
                break;
            case 2: {  // duplicate a span
                // substr stops at the end of the text, so the copy may be shorter than the length
                // drawn. It goes in at `at`, directly before the original span.
                const std::string span = text.substr(at, 1 + Below(64));
                text.insert(at, span);
                break;
            }
            case 3:  // insert a token
            case 4:
                text.insert(at, Tokens()[Below(Tokens().size())]);
                break;
            case 5:  // cut the text short
                text.resize(at);
                break;
            case 6: {  // replace a run of digits with another number
                // Looks for digits from `at` onwards only; if none follow, this edit changes
                // nothing.
                const std::size_t start = text.find_first_of("0123456789", at);
                if (start == std::string::npos) break;
                // Dots belong to the run, so "3.5" is replaced as a whole. A minus sign in front
                // does not, so "-4" with the replacement "-1" becomes "--1".
                const std::size_t end = text.find_first_not_of("0123456789.", start);
                text.replace(start, (end == std::string::npos ? text.size() : end) - start, NumberText());
                break;
            }
            default:  // replace a byte with a token's first byte
                if (!text.empty()) text[Below(text.size())] = Tokens()[Below(Tokens().size())][0];
                break;
        }
    }

    std::mt19937_64 random_;
};

bool ValidUtf8(std::string_view text) { return CSVParser::FindInvalidUtf8(text) == std::string_view::npos; }

// What the catalogue loader documents for every card it accepts.
void ExpectCatalogueInRange(const DataCardStatsSO& catalogue) {
    ASSERT_LE(catalogue.DataStatsBase.size(), static_cast<size_t>(CardConfigLoader::kMaxCatalogueCards));
    for (const auto& card : catalogue.DataStatsBase) {
        ASSERT_TRUE(card);
        int32_t id = 0;
        // The ID must be a positive whole number in its shortest form. "08" parses completely as
        // 8, but writing 8 back gives "8", so the comparison with the original text rejects it.
        const auto [end, error] = std::from_chars(card->ID.data(), card->ID.data() + card->ID.size(), id);
        EXPECT_TRUE(error == std::errc() && end == card->ID.data() + card->ID.size() && id > 0 &&
                    std::to_string(id) == card->ID)
            << card->ID;
        EXPECT_TRUE(card->Class >= 0 && card->Class <= 11) << card->ID;
        EXPECT_TRUE(card->Rarity >= 0 && card->Rarity <= 5) << card->ID;
        EXPECT_TRUE(card->Star >= 1 && card->Star <= 5) << card->ID;
        EXPECT_TRUE(card->ATK >= 1 && card->ATK <= 100000) << card->ID;
        EXPECT_TRUE(card->HP >= 1 && card->HP <= 100000) << card->ID;
        EXPECT_TRUE(card->TypeAttack == 0 || card->TypeAttack == 1) << card->ID;
        EXPECT_TRUE(card->themeCard >= 1 && card->themeCard <= CardConfigLoader::kCollectionCount) << card->ID;
        EXPECT_TRUE(ValidUtf8(card->NameCard) && ValidUtf8(card->Description) && ValidUtf8(card->NameID)) << card->ID;
    }
}

// A cell the way the checked tables read a whole number: digits with an optional '-', in range.
std::optional<int32_t> CellWhole(std::string_view text, int32_t min, int32_t max) {
    int32_t value = 0;
    // from_chars accepts neither a leading space nor a plus sign, and reports how far it got.
    // "1e3" stops at the "e" and "2147483648" overflows, so both give no value, while "08" reads
    // as 8.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// One CSV row written back, every cell quoted (so a cell may hold anything but a quote).
std::string WriteRow(const CSVParser::Row& row) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) line += ",";
        line += "\"" + row[i] + "\"";
    }
    return line + "\n";
}

// The member initialisers read the files whenever an object is default-constructed. The tests do
// that once and copy the object for each mutation, which leaves the intact texts untouched and the
// disk alone.
struct CardTables {
    std::string catalogue = ReadSource("data/cards/catalogue.csv");
    std::string removed = ReadSource("data/cards/removed_cards.csv");
    std::string scripted = ReadSource("data/cards/scripted_packs.csv");
    std::string special = ReadSource("data/cards/special_cards.csv");
    platform::Result<CardConfigAssets> Load() const {
        return CardConfigLoader::LoadFromTexts(catalogue, removed, scripted, special, "data/cards");
    }
};

// Has no Load of its own, because the ability loader also needs a loaded card catalogue, which the
// test passes in.
struct BattleTables {
    std::string abilities = ReadSource("data/battle/card_abilities.csv");
    std::string ultimates = ReadSource("data/battle/vfx_ultimates.csv");
    std::string actions = ReadSource("data/battle/show_card_actions.csv");
};

struct MiniGameTables {
    // An array, so that a test can choose a table by number. The order must match the argument
    // order of LoadFromTexts: levels, then difficulty, for each of the three games.
    std::string texts[6] = {ReadSource("data/minigames/memorize_levels.csv"),
                            ReadSource("data/minigames/memorize_difficulty.csv"),
                            ReadSource("data/minigames/combine_levels.csv"),
                            ReadSource("data/minigames/combine_difficulty.csv"),
                            ReadSource("data/minigames/sort_levels.csv"),
                            ReadSource("data/minigames/sort_difficulty.csv")};
    platform::Result<MiniGameLevelTables> Load() const {
        return MiniGameLevelLoader::LoadFromTexts({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]},
                                                  "data/minigames");
    }
};

// Each round damages a single table and loads it beside the intact others of its group, so a
// refusal comes from that one table. The intact set is loaded first, since otherwise every refusal
// would prove nothing.
TEST(LoaderMutationTest, MutatedShippedCsvTablesAreRefusedOrLoadInRange) {
    const CardTables cards;
    const BattleTables battle;
    const MiniGameTables games;
    // Kept for the whole test, because the ability tables are loaded against this intact catalogue
    // in every round.
    platform::Result<CardConfigAssets> shipped = cards.Load();
    ASSERT_TRUE(shipped.ok()) << shipped.error().message;
    ASSERT_TRUE(games.Load().ok());
    ASSERT_TRUE(CardAbilityConfigLoader::LoadFromTexts(battle.abilities, battle.ultimates, battle.actions,
                                                       *shipped->dataCardStatsSO, "data/battle")
                    .ok());
    platform::CapturingLogSink quiet;  // loaders may log; nothing here is an error of the test
    int refused = 0;
    constexpr int kMutations = 2400;
    for (int i = 0; i < kMutations; ++i) {
        Mutator mutator(1000 + i);
        // Numbers 0 to 3 are the card tables, 4 to 6 the battle tables and 7 to 12 the mini-game
        // tables; the branches below subtract 4 or 7 to get the index within the group. A new
        // table changes this count and those offsets.
        const size_t table = mutator.Below(13);
        std::string mutated;
        SCOPED_TRACE("seed " + std::to_string(1000 + i) + ", table " + std::to_string(table));
        bool loaded = false;
        if (table < 4) {
            CardTables copy = cards;
            std::string* target[] = {&copy.catalogue, &copy.removed, &copy.scripted, &copy.special};
            // The damaged text is also kept in `mutated`, so that a failure can show how it
            // begins.
            mutated = *target[table] = mutator.Mutate(*target[table]);
            platform::Result<CardConfigAssets> result = copy.Load();
            loaded = result.ok();
            if (loaded) ExpectCatalogueInRange(*result->dataCardStatsSO);
        } else if (table < 7) {
            BattleTables copy = battle;
            std::string* target[] = {&copy.abilities, &copy.ultimates, &copy.actions};
            mutated = *target[table - 4] = mutator.Mutate(*target[table - 4]);
            auto result = CardAbilityConfigLoader::LoadFromTexts(copy.abilities, copy.ultimates, copy.actions,
                                                                 *shipped->dataCardStatsSO, "data/battle");
            loaded = result.ok();
            if (loaded) {
                for (const CardAbility& ability : (*result)->CardAbilities) {
                    for (const DataAbility& data : ability.dataAbility) EXPECT_TRUE(std::isfinite(data.Value));
                }
            }
        } else {
            MiniGameTables copy = games;
            mutated = copy.texts[table - 7] = mutator.Mutate(copy.texts[table - 7]);
            loaded = copy.Load().ok();
        }
        if (!loaded) ++refused;
        // Stops at the first round with a failure, so its text is not buried under later ones.
        // This also catches an ASSERT inside ExpectCatalogueInRange, which only leaves that helper
        // and not the test.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "mutated text begins: " << CSVParser::Quote(mutated.substr(0, 200));
            break;
        }
    }
    // More than 600 of the 2400 rounds must be refused. If the edits stopped doing damage, or a
    // loader accepted everything, the range checks alone could still pass.
    EXPECT_GT(refused, kMutations / 4) << "the mutations should mostly break the tables";
}

TEST(LoaderMutationTest, MutatedSpinTablesAreRefusedOrLoadAWheelInRange) {
    const std::string slots = ReadSource("data/home/spin_wheel.csv");
    const std::string settings = ReadSource("data/home/spin_settings.csv");
    ASSERT_TRUE(SO_SpinData::LoadFromText(slots, settings, "data/home").ok());
    int refused = 0;
    constexpr int kMutations = 600;
    for (int i = 0; i < kMutations; ++i) {
        Mutator mutator(5000 + i);
        // Three rounds in four damage the slots and the rest the settings; the other text is
        // passed in unchanged.
        const bool slotsMutated = mutator.Below(4) != 0;
        const std::string mutated = mutator.Mutate(slotsMutated ? slots : settings);
        SCOPED_TRACE("seed " + std::to_string(5000 + i) + (slotsMutated ? ", slots" : ", settings"));
        auto spin = SO_SpinData::LoadFromText(slotsMutated ? mutated : slots, slotsMutated ? settings : mutated, "data/home");
        if (!spin.ok()) {
            ++refused;
            continue;
        }
        ASSERT_GE(spin->rewards.size(), static_cast<size_t>(SO_SpinData::kMinSlots));
        ASSERT_LE(spin->rewards.size(), static_cast<size_t>(SO_SpinData::kMaxSlots));
        // The loop below indexes both lists with the same slot, so unequal lengths have to end the
        // test here.
        ASSERT_EQ(spin->rewards.size(), spin->rewardChances.size());
        int32_t total = 0;
        for (size_t slot = 0; slot < spin->rewards.size(); ++slot) {
            const DataRes& reward = spin->rewards[slot];
            EXPECT_TRUE(SO_SpinData::IsWheelReward(reward.ResType));
            EXPECT_FALSE(reward.ResIcon.empty());
            // A card reward may only have the value 1, while other rewards go up to 100000. The
            // value is stored as text, so CellWhole reads it.
            const int32_t max = reward.ResType == RewardType::CardSpin ? 1 : 100000;
            EXPECT_TRUE(CellWhole(reward.Value, 1, max).has_value()) << reward.Value;
            EXPECT_TRUE(spin->rewardChances[slot] >= 0 && spin->rewardChances[slot] <= 100);
            total += spin->rewardChances[slot];
        }
        // A single slot may have chance 0, but not all of them, and together they may not exceed
        // 100.
        EXPECT_TRUE(total >= 1 && total <= 100) << total;
        // The refresh time is in seconds, from 1 up to a week: 7 * 24 * 3600 = 604800.
        EXPECT_TRUE(spin->spinTimeRefresh >= 1 && spin->spinTimeRefresh <= 7 * 24 * 3600);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "mutated text begins: " << CSVParser::Quote(mutated.substr(0, 200));
            break;
        }
    }
    EXPECT_GT(refused, kMutations / 4) << "the mutations should mostly break the tables";
}

TEST(LoaderMutationTest, ANumberWrittenIntoACatalogueCellLoadsExactlyOrNotAtAll) {
    const CardTables cards;
    std::vector<int> lines;
    const CSVParser::Rows rows = CSVParser::ParseCSV(cards.catalogue, ',', &lines);
    ASSERT_GT(rows.size(), 1u);
    // The member pointer lets one comparison at the end serve all columns. `min` and `max` repeat
    // the loader's limits, so a change to a limit there has to be made here too.
    struct Column {
        const char* name;
        int32_t min, max;
        int32_t CardDataSO::*field;
    };
    const Column columns[] = {{"Class", 0, 11, &CardDataSO::Class},  {"Rarity", 0, 5, &CardDataSO::Rarity},
                              {"Star", 1, 5, &CardDataSO::Star},     {"ATK", 1, 100000, &CardDataSO::ATK},
                              {"HP", 1, 100000, &CardDataSO::HP},    {"TypeAttack", 0, 1, &CardDataSO::TypeAttack},
                              {"themeCard", 1, 2, &CardDataSO::themeCard}};
    platform::CapturingLogSink quiet;
    for (int i = 0; i < 900; ++i) {
        Mutator mutator(50'000 + i);
        const Column& column = columns[mutator.Below(std::size(columns))];
        // Row 0 is the header, so the rows to write into start at 1.
        const size_t row = 1 + mutator.Below(rows.size() - 1);
        // The column is found by its header text, so the order of columns in the file may change,
        // but every name listed in `columns` must be present there.
        size_t index = 0;
        while (rows[0][index] != column.name) ++index;
        const std::string cell = mutator.NumberText();
        if (cell.find('"') != std::string::npos) continue;
        std::string text;
        // The whole table is written out again with one cell replaced. Since every cell is quoted,
        // the spaces of " 7" or "7 " reach the loader as part of the cell.
        for (size_t r = 0; r < rows.size(); ++r) {
            CSVParser::Row copy = rows[r];
            if (r == row) copy[index] = cell;
            text += WriteRow(copy);
        }
        SCOPED_TRACE("seed " + std::to_string(50'000 + i) + ": " + column.name + " of row " + std::to_string(row) +
                     " = " + CSVParser::Quote(cell));
        CardTables copy = cards;
        copy.catalogue = text;
        platform::Result<CardConfigAssets> result = copy.Load();
        const std::optional<int32_t> expected = CellWhole(cell, column.min, column.max);
        // This direction is strict: for Star, "6" is out of range and "3.5" is not whole, so the
        // load must fail as a whole.
        if (!expected) {
            EXPECT_FALSE(result.ok()) << "a cell that is not a whole number in range was accepted";
            continue;
        }
        if (!result.ok()) continue;  // valid alone, but a rule of the whole table may refuse it
        // The header takes row 0, so row 1 of the file is card 0 of the list. The cards must
        // therefore load in file order.
        EXPECT_EQ((*result->dataCardStatsSO->DataStatsBase[row - 1]).*(column.field), *expected);
    }
}

// A JSON number text as the kit settings reader must read it into a whole-number field.
std::optional<int32_t> JsonWhole(const std::string& text) {
    platform::Result<platform::Json> json = platform::ParseJson(text);
    // The parser holds "3.0" and "1e3" as floating-point numbers, so they do not count as whole
    // here, and neither does an integer too large for 64 bits.
    if (!json || !json->is_number_integer()) return std::nullopt;
    // Non-negative integers are held as unsigned and are compared that way. Read as a signed
    // 64-bit value, 18446744073709551615 would turn into -1 and pass the range check.
    if (json->is_number_unsigned()) {
        const auto value = json->get<std::uint64_t>();
        if (value > 2147483647u) return std::nullopt;
        return static_cast<int32_t>(value);
    }
    const auto value = json->get<std::int64_t>();
    // Only negative numbers get this far: -2147483648 still fits, -2147483649 does not.
    if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
    return static_cast<int32_t>(value);
}

// The same for a float field: any JSON number a float can hold.
std::optional<float> JsonReal(const std::string& text) {
    platform::Result<platform::Json> json = platform::ParseJson(text);
    if (!json || !json->is_number()) return std::nullopt;
    const double value = json->get<double>();
    // The check has to come before the cast, because converting a double beyond the range of float
    // is undefined. 1e39 is such a value: a finite double, but too large for a float.
    if (!platform::json_detail::FitsFloating<float>(value)) return std::nullopt;
    return static_cast<float>(value);
}

TEST(LoaderMutationTest, MutatedKitJsonIsRefusedOrLoadsTheNumbersItHolds) {
    const std::string settings = ReadSource("data/services/sdk_settings.json");
    const std::string defaults = ReadSource("data/services/remote_config_defaults.json");
    ASSERT_TRUE(SdkSettings::FromJsonText(settings, "sdk_settings.json").ok());
    ASSERT_TRUE(RemoteConfigDefaultSettings::FromJsonText(defaults, "remote_config_defaults.json").ok());
    platform::CapturingLogSink quiet;
    for (int i = 0; i < 1600; ++i) {
        Mutator mutator(90'000 + i);
        const bool kit = mutator.Below(2) == 0;
        const std::string mutated = mutator.Mutate(kit ? settings : defaults);
        SCOPED_TRACE("seed " + std::to_string(90'000 + i));
        // For the settings, a few float members are sampled and must be finite. For the defaults
        // the result is dropped, so that half only shows that the call returns.
        if (kit) {
            auto result = SdkSettings::FromJsonText(mutated, "sdk_settings.json");
            if (result) {
                for (float value : {result->NETWORK_CHECK_INTERVAL_LOCAL, result->BANNER_COLL_TIME_SHOW,
                                    result->BANNER_COVER_COLOR.r, result->BANNER_COLL_BG_COLOR.a}) {
                    EXPECT_TRUE(std::isfinite(value)) << CSVParser::Quote(mutated.substr(0, 200));
                }
            }
        } else {
            (void)RemoteConfigDefaultSettings::FromJsonText(mutated, "remote_config_defaults.json");
        }
    }
    // Numbers written into one member each: exactly that number, or refused.
    for (int i = 0; i < 700; ++i) {
        Mutator mutator(95'000 + i);
        const std::string number = mutator.NumberText();
        const bool whole = mutator.Below(2) == 0;
        const std::string member = whole ? "OVERLAY_CANVAS_ORDER" : "BANNER_COLL_TIME_SHOW";
        // The number is the only member in the text, so a valid one must load even though all
        // other settings are absent. An empty number leaves no value after the colon, which is not
        // JSON and must be refused.
        const std::string text = "{\"" + member + "\": " + number + "}";
        SCOPED_TRACE(text);
        auto result = SdkSettings::FromJsonText(text, "sdk_settings.json");
        if (whole) {
            const std::optional<int32_t> expected = JsonWhole(number);
            // Stricter than the catalogue test: acceptance must match in both directions, so
            // refusing a valid number fails as well.
            ASSERT_EQ(result.ok(), expected.has_value());
            if (expected) {
                EXPECT_EQ(result->OVERLAY_CANVAS_ORDER, *expected);
            }
        } else {
            const std::optional<float> expected = JsonReal(number);
            ASSERT_EQ(result.ok(), expected.has_value());
            if (expected) {
                EXPECT_EQ(result->BANNER_COLL_TIME_SHOW, *expected);
            }
        }
    }
}

TEST(LoaderMutationTest, MutatedStoredListsAreKeptAsideOrLoadInRange) {
    platform::Engine engine;
    using Cards = CardDataManager::SerializationWrapper<CardDataSO>;
    using Upgrades = CardDataManager::SerializationWrapper<RarityStarCardUnpack>;
    using Shelf = Tolm::Save::PlayerPrefsUtils::ListWrapper<ItemPackShopData>;
    // Stored texts as the game writes them.
    std::vector<CardDataSO> collection;
    for (int i = 1; i <= 12; ++i) {
        CardDataSO card;
        card.ID = std::to_string(i);
        card.NameID = "Card_" + card.ID;
        // The escaped bytes are one accented letter in UTF-8, so an edit can also split or damage
        // a character of two bytes.
        card.NameCard = "Card \xC3\xA9 " + card.ID;
        // The twelve cards run through every rarity from 0 to 5 and every star from 1 to 5: card 6
        // gets rarity 0 and star 2, card 4 gets rarity 4 and star 5.
        card.Rarity = i % 6;
        card.Star = 1 + i % 5;
        card.ATK = 10 * i;
        card.HP = 20 * i;
        card.themeCard = 1 + i % 2;
        collection.push_back(card);
    }
    const std::string cardsText = platform::ToJsonText(Cards(collection));
    const std::string upgradesText =
        platform::ToJsonText(Upgrades({RarityStarCardUnpack("3", 4, 5), RarityStarCardUnpack("7", 1, 2)}));
    std::vector<ItemPackShopData> bought(3);
    for (int i = 0; i < 3; ++i) bought[i].SetData(i == 0, i, static_cast<ECardRarity>(i), 1, 0);
    const std::string shelfText = platform::ToJsonText(Shelf{bought});

    platform::CapturingLogSink quiet;
    for (int i = 0; i < 1800; ++i) {
        Mutator mutator(120'000 + i);
        const size_t which = mutator.Below(3);
        const std::string& original = which == 0 ? cardsText : which == 1 ? upgradesText : shelfText;
        const std::string mutated = mutator.Mutate(original);
        SCOPED_TRACE("seed " + std::to_string(120'000 + i) + ": " + CSVParser::Quote(mutated.substr(0, 120)));
        // Clears what the previous round stored. A "list_unreadable" entry left over from it could
        // otherwise be mistaken for this round's.
        platform::Prefs::DeleteAll();
        platform::Prefs::SetString("list", mutated);
        if (which == 0) {
            auto read = cards_internal::ReadStoredList("list", &Cards::items);
            // The read must give a value for any damaged text. What cannot be used shows up as
            // missing records, not as a missing result.
            ASSERT_TRUE(read.has_value());
            for (const CardDataSO& card : read->items) {
                EXPECT_TRUE(card.Rarity >= 0 && card.Rarity <= 5 && card.Star >= 1 && card.Star <= 5);
            }
        } else if (which == 1) {
            auto read = cards_internal::ReadStoredList("list", &Upgrades::items);
            ASSERT_TRUE(read.has_value());
            for (const RarityStarCardUnpack& upgrade : read->items) {
                EXPECT_TRUE(upgrade.rarity >= 0 && upgrade.rarity <= 5 && upgrade.star >= 1 && upgrade.star <= 5);
            }
        } else {
            auto read = cards_internal::ReadStoredList("list", &Shelf::list);
            ASSERT_TRUE(read.has_value());
            for (const ItemPackShopData& item : read->list) {
                const int rarity = static_cast<int>(item.RarityCard());
                // Shelf items may have 0 stars, unlike the cards and upgrades above, which start
                // at 1.
                EXPECT_TRUE(rarity >= 0 && rarity <= 5 && item.NumberStar() >= 0 && item.NumberStar() <= 5);
            }
        }
        // Whatever was read, nothing of the text is lost: it is there, or kept aside.
        EXPECT_TRUE(platform::Prefs::GetString("list") == mutated ||
                    platform::Prefs::GetString("list_unreadable") == mutated);
    }
    // A number written into the rarity of a stored card: exactly that rarity, or the card is not read.
    for (int i = 0; i < 500; ++i) {
        Mutator mutator(140'000 + i);
        const std::string number = mutator.NumberText();
        // The number is inserted without quotes, so "NaN" or "12abc" makes the whole text invalid
        // JSON, while "9223372036854775807" leaves it valid with a rarity out of range.
        const std::string text = R"({"items":[{"ID":"1","Rarity":)" + number + R"(,"Star":2}]})";
        SCOPED_TRACE(text);
        platform::Prefs::DeleteAll();
        platform::Prefs::SetString("list", text);
        auto read = cards_internal::ReadStoredList("list", &Cards::items);
        ASSERT_TRUE(read.has_value());
        // Starts from the strict reading used for the kit settings and then widens it, because
        // stored cards also accept a whole number written as a float.
        std::optional<int32_t> expected = JsonWhole(number);
        if (!expected) {
            // A whole number written with a fraction part of zero ("3.0") is the same number.
            platform::Result<platform::Json> json = platform::ParseJson(number);
            // "3.0" equals its own floor and becomes 3, while "3.5" does not and stays without a
            // value. The size limit keeps the cast to 32 bits defined for numbers such as 1e39.
            if (json && json->is_number_float() && json->get<double>() == std::floor(json->get<double>()) &&
                std::fabs(json->get<double>()) < 2147483648.0) {
                expected = static_cast<int32_t>(json->get<double>());
            }
        }
        // A whole number alone is not enough: "1E2" becomes 100, which is no rarity, so the card
        // must be left out and not clamped to 5.
        if (expected && *expected >= 0 && *expected <= 5) {
            ASSERT_EQ(read->items.size(), 1u);
            EXPECT_EQ(read->items[0].Rarity, *expected);
        } else {
            EXPECT_TRUE(read->items.empty());
        }
    }
}

}  // namespace
