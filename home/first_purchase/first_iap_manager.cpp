/*
 * Keeps the track's progress in stored values and works it out on demand: no timer runs here, so a
 * day that has passed counts only once RefreshCollectState is called. OnBuyFirstIAP opens the
 * track with an allowance of one, RefreshCollectState turns elapsed days into more, and
 * CollectFirstIAPItem moves one from the allowance to the collected count. The cooldown calls
 * leave that progress alone and pass straight to ShowCooldown.
 */
#include "home/first_purchase/first_iap_manager.h"

#include <algorithm>

#include "framework/save/stored_int.h"
#include "home/promo/show_cooldown.h"
#include "platform/calendar.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace {

using platform::Prefs;

const platform::Clock& Clock() { return platform::Engine::Current().Clock(); }

}  // namespace

bool FirstIAPManager::IsBuyFirstIAP() { return Prefs::GetInt(kKeyBought, 0) == 1; }
void FirstIAPManager::SetIsBuyFirstIAP(bool value) { Prefs::SetInt(kKeyBought, value ? 1 : 0); }
int FirstIAPManager::CollectNumber() { return Tolm::Save::GetIntInRange(kKeyAllowance, 0, 0, kRewardCount); }
void FirstIAPManager::SetCollectNumber(int value) { Prefs::SetInt(kKeyAllowance, std::clamp(value, 0, kRewardCount)); }
int FirstIAPManager::GetCollectedItemCount() { return Tolm::Save::GetIntInRange(kKeyCollected, 0, 0, kRewardCount); }

void FirstIAPManager::OnBuyFirstIAP() {
    // A repeat call must stop here: going on would set the allowance back to 1 and lose days
    // already added up.
    if (IsBuyFirstIAP()) return;
    SetIsBuyFirstIAP(true);
    SetCollectNumber(1);
    // Storing today keeps the purchase day from adding a second reward, since a refresh on the
    // same day finds 0 days passed.
    Prefs::SetString(kKeyLastDay, GetTodayKey());
    Prefs::Save();
}

void FirstIAPManager::RefreshCollectState() {
    if (!IsBuyFirstIAP() || GetCollectedItemCount() >= kRewardCount) return;
    const std::string today = GetTodayKey();
    int allowance = CollectNumber();
    const std::string last = Prefs::GetString(kKeyLastDay, "");
    if (last.empty()) {
        // With no stored day there is no gap to measure, so the allowance is raised to at least
        // one and today becomes the starting day.
        allowance = std::max(allowance, 1);
    } else {
        const platform::DateTime todayDate = Clock().Today();
        // A text that is not a day counts as today: no days are gained from it.
        const platform::DateTime lastDate = platform::DateTime::ParseExact(last, "yyyyMMdd").value_or(todayDate);
        const int days = platform::calendar::DaysBetween(lastDate, todayDate);
        if (days < 0) {
            // The clock went back: the day counts as today, so the next local midnight adds a day.
            Prefs::SetString(kKeyLastDay, today);
            Prefs::Save();
        }
        // This also ends the backward case above. On the same day nothing is written, so repeated
        // calls add nothing.
        if (days < 1) return;
        // With 1 collected, 0 allowed and 5 days passed this gives min(0 + 5, 3 - 1) = 2.
        allowance = std::min(allowance + days, kRewardCount - GetCollectedItemCount());
    }
    SetCollectNumber(allowance);
    Prefs::SetString(kKeyLastDay, today);
    Prefs::Save();
}

bool FirstIAPManager::CanCollect() {
    RefreshCollectState();
    return IsBuyFirstIAP() && GetCollectedItemCount() < kRewardCount && CollectNumber() > 0;
}

void FirstIAPManager::CollectFirstIAPItem() {
    RefreshCollectState();
    if (!CanCollect()) return;
    // One reward moves between the two counts, so 1 collected and 2 allowed become 2 and 1 and the
    // sum stays within three.
    Tolm::Save::AddIntInRange(kKeyCollected, 1, 0, 0, kRewardCount);
    SetCollectNumber(std::max(CollectNumber() - 1, 0));
    Prefs::Save();
}

std::string FirstIAPManager::GetTodayKey() { return Clock().LocalNow().ToString("yyyyMMdd"); }

double FirstIAPManager::GetTimeRemainingToNextDay() { return platform::calendar::UntilNextMidnight(Clock()).TotalSeconds(); }

void FirstIAPManager::ResetData() {
    for (const char* key : {kKeyBought, kKeyLastDay, kKeyCollected, kKeyAllowance, kKeyShowDialog}) Prefs::DeleteKey(key);
    Prefs::Save();
}

// The offer popups' cooldowns are the promotion chain's (same stored tick text, same clock rule).
std::optional<platform::DateTime> FirstIAPManager::TryGetLastShowTime(std::string_view key) {
    return ShowCooldown::LastShow(key);
}

bool FirstIAPManager::CanShowAfterCooldown(std::string_view key, double minutes) {
    return ShowCooldown::CanShowAfterCooldown(key, minutes);
}

double FirstIAPManager::GetRemainingCooldownSeconds(std::string_view key, double minutes) {
    return ShowCooldown::RemainingSeconds(key, minutes);
}

void FirstIAPManager::MarkShowTimeInternal(std::string_view key) { ShowCooldown::MarkShowTime(key); }
