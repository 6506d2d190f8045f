/*
 * Maps the three card slots and the recruit count to keys in stored settings, with no copy held in
 * memory. Reads and writes of a slot build their key through PointKey, so one range check covers
 * them.
 */
#include "home/gacha/gacha_data.h"

#include <limits>
#include <stdexcept>

#include "framework/save/stored_int.h"
#include "platform/prefs.h"

namespace {

// Slot 0 with the suffix "value" gives "Point0value". A bad index throws before any setting is
// touched.
std::string PointKey(int cardIndex, const char* suffix) {
    if (cardIndex < 0 || cardIndex >= GachaData::kCards)
        throw std::out_of_range("GachaData: card index " + std::to_string(cardIndex) + " is outside 0..2");
    return "Point" + std::to_string(cardIndex) + suffix;
}

}  // namespace

std::string GachaData::ValueKey(int cardIndex) { return PointKey(cardIndex, "value"); }
std::string GachaData::RecruitedKey(int cardIndex) { return PointKey(cardIndex, "recruited"); }

int GachaData::RecruitCount() {
    return Tolm::Save::GetIntInRange("RecruitCount", 0, 0, std::numeric_limits<int>::max());
}
void GachaData::SetRecruitCount(int value) { platform::Prefs::SetInt("RecruitCount", value); }

void GachaData::Recruit(int cardIndex, bool recruited) {
    platform::Prefs::SetInt(RecruitedKey(cardIndex), recruited ? 1 : 0);
}
std::string GachaData::CardRecruit(int cardIndex) {
    return platform::Prefs::GetString(ValueKey(cardIndex), "");
}
bool GachaData::CardRecruited(int cardIndex) {
    return platform::Prefs::GetInt(RecruitedKey(cardIndex), 0) == 1;
}
void GachaData::SetCardRecruit(int cardIndex, std::string_view value) {
    platform::Prefs::SetString(ValueKey(cardIndex), value);
}

// Clears the slots but leaves RecruitCount alone, so the milestone count carries over from set to
// set. Nothing is flushed here.
void GachaData::ResetGacha() {
    for (int i = 0; i < kCards; ++i) {
        Recruit(i, false);
        SetCardRecruit(i, "");
    }
}
