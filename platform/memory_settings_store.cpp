/*
 * Persist writes nothing: it counts the change sets it accepts, or returns one simulated error
 * when asked to.
 */
#include "platform/memory_settings_store.h"

namespace platform {

Status MemorySettingsStore::Persist(const ChangeSet&, CommitKind kind) {
  if (failNext_) {
    // Cleared before returning, so a retry succeeds; the failed attempt is not counted.
    failNext_ = false;
    return Error{ErrorCode::Io, "simulated write failure"};
  }
  ++persistCount_;
  if (kind == CommitKind::Frame) ++commitCount_;
  return Status::Ok();
}

}  // namespace platform
