/*
 * Turns the level, face and booster tables into TileMatchTables, or into an error that names the
 * first fault. Load reads the three files and hands their texts to LoadFromTexts, which parses
 * faces, levels and boosters in that order. ReadLevels gathers the rows of one level in a
 * PendingLevel, and Finish checks and links it once its last row is read. The readers report
 * faults by throwing CheckedCsvTable::Failure, which LoadFromTexts turns into a Parse error, and
 * code after a Fail call relies on it not returning.
 */
#include "minigames/tile_match/tile_match_level_loader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

namespace {

using Game::LevelScriptableObject;
using Game::Node;

constexpr float kMaxCoordinate = 10000.0f;
constexpr int kMaxLevels = 1000;
// The scripted picks of the first two tutorial levels (Cards::GetCardsForTutorial).
constexpr std::array<int, 3> kFirstTutorialIds{5, 8, 11};
// An id past the end counts as covered, so tutorial level 1 needs at least 13 cards, which the
// multiple of 3 raises to 15.
constexpr int kSecondTutorialId = 12;

// A level whose rows are still being read. rows and covers run parallel to made.Nodes, and the
// covers stay plain ids until Finish, since a row may name a card that comes later.
struct PendingLevel {
    std::string list;
    // -1 means that no level is open, and close then does nothing.
    int level = -1;
    size_t firstRow = 0;
    std::vector<size_t> rows;              // table row of each node
    std::vector<std::vector<int>> covers;  // ids each node covers
    LevelScriptableObject made;
};

// Splits the cell at spaces, any number of them: "3 7  12" gives 3, 7 and 12, and an empty text
// gives no covers. Whether the ids exist is left to Finish, as the level's card count is not known
// yet.
std::vector<int> ReadCovers(const CheckedCsvTable& table, size_t r, int ownId) {
    const std::string text = table.Text(r, "covers", true);
    std::vector<int> ids;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // The last word has no space after it; find then returns npos, which min brings down to
        // the text's length.
        const size_t end = std::min(text.find(' ', at), text.size());
        int id = -1;
        const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, id);
        // The number must fill the whole word, so "7a" is refused, as is one too large for int.
        // from_chars accepts a minus sign, hence the test for id < 0.
        if (error != std::errc() || stop != text.data() + end || id < 0)
            table.Fail(r, "covers", "'" + text.substr(at, end - at) + "' is not a card id");
        if (id == ownId) table.Fail(r, "covers", "card " + std::to_string(id) + " covers itself");
        // A repeated id would raise the covered card's ParentCount twice for a single cover.
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            table.Fail(r, "covers", "card " + std::to_string(id) + " is given twice");
        ids.push_back(id);
        at = end;
    }
    return ids;
}

// Links the covers, counts the parents, finds the root's children and the bounds; refuses
// unknown ids, cycles and a count that is not a multiple of 3.
void Finish(const CheckedCsvTable& table, PendingLevel& level) {
    const size_t count = level.made.Nodes.size();
    const std::string name = level.list + " level " + std::to_string(level.level);
    if (count % 3 != 0)
        table.Fail(level.firstRow, "id",
                   name + " has " + std::to_string(count) + " cards, not a multiple of 3");
    // Comes before the walk, which uses the ids as indexes without a test of its own.
    for (size_t i = 0; i < count; ++i)
        for (int id : level.covers[i])
            if (static_cast<size_t>(id) >= count)
                table.Fail(level.rows[i], "covers", name + " has no card " + std::to_string(id));
    // Depth-first walk: 0 unvisited, 1 on the path, 2 done. A cover cycle would leave cards that
    // can never be picked, and would make every copy of the graph recurse for ever.
    std::vector<int> state(count, 0);
    // Each entry is a node and the position of its next cover to visit. The explicit stack keeps a
    // long chain of covers from using up the call stack.
    std::vector<std::pair<size_t, size_t>> stack;
    // Starts from every card, not just the uncovered ones: if 0 covers 1 and 1 covers 0, neither
    // is uncovered, and a walk from the root would miss the cycle.
    for (size_t start = 0; start < count; ++start) {
        if (state[start] != 0) continue;
        stack.push_back({start, 0});
        state[start] = 1;
        while (!stack.empty()) {
            // References into the top entry, so next++ advances the stored position. push_back and
            // pop_back invalidate them, so neither name may be used after those calls.
            auto& [node, next] = stack.back();
            if (next < level.covers[node].size()) {
                const size_t child = static_cast<size_t>(level.covers[node][next++]);
                // Only a card still on the path closes a cycle. If 0 covers 1 and 2, and both
                // cover 3, then 3 is already done (2) when met again and is passed over.
                if (state[child] == 1)
                    table.Fail(level.rows[child], "covers",
                               name + ": card " + std::to_string(child) + " lies in a cover cycle");
                if (state[child] == 0) {
                    state[child] = 1;
                    stack.push_back({child, 0});
                }
            } else {
                state[node] = 2;
                stack.pop_back();
            }
        }
    }
    // Linked only once known to be free of cycles: a cycle of shared nodes would never be freed.
    for (size_t i = 0; i < count; ++i) {
        for (int id : level.covers[i]) {
            // Stores the same shared node under each of its covers and counts each cover: a card
            // listed by two others ends with ParentCount 2.
            level.made.Nodes[i]->Childrens.push_back(level.made.Nodes[static_cast<size_t>(id)]);
            ++level.made.Nodes[static_cast<size_t>(id)]->ParentCount;
        }
    }
    // Starts from the opposite extremes so that the first card sets all four bounds. lowest() is
    // needed because min() of a float is its smallest positive normal value.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = std::numeric_limits<float>::lowest(),
          maxY = maxX;
    for (const auto& node : level.made.Nodes) {
        // The root is not counted as a cover: its children keep ParentCount 0.
        if (node->ParentCount == 0) level.made.Root.Childrens.push_back(node);
        minX = std::min(minX, node->Position.x);
        maxX = std::max(maxX, node->Position.x);
        minY = std::min(minY, node->Position.y);
        maxY = std::max(maxY, node->Position.y);
    }
    // Not an index of Nodes, so the virtual root can't be mistaken for a card.
    level.made.Root.Id = -1;
    // Spans positions only, without card sizes: x from -76 to 152 gives a width of 228, and a
    // single column gives 0.
    level.made.rect = platform::Rect(minX, minY, maxX - minX, maxY - minY);
}

bool Uncovered(const LevelScriptableObject& level, int id) {
    return static_cast<size_t>(id) < level.Nodes.size() &&
           level.Nodes[static_cast<size_t>(id)]->ParentCount == 0;
}

void ReadLevels(const CheckedCsvTable& table, TileMatchTables& out) {
    if (table.RowCount() == 0) table.FailTable("list", "the level table has no rows");
    std::vector<PendingLevel> done;
    PendingLevel current;
    // Any name but the first two selects the rank list, which holds because a row's list name is
    // checked before it gets here.
    auto listOf = [&](const std::string& list) -> std::vector<LevelScriptableObject>& {
        return list == "tutorial" ? out.levelsTutorial : list == "normal" ? out.levelsNormal : out.levelsRank;
    };
    auto close = [&] {
        if (current.level < 0) return;
        Finish(table, current);
        // A copy, since done still needs the level for the tutorial checks. Both copies point to
        // the same nodes, so Finish has to come first.
        listOf(current.list).push_back(current.made);
        done.push_back(std::move(current));
        current = PendingLevel{};
    };
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::string list = table.Text(r, "list");
        if (list != "tutorial" && list != "normal" && list != "rank")
            table.Fail(r, "list", "'" + list + "' is not tutorial, normal or rank");
        const int level = table.Int(r, "level", 0, kMaxLevels - 1);
        if (list != current.list || level != current.level) {
            // Closes the open level before the list's size is read, so that it counts. After
            // normal levels 0 and 1 the next must be 2; coming back to level 0 further down is
            // refused.
            close();
            const int expected = static_cast<int>(listOf(list).size());
            if (level != expected)
                table.Fail(r, "level",
                           list + " level " + std::to_string(level) + " where level " +
                               std::to_string(expected) +
                               " is expected (a level's rows stay together, levels in order)");
            current.list = list;
            current.level = level;
            current.firstRow = r;
        }
        const int id = table.Int(r, "id", 0, TileMatchLevelLoader::kMaxCardsPerLevel - 1);
        // Ids must run 0, 1, 2 in row order. This makes an id the index of its node, which Finish
        // and LevelScriptableObject::Copy depend on.
        if (id != static_cast<int>(current.made.Nodes.size()))
            table.Fail(r, "id",
                       "card " + std::to_string(id) + " where card " +
                           std::to_string(current.made.Nodes.size()) + " is expected");
        auto node = std::make_shared<Node>();
        node->Id = id;
        node->Position = {table.Real(r, "x", -kMaxCoordinate, kMaxCoordinate),
                          table.Real(r, "y", -kMaxCoordinate, kMaxCoordinate)};
        current.covers.push_back(ReadCovers(table, r, id));
        current.rows.push_back(r);
        current.made.Nodes.push_back(std::move(node));
    }
    // No later row follows to close the last level.
    close();
    if (out.levelsTutorial.empty())
        table.FailTable("list", "no tutorial level (the puzzle plays the first one)");
    for (const PendingLevel& level : done) {
        // Only tutorial levels 0 and 1 have scripted picks. A table without tutorial level 1 is
        // accepted; only an empty tutorial list is refused above.
        if (level.list != "tutorial" || level.level > 1) continue;
        if (level.level == 0) {
            for (int id : kFirstTutorialIds)
                if (!Uncovered(level.made, id))
                    table.Fail(level.firstRow, "covers",
                               "tutorial level 0 picks the cards 5, 8 and 11 by itself, so they must lie "
                               "uncovered; card " +
                                   std::to_string(id) + " does not");
        } else if (!Uncovered(level.made, kSecondTutorialId)) {
            table.Fail(level.firstRow, "covers",
                       "tutorial level 1 picks the card 12 by itself, so it must lie uncovered");
        }
    }
}

void ReadTypes(const CheckedCsvTable& table, TileMatchTables& out) {
    if (table.RowCount() == 0) table.FailTable("type", "no face");
    std::set<Game::Type> seen;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        Game::TypeCard type;
        type.typeCard = table.Enum<Game::Type>(r, "type");
        // insert reports false in second when the face was already there.
        if (!seen.insert(type.typeCard).second) table.Fail(r, "type", "face given twice");
        type.spriteIcon = table.Text(r, "sprite");
        out.types.push_back(std::move(type));
    }
}

void ReadBoosters(const CheckedCsvTable& table, TileMatchTables& out) {
    std::set<Game::Booster> seen;
    // Unlike the faces, no minimum is asked for here: zero rows leave the booster list empty.
    for (size_t r = 0; r < table.RowCount(); ++r) {
        Game::DetailBoosterPopup help;
        help.booster = table.Enum<Game::Booster>(r, "booster");
        if (!seen.insert(help.booster).second) table.Fail(r, "booster", "booster given twice");
        help.spriteBooster = table.Text(r, "sprite");
        help.namePopups = table.Text(r, "name");
        help.describeBooster = table.Text(r, "describe");
        out.boosters.push_back(std::move(help));
    }
}

std::string FileName(const std::filesystem::path& folder, const char* file) {
    return (folder / file).string();
}

}  // namespace

platform::Result<TileMatchTables> TileMatchLevelLoader::LoadFromTexts(const TileMatchTexts& texts,
                                                                      const std::filesystem::path& folder) {
    TileMatchTables tables;
    try {
        const CheckedCsvTable types(FileName(folder, kTypesFile), texts.types, {"type", "sprite"});
        ReadTypes(types, tables);
        const CheckedCsvTable levels(FileName(folder, kLevelsFile), texts.levels,
                                     {"list", "level", "id", "x", "y", "covers"});
        ReadLevels(levels, tables);
        // Tested once both tables are read, and reported on the level table, whose first tutorial
        // level needs the faces.
        if (tables.types.size() < 3)
            levels.FailTable("list", "tutorial level 0 needs three faces and " +
                                         FileName(folder, kTypesFile) + " gives " +
                                         std::to_string(tables.types.size()));
        const CheckedCsvTable boosters(FileName(folder, kBoostersFile), texts.boosters,
                                       {"booster", "sprite", "name", "describe"});
        ReadBoosters(boosters, tables);
    } catch (const CheckedCsvTable::Failure& failure) {
        // The partly filled tables are dropped, so a caller gets all three or an error. Other
        // exception types pass through.
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
    return tables;
}

platform::Result<TileMatchTables> TileMatchLevelLoader::Load(const std::filesystem::path& folder) {
    std::array<std::string, 3> texts;
    // The order levels, types, boosters must match the order in which texts is handed to
    // LoadFromTexts below.
    const char* const files[] = {kLevelsFile, kTypesFile, kBoostersFile};
    for (size_t i = 0; i < texts.size(); ++i) {
        platform::Result<std::string> text = platform::AssetRoot::ReadText(folder / files[i]);
        // Stops at the first file that can't be read and passes on its error unchanged.
        if (!text) return text.error();
        texts[i] = std::move(*text);
    }
    return LoadFromTexts({texts[0], texts[1], texts[2]}, folder);
}

// Runs the full load and keeps only its outcome, so it applies the same rules as Load.
platform::Status TileMatchLevelLoader::Check(const std::filesystem::path& dataRoot) {
    platform::Result<TileMatchTables> tables = Load(dataRoot / kFolder);
    if (!tables) return tables.error();
    return platform::Status::Ok();
}
