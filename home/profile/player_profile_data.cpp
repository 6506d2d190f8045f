/*
 * Keeps the player's level, experience and avatar in stored settings and turns added experience
 * into levels. Load has to run first, or the getters return defaults. Each change is then saved at
 * once and announced through a static event. Experience counts within the current level, so going
 * up subtracts the amount that level needed.
 */
#include "home/profile/player_profile_data.h"

#include <algorithm>

#include "platform/prefs.h"

namespace {
constexpr const char* kLevelKey = "PlayerLevel";
constexpr const char* kExpKey = "PlayerExp";
constexpr const char* kAvatarKey = "AvatarId";
}  // namespace

int ExpNeededForLevel(int level) {
    const long long over = std::max(0, level - 10);
    // Up to level 10 only the linear part counts: 40 at level 1, 112 at level 10. Level 12 adds 6
    // x 4 and needs 152.
    const long long need = 6 * over * over + 8LL * level + 32;
    return static_cast<int>(std::min<long long>(need, 2'000'000'000LL));
}

void PlayerProfileData::Load() {
    _playerLevel.Load(kLevelKey, 1);
    _playerExp.Load(kExpKey, 0);
    _avatarId = platform::Prefs::GetInt(kAvatarKey, 0);
}

int PlayerProfileData::CurrentLevel() const { return std::max(1, _playerLevel.Value()); }

int PlayerProfileData::ExpRemainingToNextLevel() const { return std::max(0, ExpToNextLevel() - CurrentExp()); }

float PlayerProfileData::ExpProgress01() const {
    const int need = ExpToNextLevel();
    if (need <= 0) return 0.0f;
    return std::clamp(static_cast<float>(CurrentExp()) / static_cast<float>(need), 0.0f, 1.0f);
}

bool PlayerProfileData::AddExp(int amount) {
    if (amount <= 0) return false;
    long long exp = static_cast<long long>(CurrentExp()) + amount;
    int level = CurrentLevel();
    bool levelled = false;
    while (exp >= ExpNeededForLevel(level)) {
        exp -= ExpNeededForLevel(level);
        ++level;
        levelled = true;
        _playerLevel.Value(level);
        // Fires once per level gained, while CurrentExp still returns the amount from before this
        // call.
        _onPlayerLevelChanged.Invoke(level);
    }
    _playerExp.Value(static_cast<int>(exp));
    _playerExp.Save(kExpKey);
    _playerLevel.Save(kLevelKey);
    _onPlayerExpChanged.Invoke(CurrentExp());
    return levelled;
}

void PlayerProfileData::AddLevel(int levels) {
    if (levels <= 0) return;
    // Experience stays as it is, and the event fires once however many levels are added.
    _playerLevel.Value(CurrentLevel() + levels);
    _playerLevel.Save(kLevelKey);
    _onPlayerLevelChanged.Invoke(CurrentLevel());
}

void PlayerProfileData::ChangeAvatar(int id) {
    _avatarId = id;
    platform::Prefs::SetInt(kAvatarKey, id);
    _onAvatarChanged.Invoke(id);
}

void PlayerProfileData::ChangePlayerName(const std::string& name) {
    platform::Prefs::SetString("PlayerName", name);
    _onPlayerNameChange.Invoke(name);
}
