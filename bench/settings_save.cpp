// Cost of writing stored settings to disk: an explicit save of 1,000 changed keys (target
// under 20 ms, synced to the device), the same through the engine's end-of-frame commit, and
// the common frame that changed a single key.
// The database lives in a fresh folder under the system's temporary directory.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/scoped_data_folder.h"
#include "platform/sqlite_settings_store.h"

namespace {

std::vector<std::string> MakeKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("bench_key_" + std::to_string(i));
  return keys;
}

// Half ints, a quarter floats, a quarter JSON-like texts, as the game's keys are.
void ChangeAll(platform::SettingsStore& store, const std::vector<std::string>& keys, int round) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int value = round * 1000 + static_cast<int>(i);
    switch (i % 4) {
      case 0:
      case 1: store.SetInt(keys[i], value); break;
      case 2: store.SetFloat(keys[i], static_cast<float>(value) * 0.25f); break;
      default: store.SetString(keys[i], R"({"items":[{"ID":")" + std::to_string(value) + R"(","Rarity":2}]})");
    }
  }
}

// Changes all 1,000 keys between iterations (untimed), then times one write-out of them:
// an explicit Save (synced to disk) or the end-of-frame CommitPending.
void Write1000ChangedKeys(benchmark::State& state, void (platform::SettingsStore::*writeOut)()) {
  platform::ScopedDataFolder folder;
  auto store = platform::SqliteSettingsStore::OpenInDataFolder();
  const std::vector<std::string> keys = MakeKeys(1000);
  ChangeAll(*store, keys, 0);
  store->Save();
  int round = 1;
  for (auto _ : state) {
    state.PauseTiming();
    ChangeAll(*store, keys, round++);
    state.ResumeTiming();
    ((*store).*writeOut)();
  }
}

void BM_Save1000ChangedKeys(benchmark::State& state) { Write1000ChangedKeys(state, &platform::SettingsStore::Save); }
BENCHMARK(BM_Save1000ChangedKeys)->Unit(benchmark::kMillisecond);

void BM_FrameCommit1000ChangedKeys(benchmark::State& state) {
  Write1000ChangedKeys(state, &platform::SettingsStore::CommitPending);
}
BENCHMARK(BM_FrameCommit1000ChangedKeys)->Unit(benchmark::kMillisecond);

void BM_FrameCommitOneChangedKey(benchmark::State& state) {
  platform::ScopedDataFolder folder;
  auto store = platform::SqliteSettingsStore::OpenInDataFolder();
  const std::vector<std::string> keys = MakeKeys(1000);
  ChangeAll(*store, keys, 0);
  store->Save();
  int value = 0;
  for (auto _ : state) {
    store->SetInt("Gold", ++value);
    store->CommitPending();
  }
}
BENCHMARK(BM_FrameCommitOneChangedKey)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutWrites(benchmark::State& state) {
  platform::ScopedDataFolder folder;
  auto store = platform::SqliteSettingsStore::OpenInDataFolder();
  for (auto _ : state) store->CommitPending();
}
BENCHMARK(BM_FrameWithoutWrites);

}  // namespace
