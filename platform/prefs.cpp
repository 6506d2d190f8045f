/*
 * Forwards settings calls to one process-wide store pointer that Bind swaps. Reads, writes and
 * transactions fetch it through Store(), which logs and aborts when nothing is bound; Bind and
 * Bound touch the pointer directly and so work without a store.
 */
#include "platform/prefs.h"

#include <cstdlib>

#include "platform/log.h"

namespace platform {
namespace {

// Returns a reference to the pointer itself, so Bind can assign through it.
SettingsStore*& BoundStore() {
  static SettingsStore* store = nullptr;
  return store;
}

SettingsStore& Store() {
  SettingsStore* store = BoundStore();
  if (!store) {
    Log::Error("Prefs used with no settings store bound: create an Engine first, or in a test "
               "bind a MemorySettingsStore with ScopedPrefsBinding");
    std::abort();
  }
  return *store;
}

}  // namespace

// Handing back the previous store lets scoped bindings nest, provided they are undone in reverse
// order.
SettingsStore* Prefs::Bind(SettingsStore* store) {
  SettingsStore* previous = BoundStore();
  BoundStore() = store;
  return previous;
}

SettingsStore* Prefs::Bound() { return BoundStore(); }

int Prefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
void Prefs::Save() { Store().Save(); }

// The store is looked up once and kept, so the end goes to the store that saw the beginning even
// if Bind changes the target in between. That store must outlive the transaction.
PrefsTransaction::PrefsTransaction() : store_(&Store()) { store_->BeginTransaction(); }
PrefsTransaction::~PrefsTransaction() { store_->EndTransaction(); }

}  // namespace platform
