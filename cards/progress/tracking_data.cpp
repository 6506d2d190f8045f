/*
 * Turns a level number into analytics text, widening short numbers without cutting long ones.
 */
#include "cards/progress/tracking_data.h"

std::string TrackingData::GetStrLevelId(int32_t levelId) {
    if (levelId <= 0) return "0000";
    std::string digits = std::to_string(levelId);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits;
}
