/*
 * Turns quest kinds, counters and claimed lists into the answers the quest screens need, without
 * keeping any state. A caller takes the id from CounterId, reads that counter, passes its value to
 * WithProgress, and then asks IsClaimable about the result. That order matters, because
 * IsClaimable trusts the QuestDone flag that WithProgress sets.
 */
#include "home/quests/quest_rules.h"

#include <algorithm>
#include <cctype>

#include "cards/progress/const.h"
#include "cards/progress/e_mini_game.h"

namespace QuestRules {
namespace {

std::string MiniGameCounter(EMiniGame game) {
    std::string name(Tolm::Utils::EnumUtils::GetName(game).value_or(""));
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::string(Const::Event::Task_PlayMinigame) + name;
}

}  // namespace

std::optional<std::string> CounterId(TypeQuest kind) {
    using E = Const::Event;
    // No default case: a value outside the enum falls through to nullopt, as UpgradeCard does.
    switch (kind) {
        case TypeQuest::OpenPack: return E::Task_Unpack;
        case TypeQuest::UnlockCard: return E::Task_RecieveCard;
        case TypeQuest::MatchPair: return MiniGameCounter(EMiniGame::MatchPair);
        case TypeQuest::MatchPuzzle: return MiniGameCounter(EMiniGame::MatchPuzzle);
        // The id comes from the EMiniGame name, here with a final s, so renaming that enum entry
        // would point the quest at another counter.
        case TypeQuest::JigsawPuzzle: return MiniGameCounter(EMiniGame::JigsawPuzzles);
        case TypeQuest::SortPuzzle: return MiniGameCounter(EMiniGame::SortPuzzle);
        case TypeQuest::PlayPvp: return E::Task_PlayPvp;
        case TypeQuest::WinStreakPvp: return E::Task_StreakPvp;
        case TypeQuest::GiftBox: return E::Task_Gift_Box;
        case TypeQuest::SpecialPack: return E::Task_Special_Pack;
        case TypeQuest::DailySpin: return E::Task_Spin;
        case TypeQuest::Gacha: return E::Task_Gacha;
        case TypeQuest::UpgradeCard: break;
    }
    return std::nullopt;
}

QuestData WithProgress(QuestData quest, int32_t counter) {
    // A counter of 7 with a target of 5 gives 5 and a done quest; a counter of -2 gives 0.
    quest.CurrentProgress = std::min(std::max(counter, 0), quest.TargetProgress);
    quest.QuestDone = quest.CurrentProgress == quest.TargetProgress;
    return quest;
}

bool IsClaimed(std::string_view claimedList, int32_t id) {
    if (claimedList.empty()) return false;
    const std::string wanted = std::to_string(id);
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = claimedList.find(',', start);
        const std::string_view entry =
            claimedList.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // Whole entries are compared as text, so "07" or " 7" would not match id 7.
        if (entry == wanted) return true;
        if (comma == std::string_view::npos) return false;
        start = comma + 1;
    }
}

bool IsClaimable(const QuestData& quest, std::string_view claimedList) {
    return quest.QuestDone && !IsClaimed(claimedList, quest.Id);
}

std::size_t DaySetIndex(int32_t day, std::size_t setCount) {
    const auto n = static_cast<int64_t>(setCount);
    // The count is made signed first; an unsigned remainder would turn a negative day into a huge
    // number. With 5 sets, day 7 picks 2, while day -7 gives -2 and so 0.
    return static_cast<std::size_t>(std::max<int64_t>(static_cast<int64_t>(day) % n, 0));
}

int64_t DisplayedReward(RewardType type, int32_t amount, int32_t goldDisplayFactor) {
    // Widened before multiplying, so a large amount of gold does not overflow 32 bits.
    return type == RewardType::Gold ? static_cast<int64_t>(amount) * goldDisplayFactor : amount;
}

RewardType FinalRewardKind(RewardType typeRewardDay) {
    return typeRewardDay == RewardType::Gold ? RewardType::Gold : RewardType::Gem;
}

}  // namespace QuestRules
