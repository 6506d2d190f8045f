#pragma once
// Prefs: the static face of the engine's stored settings, for game code that reads and writes
// settings from anywhere:
//
//   platform::Prefs::SetInt("Gold", platform::Prefs::GetInt("Gold", 0) + 5);
//   platform::Prefs::Save();
//
// Every call forwards to the bound store (see SettingsStore for the semantics). The engine
// binds its store when it is created and unbinds it when destroyed; a test without an engine
// binds a MemorySettingsStore itself. Using Prefs with no store bound is a programming fault
// and stops the program with a message saying so.

#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace platform {

class Prefs {
 public:
  // Makes `store` (not owned) the target of every call; nullptr unbinds. Returns the previous.
  static SettingsStore* Bind(SettingsStore* store);
  // The bound store, or nullptr.
  static SettingsStore* Bound();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

// A SettingsTransaction on the bound store: what a grant writes inside it (spent, owed and the
// claim's record) reaches the disk in one commit when the scope ends.
//
//   { platform::PrefsTransaction grant;  ResData::SetGold(gold - price);  store.Add(bundle); }
class PrefsTransaction {
 public:
  PrefsTransaction();
  ~PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

 private:
  SettingsStore* store_;
};

// Binds a store for the lifetime of a scope and restores the earlier binding after it.
class ScopedPrefsBinding {
 public:
  explicit ScopedPrefsBinding(SettingsStore& store) : previous_(Prefs::Bind(&store)) {}
  ~ScopedPrefsBinding() { Prefs::Bind(previous_); }
  ScopedPrefsBinding(const ScopedPrefsBinding&) = delete;
  ScopedPrefsBinding& operator=(const ScopedPrefsBinding&) = delete;

 private:
  SettingsStore* previous_;
};

}  // namespace platform
