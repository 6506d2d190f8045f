// PlayerProfileSystem: the scene manager that holds the player's profile (level, experience,
// avatar), loaded once when the manager is created and saved on every change.
//
//   PlayerProfileSystem::Instance()->IncreaseExp(25);
#pragma once

#include "framework/singleton_mono.h"
#include "home/profile/player_profile_data.h"

class PlayerProfileSystem : public Tolm::SingletonMono<PlayerProfileSystem> {
public:
    void Awake() override;
    PlayerProfileData& GetPlayerProfileData() { return _playerProfileData; }
    // AddExp; true when a level was gained.
    bool IncreaseExp(int amount) { return _playerProfileData.AddExp(amount); }

private:
    PlayerProfileData _playerProfileData;
};
