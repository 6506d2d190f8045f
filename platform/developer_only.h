#pragma once
// CARDGAME_DEVELOPER_ONLY(name): marks a piece of developer-only code (cheats, debug keys) so the
// build can prove a player's build holds none. Place it inside the `#if CARDGAME_DEVELOPER` block
// of the cheat; it defines an empty C function named cardgame_developer_only_<name>. The release
// build lists the program's symbols after linking and fails when one of them is there (see
// app/CMakeLists.txt).
//
//   #if CARDGAME_DEVELOPER
//   CARDGAME_DEVELOPER_ONLY(settings_cheat_button)
//   void SettingPanel::OnCheatPressed() { ... }
//   #endif

#define CARDGAME_DEVELOPER_ONLY(name) \
    extern "C" __attribute__((used)) void cardgame_developer_only_##name() {}
