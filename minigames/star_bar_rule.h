// StarBarRule: the countdown bar's rules as plain functions: the star count a remaining time
// earns, whether one star still shows, and the time text.
//
//   StarBarRule::StarCount(47.0f, 60.0f, {0.2f, 0.5f, 0.8f});   // 2: 47/60 is past 0.5, not 0.8
//   StarBarRule::FormatTime(59);                                   // "00:59"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace StarBarRule {

// From the last threshold down, the first i with current / total >= thresholds[i] gives i + 1
// stars; when none holds (or there are no thresholds, or no total time) 1: a level always earns
// a star.
int32_t StarCount(float currentTime, float totalTime, const std::vector<float>& thresholds);
// The fill of the bar: current / total, 0 without a total time.
float Fill(float currentTime, float totalTime);
// The minutes and seconds parts of a duration, two digits each, joined by a colon; hours are not
// shown (3600 gives "00:00") and a negative duration counts as 0.
std::string FormatTime(int32_t totalSeconds);

}  // namespace StarBarRule
