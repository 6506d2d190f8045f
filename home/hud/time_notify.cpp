/*
 * Runs a countdown badge whose target time and loop count are kept in the preferences. InitNotify
 * loads or renews the target and starts the count; Update then ticks it down in memory and, at
 * zero, calls OnDoneNotify, stores the next target and switches what the badge shows.
 * RefreshNotify sets the seconds from the clock again and leaves an elapsed countdown for the next
 * tick to finish. DoneNotify answers for a kind from the stored target alone.
 */
#include "home/hud/time_notify.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "platform/time_span.h"

namespace {
// The platform's general local date-and-time form, as the badges have always stored it.
constexpr std::string_view kStoredFormat = "G";
}  // namespace

std::string TimeNotify::TargetKey(ENotifyType type) { return "notify_" + std::string(ToString(type)); }
std::string TimeNotify::LoopKey(ENotifyType type) { return "loop_notify_" + std::string(ToString(type)); }

platform::DateTime TimeNotify::Now() { return platform::Engine::Current().Clock().LocalNow(); }

std::optional<platform::DateTime> TimeNotify::StoredTarget(ENotifyType type, bool* missing) {
    const std::string key = TargetKey(type);
    // Tells a kind never stored from one whose text does not parse: both return empty, but IsDue
    // treats them differently.
    if (missing) *missing = !platform::Prefs::HasKey(key);
    if (!platform::Prefs::HasKey(key)) return std::nullopt;
    return platform::DateTime::Parse(platform::Prefs::GetString(key), platform::DateTimeKind::Local);
}

std::optional<platform::DateTime> TimeNotify::TrustedTarget(ENotifyType type, int periodSeconds, bool* missing) {
    const std::optional<platform::DateTime> target = StoredTarget(type, missing);
    // A period of 0 or less turns the limit below off.
    if (!target || periodSeconds <= 0) return target;
    // A target further away than one countdown was stored under a clock set ahead: one countdown
    // from now, stored so that it runs down from here.
    const platform::DateTime latest = Now() + platform::TimeSpan::FromSeconds(std::max(periodSeconds, 0));
    if (*target <= latest) return target;
    platform::Prefs::SetString(TargetKey(type), latest.ToString(kStoredFormat));
    return latest;
}

platform::DateTime TimeNotify::TargetTime() const { return TrustedTarget(eNotify, TrustedSeconds()).value_or(Now()); }

void TimeNotify::SetTargetTime(platform::DateTime target) {
    platform::Prefs::SetString(TargetKey(eNotify), target.ToString(kStoredFormat));
}

int TimeNotify::LoopCount() const { return platform::Prefs::GetInt(LoopKey(eNotify), -1); }
void TimeNotify::SetLoopCount(int count) { platform::Prefs::SetInt(LoopKey(eNotify), count); }

int TimeNotify::WholeSecondsUntil(platform::DateTime target) const {
    const double seconds = (target - Now()).TotalSeconds();
    // Truncated towards zero, and kept inside int for targets far away.
    return static_cast<int>(std::clamp(seconds, -2.0e9, 2.0e9));
}

void TimeNotify::InitNotify() {
    // -1 means no count is stored yet. The extra one is spent when the first target is set: a
    // _loopType of 3 stores 4, and SetTargetTime takes it to 3.
    if (_loopType > 0 && LoopCount() == -1) SetLoopCount(_loopType + 1);
    // One reading of the clock: a missing target means "now", and must count as due.
    const platform::DateTime now = Now();
    if (TrustedTarget(eNotify, TrustedSeconds()).value_or(now) <= now) {
        _remainingSeconds = 0;
        SetTargetTime();
    }
    // Read again because SetTargetTime may have stored a new target; with no loops left the old
    // one stays, and its negative difference becomes 0.
    _remainingSeconds = std::max(WholeSecondsUntil(TargetTime()), 0);
    finishDue_ = false;
    UpdateNotify();
    UpdateCountdownText();
    isCounting = true;
}

// Without loops the count is held at 1, so a new target is stored on every call. With loops one is
// spent per call, and at 0 the old target stays. _hour is used as seconds.
void TimeNotify::SetTargetTime() {
    if (_loopType <= 0) {
        SetLoopCount(1);
    } else if (LoopCount() > 0) {
        SetLoopCount(std::max(LoopCount() - 1, 0));
    }
    if (LoopCount() > 0) SetTargetTime(Now() + platform::TimeSpan::FromSeconds(_hour));
}

// Returns true on the call that ends the countdown, then false while the seconds stay at 0, so
// Update finishes it once.
bool TimeNotify::TickCountdown() {
    if (finishDue_ && isCounting) {
        // It ran out while the badge was hidden (or between two readings): it finishes now, once.
        finishDue_ = false;
        _remainingSeconds = 0;
        UpdateCountdownText();
        return true;
    }
    if (_remainingSeconds <= 0 || !isCounting) return false;
    timer -= platform::Time::DeltaTime();
    // One call takes off at most one second, however long the frame; RefreshNotify makes up the
    // difference from the clock.
    if (timer <= 0) {
        timer = 1;
        --_remainingSeconds;
        UpdateCountdownText();
    }
    return _remainingSeconds <= 0;
}

void TimeNotify::Update() {
    if (!TickCountdown()) return;
    OnDoneNotify();
    SetTargetTime();
    UpdateNotify();
}

void TimeNotify::UpdateNotify() {
    // With the loops used up the whole badge is switched off instead of showing notifyObject.
    if (_loopType > 0 && _remainingSeconds <= 0 && LoopCount() <= 0) {
        isDoneNotify = true;
        gameObject().SetActive(false);
        return;
    }
    if (countdownText) countdownText->gameObject().SetActive(_remainingSeconds > 0);
    if (notifyObject) notifyObject->SetActive(_remainingSeconds <= 0);
}

void TimeNotify::RefreshNotify() {
    const int left = WholeSecondsUntil(TargetTime());
    // Raised only on the step from counting to elapsed; without it the seconds would drop to 0 and
    // TickCountdown would not report the end.
    if (_remainingSeconds > 0 && left <= 0) finishDue_ = true;
    _remainingSeconds = std::max(left, 0);
}

// Makes the stored target due at once; the count in memory follows at the next RefreshNotify.
void TimeNotify::RefreshTargetTime() { SetTargetTime(Now()); }

void TimeNotify::UpdateCountdownText() {
    if (countdownText) countdownText->SetText(SecondsToHours(_remainingSeconds));
}

std::string TimeNotify::SecondsToHours(int seconds) {
    const int total = std::max(seconds, 0);
    // 93784 seconds give 01:02:03:04, with days in front; 3661 give 01:01:01.
    const int days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, secs = total % 60;
    char text[32];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", days, hours, minutes, secs);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
    }
    return text;
}

bool TimeNotify::DoneNotify(ENotifyType type) {
    bool missing = false;
    const std::optional<platform::DateTime> target = StoredTarget(type, &missing);
    return IsDue(target, missing);
}

// Unlike the overload without a period, this one may store a nearer target while answering.
bool TimeNotify::DoneNotify(ENotifyType type, int periodSeconds) {
    bool missing = false;
    const std::optional<platform::DateTime> target = TrustedTarget(type, periodSeconds, &missing);
    return IsDue(target, missing);
}

// A kind never stored is due, an unreadable target is not. Less than one second left counts as
// due, just as 0.9 s truncates to 0 in WholeSecondsUntil.
bool TimeNotify::IsDue(std::optional<platform::DateTime> target, bool missing) {
    if (missing) return true;
    if (!target) return false;
    return (*target - Now()).TotalSeconds() < 1.0;
}
