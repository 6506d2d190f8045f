// Tolm::Utils::RandomUtils: random numbers, colours, rotations, points and list shuffles.
//
// Two sources, as each operation says: the engine's shared random source (Engine::Random(),
// seeded by the engine's options), and separate seeded generators: `_random` (made from the
// clock on first use, replaced by InitSeed) for RandomSystem, and a new clock-seeded generator
// for every call of GetRandomNumber and Shuffle. Clock seeds come from the current engine's
// clock, so a test with a fake clock gets the same draws every run. Main thread only.
//
//   RandomUtils::Shuffle(opponentDeck);        // every order equally likely
//   int roll = RandomUtils::RandomInt(1, 6);   // both ends included
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/internal/engine_services.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/random.h"
#include "platform/seeded_random.h"

namespace Tolm::Utils {

class RandomUtils {
public:
    // The element at an engine index in [0, size); an empty array throws std::out_of_range.
    template <class T>
    static const T& GetRandom(const std::vector<T>& array) {
        if (array.empty()) throw std::out_of_range("RandomUtils::GetRandom: the array is empty");
        return array[static_cast<size_t>(Engine().Range(0, static_cast<int>(array.size())))];
    }

    // Engine integer in [min, max], both ends included (max below INT32_MAX).
    static int32_t RandomInt(int32_t min, int32_t max);
    // Engine float in [min, max + 0.0001].
    static float RandomFloat(float min, float max) { return Engine().Range(min, max + 0.0001f); }
    static platform::Quaternion RandomRotation() { return Engine().RotationUniform(); }
    // Red, green and blue each an engine value in [0, 1], drawn in that order; alpha 1.
    static platform::Color RandomColor();
    // Hue, saturation and value each in [0, 1]; alpha 1.
    static platform::Color RandomColorHSV() { return Engine().ColorHSV(); }
    // x and y of an engine point inside the unit ball, times `radius`.
    static platform::Vector2 RandomUnitCircle(float radius);
    // An engine point on the unit sphere, times `radius`.
    static platform::Vector3 RandomUnitSphere(float radius) { return Engine().OnUnitSphere() * radius; }

    // Replaces `_random` by a generator seeded with `seed`; later RandomSystem draws repeat for
    // the same seed.
    static void InitSeed(int seed);
    // Integer from `_random` in [min, max], both ends included (max below INT32_MAX).
    static int32_t RandomSystem(int32_t min, int32_t max);
    // min + (max + 0.0001 - min) * a `_random` value in [0, 1).
    static float RandomSystem(float min, float max);

    // True when an engine value exceeds 0.5.
    static bool RandomBool() { return Engine().Value() > 0.5f; }
    // 1 when an engine value exceeds 0.5, else -1.
    static int RandomSign() { return Engine().Value() > 0.5f ? 1 : -1; }

    // Scrambles list[startIndex..endIndex] in place: an end below the start or not below the
    // size becomes size - 1; with the end not above the start nothing happens; otherwise each i
    // from start to end - 1 swaps with an engine index in [start, end] (not every order equally
    // likely). Nothing happens for an empty list; an index below 0 that is used throws
    // std::out_of_range.
    template <class T>
    static void RandomRange(std::vector<T>& list, int startIndex = 0, int endIndex = -1);

    // minimum + (maximum - minimum) * a value in [0, 1) of a new clock-seeded generator.
    static float GetRandomNumber(float minimum, float maximum);

    // Shuffles the whole list in place with a new clock-seeded generator: for n from the size
    // down to 2, the element n - 1 swaps with one at a random index in [0, n). Every order is
    // equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // A single engine integer in [min, max) on every call: earlier draws are not excluded.
    static int32_t UniqueRandomInt(int32_t min, int32_t max) { return Engine().Range(min, max); }

private:
    static platform::Random& Engine() { return internal::EngineRandom(); }
    static platform::SeededRandom ClockSeeded();
    static platform::SeededRandom& SystemRandom();
};

template <class T>
void RandomUtils::RandomRange(std::vector<T>& list, int startIndex, int endIndex) {
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    if (endIndex < startIndex || endIndex >= count) endIndex = count - 1;
    if (endIndex <= startIndex) return;
    if (startIndex < 0) throw std::out_of_range("RandomUtils::RandomRange: startIndex is negative");
    for (int i = startIndex; i < endIndex; ++i) {
        const int r = Engine().Range(startIndex, endIndex + 1);
        std::swap(list[static_cast<size_t>(r)], list[static_cast<size_t>(i)]);
    }
}

template <class T>
void RandomUtils::Shuffle(std::vector<T>& list) {
    platform::SeededRandom random = ClockSeeded();
    size_t n = list.size();
    while (n > 1) {
        const size_t k = static_cast<size_t>(random.Next(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace Tolm::Utils
