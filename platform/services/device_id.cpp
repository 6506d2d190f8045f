/*
 * Supplies one lasting device identifier, reading it from a file and generating it when the file
 * has no usable one. A single mutex guards the generator, the failure switch and the whole read,
 * make and store sequence.
 */
#include "platform/services/device_id.h"

#include <array>
#include <mutex>
#include <random>

#include "platform/digest.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

std::mutex g_mutex;
std::optional<std::mt19937_64> g_seeded; // set by SetSeed
bool g_failing = false;

// Accepts just what MakeId writes, so upper-case digits or a trailing newline make a stored text
// invalid and cause a new id.
bool IsId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex) return false;
    }
    return true;
}

std::string MakeId() {
    std::array<std::uint8_t, 16> bytes{};
    if (g_seeded) {
        // Two 64-bit draws fill the 16 bytes, lowest byte first. Shifting instead of copying
        // memory gives a seed the same id on any byte order.
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            std::uint64_t word = (*g_seeded)();
            for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    } else {
        std::random_device source; // /dev/urandom (or getrandom) on Linux
        // Four draws of 32 bits each fill the same 16 bytes.
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            auto word = static_cast<std::uint32_t>(source());
            for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    return Digest::ToHex(bytes, /*upperCase=*/false);
}

} // namespace

Result<std::string> DeviceId::Get() {
    // Held through the write, so two threads asking for the first time cannot make different ids.
    std::lock_guard lock(g_mutex);
    if (g_failing) return Error{ErrorCode::Io, "device id: the device did not give its identifier"};

    Result<std::string> stored = Files::ReadText(kFileName);
    if (stored && IsId(*stored)) return *stored;
    // A missing file is the normal first run and logs nothing; bad text and other read errors
    // leave a warning before the id is replaced.
    if (stored) Log::Warning("device id: the stored id is not an id; making a new one");
    else if (stored.error().code != ErrorCode::NotFound) {
        Log::Warning("device id: cannot read the stored id (" + stored.error().message + "); making a new one");
    }

    std::string id;
    try {
        id = MakeId();
    } catch (const std::exception& e) { // random_device can throw when the system source is gone
        return Error{ErrorCode::Io, std::string("device id: no random source: ") + e.what()};
    }
    Status saved = Files::WriteText(kFileName, id);
    if (!saved) Log::Warning("device id: cannot keep the id (" + saved.error().message + ")");
    return id;
}

void DeviceId::SetSeed(std::optional<std::uint64_t> seed) {
    std::lock_guard lock(g_mutex);
    // Setting the same seed again restarts its sequence.
    if (seed) g_seeded.emplace(*seed);
    else g_seeded.reset();
}

void DeviceId::SetFailure(bool failing) {
    std::lock_guard lock(g_mutex);
    g_failing = failing;
}

void DeviceId::ResetControls() {
    std::lock_guard lock(g_mutex);
    g_seeded.reset();
    g_failing = false;
}

} // namespace platform
