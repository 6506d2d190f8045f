/*
 * Turns the login table and the stored claims into a row of tiles, and passes taps on to
 * DailyLoginClaims, which does the paying. Show calls InitData, which fills the tiles through
 * SetupTile and then scrolls with MoveTo; a tap returns through the callback set in SetupTile to
 * OnClickDayLogin and GetReward. The tiles are kept between shows, while the current day and the
 * claims are read anew each time. A paid claim ends in OnClose, after its index has been stored.
 */
#include "home/daily_login/daily_login_dialog.h"

#include <string>

#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "home/daily_login/daily_login_claims.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "platform/calendar.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/templates.h"
#include "platform/tween/tween.h"
#include "platform/tween/ui_tweens.h"
#include "services/analytics/analytics_manager.h"

// bound_ and _listItemDay are left out on purpose of cloning: a clone has to bind its own buttons
// in Awake and make its own tiles in its first InitData.
DailyLoginDialog::DailyLoginDialog(const DailyLoginDialog& other)
    : Tolm::Dialog(other),
      _buttonClose(other._buttonClose),
      _buttonCloseBg(other._buttonCloseBg),
      _listItemDayParent(other._listItemDayParent),
      _prefItemDay(other._prefItemDay),
      _buttonClaimFinal(other._buttonClaimFinal),
      _timeNotify(other._timeNotify),
      SOData(other.SOData),
      _promoParent(other._promoParent),
      timeMove(other.timeMove),
      easeMove(other.easeMove),
      targetY(other.targetY),
      originY(other.originY),
      strip(other.strip) {}

void DailyLoginDialog::RemapReferences(const platform::CloneMap& map) {
    for (auto* button : {&_buttonClose, &_buttonCloseBg, &_buttonClaimFinal}) map.Remap(*button);
    map.Remap(_listItemDayParent);
    map.Remap(_prefItemDay);
    map.Remap(_timeNotify);
    map.Remap(_promoParent);
    for (auto& tile : _listItemDay) map.Remap(tile);
}

void DailyLoginDialog::Awake() {
    if (bound_) return;
    bound_ = true;
    // The listeners hold a Ref and test it before the call, so a tap does nothing once the Ref is
    // empty.
    const platform::Ref<DailyLoginDialog> self(this);
    auto bind = [&](platform::Ref<platform::ui::Button>& button, void (DailyLoginDialog::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(_buttonClose, &DailyLoginDialog::OnClose);
    bind(_buttonCloseBg, &DailyLoginDialog::OnClose);
    bind(_buttonClaimFinal, &DailyLoginDialog::ClaimAll);
}

void DailyLoginDialog::Show(Action onShow) {
    Tolm::Dialog::Show(std::move(onShow));
    HomeUI::ActiveModelMainIfPresent(false);
    // Hidden again on each show although Awake binds it, so code that wants the button visible has
    // to activate it after this point.
    if (_buttonClaimFinal) _buttonClaimFinal->gameObject().SetActive(false);
    InitData();
    DataManager::SetTutDailyLogin(1);
}

void DailyLoginDialog::SetupTile(ItemDayLogin& tile, int index, int currentDay, const std::vector<bool>& claimed) {
    const DailyLoginData* row = SOData->Row(index);
    if (!row) return;
    // The row test above also protects this access: the list has one entry per table row, so an
    // index with a row has an entry.
    const bool isClaimed = claimed[static_cast<size_t>(index)];
    const bool canClaim = LoginCalendar::StateOf(index, currentDay, isClaimed) == LoginCalendar::DayState::Claimable;
    tile.Setup(index, row->IconReward, LoginCalendar::ShownAmount(*row), canClaim, isClaimed,
               [self = platform::Ref<DailyLoginDialog>(this)](ItemDayLogin* item) {
                   if (self) self->OnClickDayLogin(item);
               });
}

void DailyLoginDialog::InitData() {
    if (!SOData) {
        platform::Log::Error("DailyLoginDialog: no login table; the calendar shows no days");
        return;
    }
    const int current = DataManager::CurrentDailyDay();
    // Read once, so that all tiles are set up from the same state of the claims.
    const std::vector<bool> claimed = DailyLoginClaims::StoredClaims(*SOData);
    if (!_listItemDay.empty()) {
        for (size_t i = 0; i < _listItemDay.size(); ++i) {
            if (_listItemDay[i]) SetupTile(*_listItemDay[i], static_cast<int>(i), current, claimed);
        }
    } else if (_prefItemDay && _listItemDayParent) {
        for (int i = 0; i < SOData->DayCount(); ++i) {
            platform::GameObject* object = platform::Instantiate(_prefItemDay->gameObject(), &_listItemDayParent->transform());
            object->SetName("Day " + std::to_string(i + 1));
            auto* tile = object->GetComponent<ItemDayLogin>();
            // The clone is filled before it is activated, so it does not appear with the
            // template's placeholder content.
            SetupTile(*tile, i, current, claimed);
            object->SetActive(true);
            _listItemDay.emplace_back(tile);
        }
        const float n = static_cast<float>(SOData->DayCount());
        // Padding on both sides, the tiles, and one gap fewer than tiles. With padding 10, tiles
        // 84 wide and gaps of 8, seven days give 20 + 588 + 48 = 656.
        strip.contentWidth = 2 * strip.padding + n * strip.tileWidth + (n - 1) * strip.spacing;
        _listItemDayParent->SetSizeDelta({strip.contentWidth, _listItemDayParent->SizeDelta().y});
    }
    // Has to come after the tiles are made, because the offset depends on their number and on the
    // content width set above.
    MoveTo(current);
    if (_timeNotify) {
        // The countdown tells when the next start counts as a new calendar day: local midnight.
        _timeNotify->SetTargetTime(platform::calendar::NextLocalMidnight(platform::Engine::Current().Clock()));
        _timeNotify->InitNotify();
    }
}

void DailyLoginDialog::MoveTo(int target) {
    if (!_listItemDayParent) return;
    const int count = static_cast<int>(_listItemDay.size());
    const float x = LoginCalendar::StripOffset(target, count, strip);
    // Scrolling towards later days moves the content left, hence the minus: an offset of 92, one
    // tile and its gap, puts the strip at x = -92. The height position is kept.
    _listItemDayParent->SetAnchoredPosition({-x, _listItemDayParent->AnchoredPosition().y});
}

void DailyLoginDialog::OnClickDayLogin(ItemDayLogin* item) {
    if (!item) return;
    const int index = item->DayIndex();
    if (DataManager::IsDailyLoginClaimed(index)) return;
    // Indices start at 0 while the current day works as a count: on day 3 the indices 0, 1 and 2
    // pass and 3 is refused.
    if (index >= DataManager::CurrentDailyDay()) return;
    GetReward(item);
    AnalyticsManager::LogEvent(kClaimEvent, "name", "day_" + std::to_string(index));
}

void DailyLoginDialog::GetReward(ItemDayLogin* item) {
    if (!item || !SOData) return;
    DataManager* data = DataManager::Instance();
    const RewardBundle bundle =
        DailyLoginClaims::ClaimDay(*SOData, item->DayIndex(), data->cardData, platform::Engine::Current().Random());
    // ClaimDay checks the stored list again, and an empty bundle leaves the dialog open with no
    // popup or sound.
    if (bundle.empty()) return;
    GlobalManager::ShowAndSaveRewardClaimPopup(bundle, "", kPopupSeconds);
    AudioManager::Instance()->PlayOneShot(kClaimSound);
    item->UpdateUI();
    OnClose();
}

void DailyLoginDialog::ClaimAll() {
    if (!SOData) return;
    DataManager* data = DataManager::Instance();
    const RewardBundle bundle = DailyLoginClaims::ClaimAll(*SOData, DataManager::CurrentDailyDay(), data->cardData,
                                                           platform::Engine::Current().Random());
    if (!bundle.empty()) GlobalManager::ShowAndSaveRewardClaimPopup(bundle, "", kPopupSeconds);
    // Closed like a single claim, so the hub's badge and showcase model come back too.
    OnClose();
}

void DailyLoginDialog::OnClose() {
    // The badges are refreshed after the claim has been stored, so they are worked out from the
    // new state.
    if (auto* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->RefreshNotify();
    HomeUI::ActiveModelMainIfPresent(true);
    Hide();
}

void DailyLoginDialog::AnimShow() {
    if (!_promoParent) return;
    // The start position is set before the tween, so a repeated call slides in from the same
    // place. With the values from BuildDailyLoginDialog that is -960 to 0 in 0.65 s.
    _promoParent->SetAnchoredPosition({0, originY});
    platform::Tweens::AnchorPosY(*_promoParent, targetY, timeMove).SetEase(easeMove).SetIgnoreTimeScale();
}
