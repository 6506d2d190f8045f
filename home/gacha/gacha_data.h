// GachaData: the stored state of the recruit's current set of three cards and the recruit count.
//
//   GachaData::SetCardRecruit(0, "17");     // "Point0value": catalogue id of card 0
//   GachaData::Recruit(0, true);            // "Point0recruited" = 1
//   if (GachaData::CardRecruited(0)) ...
//   GachaData::SetRecruitCount(GachaData::RecruitCount() + 1);   // "RecruitCount"
//
// Every read takes its default (empty id, flag 0, count 0) when the key is missing; writes are
// flushed with the next save of the stored settings. Card indexes outside 0..2 are a programming
// fault (std::out_of_range). Main thread only.
#pragma once

#include <string>
#include <string_view>

class GachaData {
public:
    static constexpr int kCards = 3;

    // Recruits made since the last 20-recruit milestone was taken.
    static int RecruitCount();
    static void SetRecruitCount(int value);
    // Stores card `cardIndex`'s recruited flag as 1 or 0.
    static void Recruit(int cardIndex, bool recruited);
    // The catalogue id of card `cardIndex` of the set (empty when none).
    static std::string CardRecruit(int cardIndex);
    // Only a stored 1 reads true.
    static bool CardRecruited(int cardIndex);
    static void SetCardRecruit(int cardIndex, std::string_view value);
    // All three cards: flag 0 and id empty.
    static void ResetGacha();

    static std::string ValueKey(int cardIndex);
    static std::string RecruitedKey(int cardIndex);
};
