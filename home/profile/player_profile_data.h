// PlayerProfileData: the player's level, experience within the level and chosen avatar, kept in
// stored settings ("PlayerLevel_current"/"_old", "PlayerExp_current"/"_old", "AvatarId"), with
// static change events. The rule for the experience a level needs is a plain function.
//
//   PlayerProfileData profile;
//   profile.Load();
//   profile.AddExp(100);   // level 1 -> 3, 12 experience left; the level event fires twice
#pragma once

#include <string>

#include "framework/events/one_listener.h"
#include "home/profile/profile_value.h"

// Experience level `level` (at least 1) needs to reach the next: 6 x max(0, L - 10)^2 + 8 L + 32.
int ExpNeededForLevel(int level);

class PlayerProfileData {
public:
    static inline OneListener<int> _onAvatarChanged;
    static inline OneListener<std::string> _onPlayerNameChange;
    static inline OneListener<int> _onPlayerLevelChanged;
    static inline OneListener<int> _onPlayerExpChanged;

    void Load();

    // The stored level, at least 1.
    int CurrentLevel() const;
    int CurrentExp() const { return _playerExp.Value(); }
    int ExpToNextLevel() const { return ExpNeededForLevel(CurrentLevel()); }
    int TotalExpToNextLevel() const { return ExpToNextLevel(); }
    int ExpRemainingToNextLevel() const;
    // 0..1 of the way to the next level.
    float ExpProgress01() const;
    float CurrentExpProgress() const { return ExpProgress01(); }
    int AvatarId() const { return _avatarId; }

    // Adds experience (nothing for amount <= 0), levelling up as often as it reaches the need;
    // saves both values; true when at least one level was gained.
    bool AddExp(int amount);
    void AddLevel(int levels);
    void ChangeAvatar(int id);
    void ChangePlayerName(const std::string& name);

private:
    int _avatarId = 0;
    ProfileInt _playerLevel;
    ProfileInt _playerExp;
};
