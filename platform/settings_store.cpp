#include "platform/settings_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/log.h"

namespace platform {

namespace {
// Same type and same bits: -0.0f replaces 0.0f, and NaN (never equal to itself) is still set.
bool SameValue(const SettingValue& a, const SettingValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    return std::memcmp(fa, &fb, sizeof(float)) == 0;
  }
  return a == b;
}

template <class T>
const T* Find(const auto& values, std::string_view key) {
  auto it = values.find(key);
  if (it == values.end()) return nullptr;
  return std::get_if<T>(&it->second);
}
}  // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(values_, key);
  return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::Set(std::string_view key, SettingValue value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (SameValue(it->second, value)) return;  // an unchanged value need not be written again
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  auto pending = pending_.find(key);
  if (pending != pending_.end()) {
    pending->second = std::move(value);
  } else {
    pending_.emplace(std::string(key), std::move(value));
  }
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (clearPending_) {
    // Everything on disk goes with the pending clear; only forget what was set since.
    auto pending = pending_.find(key);
    if (pending != pending_.end()) pending_.erase(pending);
    return;
  }
  auto pending = pending_.find(key);
  if (pending != pending_.end()) {
    pending->second.reset();
  } else {
    pending_.emplace(std::string(key), std::nullopt);
  }
}

void SettingsStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearPending_ = true;
}

void SettingsStore::Save() {
  OnExplicitSave();
  if (InTransaction()) {
    saveInTransaction_ = true;
    return;
  }
  Commit(CommitKind::Save);
}

void SettingsStore::CommitPending() {
  if (!HasPendingChanges() || InTransaction()) return;
  Commit(CommitKind::Frame);
}

void SettingsStore::EndTransaction() {
  if (transactionDepth_ == 0) {
    Log::Error("SettingsStore: a transaction ended that was never begun");
    return;
  }
  if (--transactionDepth_ > 0) return;
  const bool save = std::exchange(saveInTransaction_, false);
  Commit(save ? CommitKind::Save : CommitKind::Frame);
}

void SettingsStore::Commit(CommitKind kind) {
  if (!HasPendingChanges()) return;
  ChangeSet set;
  set.clearAll = clearPending_;
  set.changes.reserve(pending_.size());
  for (const auto& [key, value] : pending_) set.changes.emplace_back(key, value);
  // Sorted so a backend writes in a stable order (and tests can compare change sets).
  std::sort(set.changes.begin(), set.changes.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  Status status = Persist(set, kind);
  if (!status) {
    // Keep everything pending: the next commit tries again, and nothing the game set is lost.
    // Only the first failure of a run of them is logged, so a full disk does not log every frame.
    if (failedCommits_++ == 0 && !failureAlreadyReported_) {
      Log::Error("Stored settings could not be written (" + std::string(ToString(status.error().code)) +
                 "): " + status.error().message + "; the changes are kept and retried at every commit");
    }
    return;
  }
  if (failedCommits_ > 0) {
    Log::Info("Stored settings written again after " + std::to_string(failedCommits_) + " failed attempt(s)");
    failedCommits_ = 0;
  }
  failureAlreadyReported_ = false;
  pending_.clear();
  clearPending_ = false;
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

void SettingsStore::LoadValues(std::unordered_map<std::string, SettingValue> values) {
  values_.clear();
  values_.reserve(values.size());
  for (auto& [key, value] : values) values_.emplace(key, std::move(value));
  pending_.clear();
  clearPending_ = false;
}

}  // namespace platform
