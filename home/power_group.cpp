#include "home/power_group.h"

#include "cards/data_manager.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace {
// The leaderboard identity's stored name and avatar.
constexpr const char* kPlayerNameKey = "player_name";
constexpr const char* kAvatarKey = "avrtar";
}  // namespace

void PowerGroup::ShowPower() {
    if (!powerTxt) return;
    if (auto* data = platform::Engine::Current().FindObjectOfType<DataManager>()) powerTxt->SetText(std::to_string(data->ScorePVP()));
}

void PowerGroup::OnEnable() {
    const std::string name = platform::Prefs::GetString(kPlayerNameKey, "");
    if (nameTxt) nameTxt->SetText(name.empty() ? "You" : name);
    ShowPower();
}

void PowerGroup::Start() {
    ShowPower();
    std::string avatar = platform::Prefs::GetString(kAvatarKey, "");
    if (avatar.empty()) {
        // Cosmetic: which picture a new player gets does not change any rule.
        avatar = std::to_string(platform::Engine::Current().Random().Range(1, kAvatarCount + 1));
        platform::Prefs::SetString(kAvatarKey, avatar);
    }
    if (avartar) avartar->SetSprite(AvatarSprite(avatar));
}
