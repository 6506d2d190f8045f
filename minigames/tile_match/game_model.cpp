/*
 * Holds the puzzle's level lists and faces and hands out levels to play. SetTables must have
 * filled the lists first, as asking an empty one for a level throws.
 */
#include "minigames/tile_match/game_model.h"

#include <stdexcept>
#include <string>

namespace Game {

namespace {

LevelScriptableObject At(const std::vector<LevelScriptableObject>& list, int level, const char* which) {
    if (level < 0 || static_cast<size_t>(level) >= list.size())
        throw std::out_of_range(std::string("GameModel: no ") + which + " level " + std::to_string(level) +
                                " (the list holds " + std::to_string(list.size()) + ")");
    // Copy rather than a plain return, because play changes the cover counts and the root's
    // children, and the stored level must stay fit for another game.
    return list[static_cast<size_t>(level)].Copy();
}

}  // namespace

void GameModel::SetTables(const TileMatchTables& tables) {
    levelsTutorial = tables.levelsTutorial;
    levelsNormal = tables.levelsNormal;
    levelsRank = tables.levelsRank;
    listAllTypeCard = tables.types;
    detailBoosterPopups = tables.boosters;
}

LevelScriptableObject GameModel::LevelTutorial(int level) const {
    return At(levelsTutorial, level, "tutorial");
}
LevelScriptableObject GameModel::LevelNormal(int level) const { return At(levelsNormal, level, "adventure"); }
LevelScriptableObject GameModel::LevelRank(int level) const { return At(levelsRank, level, "ranked"); }

std::map<Type, std::string> GameModel::FaceMap() const {
    std::map<Type, std::string> faces;
    // When a face is listed twice, the later entry's sprite wins.
    for (const TypeCard& type : listAllTypeCard) faces[type.typeCard] = type.spriteIcon;
    return faces;
}

}  // namespace Game
