// CarouselRule: the hub carousel's arithmetic: which item a horizontal scroll position centres and
// where an item's page lies.
//
//   CarouselRule::ItemIndex(0.625f, 5);   // 2 (2.5 goes to the even index)
//   CarouselRule::PagePosition(3, 5);     // 0.75
#pragma once

#include <cstdint>

namespace CarouselRule {

// The position kept within 0..1, times (count - 1), rounded to the nearest index with halves
// going to the even one; 0 with fewer than two items.
int32_t ItemIndex(float position, int32_t count);
// index / (count - 1), kept within 0..1; 0 with fewer than two items.
float PagePosition(int32_t index, int32_t count);

}  // namespace CarouselRule
