/*
 * Fills the profile from stored settings when the component wakes.
 */
#include "home/profile/player_profile_system.h"

void PlayerProfileSystem::Awake() { _playerProfileData.Load(); }
