/*
 * Fills the player panel from the stored rank data and score. Name and score are read again on
 * each enable, the avatar at Start.
 */
#include "home/hub/power_group.h"

#include "battle/leaderboard/custom_data_rank.h"
#include "battle/leaderboard/my_rank_data.h"
#include "cards/progress/data_manager.h"
#include "platform/engine.h"

void PowerGroup::ShowPower() {
    if (!powerTxt) return;
    if (auto* data = platform::Engine::Current().FindObjectOfType<DataManager>()) powerTxt->SetText(std::to_string(data->ScorePVP()));
}

void PowerGroup::OnEnable() {
    if (nameTxt) nameTxt->SetText(MyRankData::DisplayName("You"));
    ShowPower();
}

void PowerGroup::Start() {
    ShowPower();
    std::string avatar = MyRankData::avrtar();
    // An empty value means no avatar was picked yet. The upper bound is exclusive, hence the + 1:
    // with 31 pictures, Range(1, 32) gives 1 to 31.
    if (avatar.empty()) {
        // Cosmetic: which picture a new player gets does not change any rule.
        avatar = std::to_string(platform::Engine::Current().Random().Range(1, CustomDataRank::kAvatarCount + 1));
        MyRankData::SetAvrtar(avatar);
    }
    if (avartar) avartar->SetSprite(CustomDataRank::AvatarSprite(avatar));
}
