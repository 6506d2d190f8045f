// TimeNotify: a countdown badge. It counts down to a target time kept in stored settings, shows
// the time left while it runs and a badge dot once it is up; every badge kind keeps its target and
// its remaining repeats, so a countdown goes on across starts.
//
//   auto* badge = button->AddComponent<TimeNotify>();
//   badge->eNotify = ENotifyType::GiftBox;
//   badge->_hour = 3600;          // one countdown lasts this many seconds (the name is historic)
//   badge->_loopType = 2;         // <= 0: repeat for ever; k > 0: k countdowns, then retire
//   badge->countdownText = text;  badge->notifyObject = dot;
//   badge->InitNotify();          // its owner calls this when the dialog or button starts
//
// Stored: "notify_" + kind name = the target as local "G" text (missing or unreadable = now);
// "loop_notify_" + kind name = repeats left (-1 = never started). The countdown steps on game time,
// one whole second at a time; a target that passed while the game was closed is treated as finished
// by the next InitNotify, and one that passed while the badge was hidden finishes on the first
// frame after RefreshNotify reads it. The time left is never negative, and a stored target later
// than one countdown (TrustedSeconds, `_hour` by default) from now (written under a clock set
// ahead) counts as one countdown from now. Subclasses replace the per-frame step and the virtual hooks.
#pragma once

#include <optional>
#include <string>

#include "home/hud/e_notify_type.h"
#include "platform/component.h"
#include "platform/date_time.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class TimeNotify : public platform::Component {
public:
    // ---- scene data ----
    ENotifyType eNotify = ENotifyType::Spin;
    // Seconds of one countdown.
    int _hour = 24;
    int _loopType = -1;
    platform::Ref<platform::ui::Text> countdownText;  // optional
    platform::Ref<platform::GameObject> notifyObject;  // optional badge dot

    // ---- state ----
    int _remainingSeconds = 0;
    bool isDoneNotify = false;
    bool isCounting = false;
    float timer = 1;

    // Starts the countdown from the stored target (consuming a repeat when it is due).
    virtual void InitNotify();
    // Makes the countdown due at once.
    virtual void RefreshTargetTime();
    virtual void UpdateCountdownText();
    // The furthest ahead of now a stored target is trusted: one countdown (`_hour`); a kind whose
    // badges count different lengths names the feature's own period.
    virtual int TrustedSeconds() const { return _hour; }
    // Runs when a countdown reaches 0; nothing in the base.
    virtual void OnDoneNotify() {}
    // Reads the time left from the stored target (0 or more); a running countdown whose target
    // has passed finishes on the next frame.
    virtual void RefreshNotify();

    void Update() override;

    platform::DateTime TargetTime() const;
    void SetTargetTime(platform::DateTime target);
    int LoopCount() const;
    void SetLoopCount(int count);
    bool IsDoneNotify() const { return isDoneNotify; }

    // Consumes one repeat and, while repeats remain, sets the next target `_hour` seconds from now.
    void SetTargetTime();
    // Shows the text while time is left and the dot once it is up, or retires the badge.
    void UpdateNotify();

    // "DD:HH:MM:SS" when the value has whole days, else "HH:MM:SS".
    static std::string SecondsToHours(int seconds);
    // Whether the stored target of `type` is due (true when never stored; false when unreadable).
    static bool DoneNotify(ENotifyType type);
    // The same, a target later than `periodSeconds` from now counting as that far from now.
    static bool DoneNotify(ENotifyType type, int periodSeconds);

    static std::string TargetKey(ENotifyType type);
    static std::string LoopKey(ENotifyType type);

protected:
    // The stored target, or nothing when it is missing or cannot be read.
    static std::optional<platform::DateTime> StoredTarget(ENotifyType type, bool* missing = nullptr);
    // The stored target, one later than `periodSeconds` (> 0) from now brought back (and stored) there.
    static std::optional<platform::DateTime> TrustedTarget(ENotifyType type, int periodSeconds, bool* missing = nullptr);
    static bool IsDue(std::optional<platform::DateTime> target, bool missing);
    static platform::DateTime Now();
    int WholeSecondsUntil(platform::DateTime target) const;
    // One frame of the running countdown (the text follows each whole second): true on a frame
    // on which it has run out.
    bool TickCountdown();

private:
    bool finishDue_ = false;  // a running countdown was read as run out: finish on the next tick
};
