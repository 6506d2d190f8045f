// Game::GameModel: the tile-match puzzle's tuning and levels, a component of the puzzle's scene.
// Every value has its default from construction and may be set by the scene's layout; the level
// lists and faces come from the shipped tables (SetTables).
//
//   Game::LevelScriptableObject level = model->LevelTutorial(0);   // a fresh copy to play
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "minigames/e_level_type.h"
#include "minigames/tile_match/level_scriptable_object.h"
#include "minigames/tile_match/tile_match_tables.h"
#include "minigames/tile_match/type_card.h"
#include "platform/component.h"
#include "platform/math/vector2.h"

namespace Game {

class GameModel : public platform::Component {
public:
    // The tray's places; a capacity above this has no place to show a card.
    static constexpr int kTraySlots = 11;

    std::vector<LevelScriptableObject> levelsTutorial;
    std::vector<LevelScriptableObject> levelsNormal;
    std::vector<LevelScriptableObject> levelsRank;
    ELevelType eLevelType = ELevelType::Level_Easy;      // selects the booster rules
    std::map<Type, std::string> dictCardClassification;  // face -> sprite name, built at start
    std::vector<TypeCard> listAllTypeCard;
    std::array<platform::Vector2, 6> returnPosition{};  // where removed cards go back on the board
    int maxCardOnBar = 7;
    float timeMovingCard = 0.2f;
    float timeDestroyCard = 0.3f;
    float timeBackCard = 0.1f;
    float timeShowPopup = 0.65f;
    std::vector<DetailBoosterPopup> detailBoosterPopups;

    GameModel() = default;
    GameModel(const GameModel& other) = default;

    // Takes the level lists, faces and booster texts of the shipped tables.
    void SetTables(const TileMatchTables& tables);
    // A fresh copy of the level at `level` of its list; an index outside the list is a
    // programming error (std::out_of_range).
    LevelScriptableObject LevelTutorial(int level) const;
    LevelScriptableObject LevelNormal(int level) const;
    LevelScriptableObject LevelRank(int level) const;
    // A new face map from listAllTypeCard.
    std::map<Type, std::string> FaceMap() const;
};

}  // namespace Game
