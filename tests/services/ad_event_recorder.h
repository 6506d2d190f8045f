/*
 * Turns raised ad events into a flat list of text that a test can compare. The constructor
 * attaches the handlers, which append a line whenever one of their events is raised; Take then
 * hands over one stretch of lines and starts the next empty. The handlers hold the recorder's
 * address, so it must exist before the events of interest and stay in place for as long as they
 * can be raised.
 */
#pragma once
// AdEventRecorder: subscribes to the ad life-cycle events of every format and writes each raise
// as a short line ("inter:load", "reward:completed:ShowOk:earned", "banner:display:home"), so a
// test compares the order of events with one list. Subscriptions end with the engine.

#include <string>
#include <vector>

#include "services/ads/ads_manager_callbacks.h"

class AdEventRecorder {
public:
    AdEventRecorder() {
        Subscribe<AdsManagerCallbacks::OpenAd>("open");
        Subscribe<AdsManagerCallbacks::Interstitial>("inter");
        Subscribe<AdsManagerCallbacks::Banner>("banner");
        using Vexlo::Data::AdData;
        using Vexlo::Data::AdShowStatus;
        // Rewarded is wired by hand because its completion event has a third argument, earned,
        // which the two-argument handler in Subscribe cannot take. The events it has in common
        // with the others still go through SubscribeCommon.
        AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Subscribe(
            [this](const AdData&, AdShowStatus status, bool earned) {
                lines.push_back(std::string("reward:completed:") + std::string(Vexlo::Data::ToString(status)) +
                                (earned ? ":earned" : ":not-earned"));
            });
        SubscribeCommon<AdsManagerCallbacks::Rewarded>("reward");
        AdsManagerCallbacks::Rewarded::OnDisplayFailedEvent.Subscribe(
            [this](const AdData&, const std::string& message) { lines.push_back("reward:display-failed:" + message); });
    }

    // The lines since the last Take, and forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // The swap leaves lines empty in one step. loadSeconds is not touched and keeps growing
        // across calls.
        taken.swap(lines);
        return taken;
    }

    std::vector<std::string> lines;
    std::vector<float> loadSeconds;  // of every loaded and load-failed event, in order

private:
    // Each handler captures name by value, since the parameter refers to a temporary string that
    // is gone when the constructor ends.
    template <class Holder>
    void Subscribe(const std::string& name) {
        using Vexlo::Data::AdData;
        using Vexlo::Data::AdShowStatus;
        SubscribeCommon<Holder>(name);
        Holder::OnDisplayCompletedEvent.Subscribe([this, name](const AdData&, AdShowStatus status) {
            lines.push_back(name + ":completed:" + std::string(Vexlo::Data::ToString(status)));
        });
        // Compiled only for a holder that has this event; for another, the branch is dropped and
        // the rest still builds.
        if constexpr (requires { Holder::OnDisplayFailedEvent; }) {
            Holder::OnDisplayFailedEvent.Subscribe(
                [this, name](const AdData&, const std::string& message) { lines.push_back(name + ":display-failed:" + message); });
        }
    }
    template <class Holder>
    void SubscribeCommon(const std::string& name) {
        using Vexlo::Data::AdData;
        using Vexlo::Data::AdPaid;
        Holder::OnLoadEvent.Subscribe([this, name](const AdData&) { lines.push_back(name + ":load"); });
        // A load result adds to both lists at once. An interstitial loaded after 2 seconds gives
        // "inter:loaded" in lines and 2 in loadSeconds.
        Holder::OnLoadedEvent.Subscribe([this, name](const AdData&, float seconds) {
            lines.push_back(name + ":loaded");
            loadSeconds.push_back(seconds);
        });
        Holder::OnLoadedFailedEvent.Subscribe([this, name](const AdData&, float seconds, const std::string& message) {
            lines.push_back(name + ":load-failed:" + message);
            loadSeconds.push_back(seconds);
        });
        Holder::OnDisplayEvent.Subscribe(
            [this, name](const AdData& data) { lines.push_back(name + ":display:" + data.Placement); });
        Holder::OnDisplayedEvent.Subscribe([this, name](const AdData&) { lines.push_back(name + ":displayed"); });
        Holder::OnClickedEvent.Subscribe([this, name](const AdData&) { lines.push_back(name + ":clicked"); });
        Holder::OnPaidEvent.Subscribe([this, name](const AdData&, const AdPaid&) { lines.push_back(name + ":paid"); });
        Holder::OnClosedEvent.Subscribe([this, name](const AdData&) { lines.push_back(name + ":closed"); });
    }
};
