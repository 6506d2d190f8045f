/*
 * Implements the int and float values that keep their previous value beside the current one. A
 * real change moves current into old; Save and Load handle the pair under two keys.
 */
#include "home/profile/profile_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/prefs.h"

void ProfileInt::Value(int value) {
    // Setting an equal value must not overwrite the old one: after 1, 2, 2 the old value is still
    // 1.
    if (value == currentValue) return;
    oldValue = currentValue;
    currentValue = value;
}

void ProfileInt::Save(const std::string& key) const {
    platform::Prefs::SetInt(key + "_current", currentValue);
    platform::Prefs::SetInt(key + "_old", oldValue);
}

void ProfileInt::Load(const std::string& key, int defaultValue) {
    currentValue = platform::Prefs::GetInt(key + "_current", defaultValue);
    // With nothing stored, both take the default and HasChanged is false.
    oldValue = platform::Prefs::GetInt(key + "_old", defaultValue);
}

bool ProfileFloat::Approximately(float a, float b) {
    // The tolerance is relative, about 0.001 near 1000. The tiny floor makes 0 equal 0, since the
    // comparison is strict.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

void ProfileFloat::Value(float value) {
    if (Approximately(currentValue, value)) return;
    oldValue = currentValue;
    currentValue = value;
}

void ProfileFloat::Save(const std::string& key) const {
    platform::Prefs::SetFloat(key + "_current", currentValue);
    platform::Prefs::SetFloat(key + "_old", oldValue);
}

void ProfileFloat::Load(const std::string& key, float defaultValue) {
    currentValue = platform::Prefs::GetFloat(key + "_current", defaultValue);
    oldValue = platform::Prefs::GetFloat(key + "_old", defaultValue);
}
