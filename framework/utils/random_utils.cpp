/*
 * Integer, colour, point and float draws over two kinds of source: the engine's shared one and
 * separately seeded generators. InitSeed and SystemRandom fill the same slot, and whichever fills
 * it also registers its reset at engine shutdown, so a later draw seeds afresh from the clock.
 */
#include "framework/utils/random_utils.h"

#include <limits>
#include <optional>

namespace Tolm::Utils {
namespace {

// An empty slot means no seed has been chosen yet.
std::optional<platform::SeededRandom>& SystemRandomSlot() {
    static std::optional<platform::SeededRandom> random;
    return random;
}

// The exclusive top of an inclusive range, kept from overflowing at the largest integer.
int32_t ExclusiveTop(int32_t max) { return max == std::numeric_limits<int32_t>::max() ? max : max + 1; }

// The generator belongs to the engine it was made under; the next engine makes its own.
void Adopt(std::optional<platform::SeededRandom>& slot) {
    // The callback keeps a reference, so the slot must outlive the engine; the function-local
    // static does.
    internal::ResetOnEngineShutdown([&slot] { slot.reset(); });
}

}  // namespace

int32_t RandomUtils::RandomInt(int32_t min, int32_t max) { return Engine().Range(min, ExclusiveTop(max)); }

platform::Color RandomUtils::RandomColor() {
    // Separate statements fix the draw order, which constructor arguments would leave unspecified.
    const float r = Engine().Value();
    const float g = Engine().Value();
    const float b = Engine().Value();
    return platform::Color(r, g, b, 1.0f);
}

platform::Vector2 RandomUtils::RandomUnitCircle(float radius) {
    const platform::Vector3 point = Engine().InsideUnitSphere();
    // Dropping z keeps the point within `radius` of the origin.
    return platform::Vector2(point.x * radius, point.y * radius);
}

void RandomUtils::InitSeed(int seed) {
    // Emplacing destroys the previous generator, if there is one, so the sequence restarts from
    // the seed.
    SystemRandomSlot().emplace(seed);
    Adopt(SystemRandomSlot());
}

int32_t RandomUtils::RandomSystem(int32_t min, int32_t max) { return SystemRandom().Next(min, ExclusiveTop(max)); }

float RandomUtils::RandomSystem(float min, float max) {
    return min + (max + 0.0001f - min) * static_cast<float>(SystemRandom().NextDouble());
}

float RandomUtils::GetRandomNumber(float minimum, float maximum) {
    platform::SeededRandom random = ClockSeeded();
    return static_cast<float>(static_cast<double>(minimum) +
                              static_cast<double>(maximum - minimum) * random.NextDouble());
}

platform::SeededRandom RandomUtils::ClockSeeded() { return platform::SeededRandom::FromClock(internal::CurrentClock()); }

platform::SeededRandom& RandomUtils::SystemRandom() {
    std::optional<platform::SeededRandom>& slot = SystemRandomSlot();
    if (!slot) {
        slot.emplace(ClockSeeded());
        Adopt(slot);
    }
    return *slot;
}

}  // namespace Tolm::Utils
