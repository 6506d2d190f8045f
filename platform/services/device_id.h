#pragma once
// DeviceId: the device's unique identifier, as a platform service.
//
// This platform has none of its own, so one is made on first use: 128 random bits as 32
// lower-case hex digits, kept in the file "device_id" in the data folder and read back on every
// later call (also in later runs). Random bits come from the system source (/dev/urandom)
// unless a test sets a seed. Thread-safe.
//
// Test controls: SetSeed makes the generated id reproducible; SetFailure makes Get fail as an
// unreadable device would; ResetControls undoes both.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/result.h"

namespace platform {

class DeviceId {
public:
    // File in the data folder that keeps the id.
    static constexpr const char* kFileName = "device_id";

    // The id; made and stored when there is none yet (or the stored text is not an id). An id
    // that cannot be stored is still returned (a warning is logged; the next run makes another).
    [[nodiscard]] static Result<std::string> Get();

    // Ids generated from now on come from a generator seeded with `seed`; empty: system source.
    static void SetSeed(std::optional<std::uint64_t> seed);
    // While on, Get fails with an Io error and touches nothing.
    static void SetFailure(bool failing);
    static void ResetControls();
};

} // namespace platform
