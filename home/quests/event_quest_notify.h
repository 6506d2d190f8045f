// EventQuestNotify: the hub's badge of a quest event. It counts down to the event's next set (the
// stored target of its badge kind, shared with the board's own countdown) and lights its dot while
// something can be claimed: every quest of the set claimed with the final reward still waiting,
// or a finished quest not yet claimed. When the countdown ends it asks the board, when one was
// made, for the next set (the board moves the stored target), else starts it itself; it never
// makes or shows the board. Then it reads the new target. DailyQuestNotify and
// NoelQuestNotify name the event.
#pragma once

#include <string_view>

#include "home/hud/time_notify.h"

class EventQuestDialog;
class SO_DailyQuest;

class EventQuestNotify : public TimeNotify {
public:
    void InitNotify() override;
    void RefreshNotify() override;
    void OnDoneNotify() override;
    void Update() override;

    // Whether the event has a claim waiting (false without a quest table).
    bool HasClaimWaiting() const;

protected:
    virtual std::string_view EventName() const = 0;
    virtual const SO_DailyQuest* Asset() const = 0;
    // The event's board when one was made, else null (looked up, never made).
    virtual EventQuestDialog* Board() const = 0;

private:
    void ShowClaimDot();
};

class DailyQuestNotify final : public EventQuestNotify {
public:
    static constexpr int kSetSeconds = 24 * 3600;  // one daily set

protected:
    std::string_view EventName() const override;
    const SO_DailyQuest* Asset() const override;
    EventQuestDialog* Board() const override;
};

class NoelQuestNotify final : public EventQuestNotify {
public:
    static constexpr int kSetSeconds = 7 * 24 * 3600;  // one seasonal set

protected:
    std::string_view EventName() const override;
    const SO_DailyQuest* Asset() const override;
    EventQuestDialog* Board() const override;
};
