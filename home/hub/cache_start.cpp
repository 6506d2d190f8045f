/*
 * Keeps three on/off flags in the platform's preferences through one pair of helpers, with no copy
 * held in memory.
 */
#include "home/hub/cache_start.h"

#include "platform/prefs.h"

namespace {
// Only exactly 1 reads as true; a stored 2 would be false.
bool Flag(const char* key, int defaultValue) { return platform::Prefs::GetInt(key, defaultValue) == 1; }
void SetFlag(const char* key, bool value) { platform::Prefs::SetInt(key, value ? 1 : 0); }
}  // namespace

bool CacheStart::isRunStartGame() { return Flag("isRunStartGame", 0); }
void CacheStart::SetIsRunStartGame(bool value) { SetFlag("isRunStartGame", value); }
// The key is spelled differently from the method. Changing it would lose the stored value and
// bring back the default, true.
bool TutorialManager::isTutorialProgeress() { return Flag("TutorialProgress", 1); }
void TutorialManager::SetIsTutorialProgeress(bool value) { SetFlag("TutorialProgress", value); }
bool TutorialManager::isBackHomeShowPVP() { return Flag("isBackHomeShowPVP", 0); }
void TutorialManager::SetIsBackHomeShowPVP(bool value) { SetFlag("isBackHomeShowPVP", value); }
