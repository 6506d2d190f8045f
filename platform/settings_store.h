#pragma once
// Stored settings: the engine's key-value store of int, float and text values.
//
//   store.SetInt("Gold", 120);
//   int gold = store.GetInt("Gold", 0);   // the default when the key is missing
//   store.Save();                         // write everything to disk now
//
// Every key holds one value of one type; setting a key replaces its value and its type, and a
// get of another type returns the default (GetInt of a key that holds text gives the default).
// Reads and writes work on an in-memory copy, so they are cheap. Changes reach the backend
// (disk for SqliteSettingsStore) in one transaction when Save() is called and when the engine
// calls CommitPending(): at the end of every frame that wrote, at pause and at quit, so a kill
// loses at most the current frame's writes. A failed write keeps the changes pending (logged,
// retried at the next commit); nothing is dropped.
//
// Writes that must land together (what was spent, what is owed for it and the claim's own
// record) go inside a transaction: every Save() and CommitPending() inside it waits, and the end
// of the outermost transaction writes everything in one commit (durable when a Save was asked):
//
//   { platform::SettingsTransaction grant(store);  ResData::SetGold(...); SetCount(...); }
//
// Main thread only: the store has no lock (the engine and game logic run on the main thread).
// Game code reaches the engine's store through the Prefs facade (prefs.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/result.h"

namespace platform {

// One stored value: an int, a float or a text.
using SettingValue = std::variant<int, float, std::string>;

class SettingsStore {
 public:
  // What changed since the last commit. A backend applies it as one transaction: first the
  // clear (when DeleteAll was called), then every key in `changes` (a value to store, or
  // nullopt to delete the key).
  struct ChangeSet {
    bool clearAll = false;
    std::vector<std::pair<std::string, std::optional<SettingValue>>> changes;
  };

  virtual ~SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The value of `key`, or `defaultValue` when it is missing or holds another type.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // Stores `value` under `key`, replacing any earlier value of any type.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Whether `key` holds a value (of any type).
  bool HasKey(std::string_view key) const;
  // Removes `key`; nothing happens when it is missing.
  void DeleteKey(std::string_view key);
  // Removes every key.
  void DeleteAll();

  // The explicit save the game asks for: writes every pending change now (counted separately
  // from the engine's commits by MemorySettingsStore). Cheap when nothing changed.
  void Save();
  // Writes pending changes, if any. The engine calls this at the end of every frame that
  // wrote, at pause and at quit; a frame without writes costs one branch.
  void CommitPending();
  // Holds commits back until the matching EndTransaction (they nest; the outermost end commits).
  // Prefer the SettingsTransaction scope below.
  void BeginTransaction() { ++transactionDepth_; }
  void EndTransaction();
  bool InTransaction() const { return transactionDepth_ > 0; }
  // Whether there are writes not yet handed to the backend.
  bool HasPendingChanges() const { return clearPending_ || !pending_.empty(); }

  // Every stored key, sorted (for diagnostics and tests).
  std::vector<std::string> Keys() const;

 protected:
  SettingsStore() = default;

  enum class CommitKind { Save, Frame };
  // Applies `changes` durably as one transaction; on an error nothing of it may be applied.
  virtual Status Persist(const ChangeSet& changes, CommitKind kind) = 0;
  // Called by every explicit Save(), before anything is written (MemorySettingsStore counts).
  virtual void OnExplicitSave() {}
  // Replaces the in-memory values (a backend calls this once, after loading from disk).
  void LoadValues(std::unordered_map<std::string, SettingValue> values);
  // The next run of failed commits is not logged: the backend has already said why writes wait.
  void SuppressFirstWriteFailureLog() { failureAlreadyReported_ = true; }

 private:
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using ValueMap = std::unordered_map<std::string, SettingValue, StringHash, std::equal_to<>>;
  using PendingMap = std::unordered_map<std::string, std::optional<SettingValue>, StringHash, std::equal_to<>>;

  void Set(std::string_view key, SettingValue value);
  void Commit(CommitKind kind);

  ValueMap values_;
  PendingMap pending_;       // key -> new value, or nullopt for a deletion
  bool clearPending_ = false;  // DeleteAll since the last commit
  int failedCommits_ = 0;      // commits failed in a row (only the first is logged)
  bool failureAlreadyReported_ = false;  // see SuppressFirstWriteFailureLog
  int transactionDepth_ = 0;
  bool saveInTransaction_ = false;  // a Save() waited for the end of the transaction
};

// A transaction for the lifetime of a scope (see SettingsStore): everything written inside it
// reaches the backend in one commit, when the outermost scope ends.
class SettingsTransaction {
 public:
  explicit SettingsTransaction(SettingsStore& store) : store_(store) { store_.BeginTransaction(); }
  ~SettingsTransaction() { store_.EndTransaction(); }
  SettingsTransaction(const SettingsTransaction&) = delete;
  SettingsTransaction& operator=(const SettingsTransaction&) = delete;

 private:
  SettingsStore& store_;
};

}  // namespace platform
