/*
 * Turns a random draw over the slot weights into a slot, and that slot into the angle the wheel
 * stops at and the text its cell shows. The functions keep no state: randomness comes from the
 * caller's generator, so DrawSlot's result has to be held and passed on to EndAngle.
 */
#include "home/spin/spin_rules.h"

#include <algorithm>
#include <charconv>

#include "cards/progress/res_data.h"

namespace SpinRules {

// With weights 50, 30 and 20, r = 50 gives slot 0, r = 51 gives slot 1 and r = 81 gives slot 2.
int SlotForDraw(int r, const std::vector<int32_t>& chances) {
    int sum = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        if (r <= sum) return static_cast<int>(i);
    }
    return static_cast<int>(chances.size()) - 1;
}

int DrawSlot(platform::Random& random, const std::vector<int32_t>& chances, bool firstSpins) {
    if (chances.empty()) return -1;
    const int r = random.Range(1, 100);
    int slot = SlotForDraw(r, chances);
    if (firstSpins) slot = random.Range(0, std::min<int>(3, static_cast<int>(chances.size())));
    return slot;
}

float EndAngle(int slot, int slotCount, int turns) {
    // Multiplying before dividing keeps the rounding below one degree: slot 6 of 7 gives 2160 / 7
    // = 308, where 6 x 51 would give 306.
    const int step = slotCount > 0 ? slot * 360 / slotCount : 0;
    return -static_cast<float>(step) - static_cast<float>(turns) * 360.0f;
}

int DrawTurns(platform::Random& random) { return random.Range(10, 15); }

float DrawDuration(platform::Random& random) { return random.Range(3.0f, 6.0f); }

int32_t Amount(const DataRes& reward) {
    int32_t value = 0;
    const char* begin = reward.Value.data();
    const char* end = begin + reward.Value.size();
    const auto [last, error] = std::from_chars(begin, end, value);
    // Both checks are needed: "12a" parses as 12 but stops short of the end, while empty or
    // overflowing text sets the error.
    return error == std::errc() && last == end ? value : 0;
}

std::string SlotCaption(const DataRes& reward) {
    if (RewardKinds::PackRarity(reward.ResType)) return "x" + reward.Value;
    if (reward.ResType == RewardType::Gold) return std::to_string(Amount(reward) * ResData::MulNumVisualGold);
    if (reward.ResType == RewardType::CardSpin) return "x1";
    return reward.Value;
}

std::string CounterText(int32_t used, int32_t max, const std::string& colourHex) {
    return "<color=" + colourHex + ">" + std::to_string(used) + "</color>/" + std::to_string(max);
}

float CounterFill(int32_t used, int32_t max) {
    if (max <= 0) return 1.0f;
    return std::clamp(static_cast<float>(used) / static_cast<float>(max), 0.0f, 1.0f);
}

}  // namespace SpinRules
