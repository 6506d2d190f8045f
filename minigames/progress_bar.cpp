/*
 * Runs a level's countdown and keeps its text, fill and stars in step. InitProcess loads the time
 * and schedules the start; after the delay, Update waits for the first press and then counts down
 * to 0. EndProces stops the clock but leaves currentTime as it is, so GetStarLevel still gives the
 * result afterwards.
 */
#include "minigames/progress_bar.h"

#include <algorithm>

#include "framework/ui/ui_factory.h"
#include "framework/utils/time_utils.h"
#include "minigames/star_bar_rule.h"
#include "platform/input/input.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

// Counts only a press that begins in this frame; a finger already held down does not start the
// clock.
bool PointerWentDown() {
    if (platform::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < platform::Input::TouchCount(); ++i) {
        if (platform::Input::GetTouch(i).phase == platform::TouchPhase::Began) return true;
    }
    return false;
}

}  // namespace

void ProgressBar::Awake() {
    if (!animShow) animShow = gameObject().GetComponent<platform::Timeline>();
    // Keeps the resting place that ShowAnim moves back to, so it has to be read before anything
    // shifts the bar.
    shownPosition_ = transform().LocalPosition();
}

void ProgressBar::Update() {
    if (!onStart) return;
    if (onTouch) {
        currentTime = std::max(0.0f, currentTime - platform::Time::DeltaTime());
        UpdateText();
        UpdateFill();
    } else if (PointerWentDown()) {
        // This frame only arms the clock; time is taken off from the next Update on.
        onTouch = true;
    }
}

void ProgressBar::InitProcess(int32_t time, float delayStart) {
    currentTime = totalTime = static_cast<float>(time);
    onStart = false;
    onTouch = false;
    // Marks the delayed start with its level. If one call gets 5 and the next gets 6 before the
    // first delay ends, the older callback sees 6 and does nothing.
    const uint64_t level = ++generation_;
    UpdateText();
    // Must come before UpdateFill: it lights the stars and records them as shown, and UpdateFill
    // then puts out those the ratio does not reach.
    SetupMileStone();
    UpdateFill();
    platform::Ref<ProgressBar> self(this);
    Tolm::Utils::TimeUtils::Schedule(this, delayStart, [self, level] {
        if (self && self->generation_ == level) self->onStart = true;
    });
}

void ProgressBar::ShowAnim() {
    // Ends any running tweens first, so that two animations do not pull at the same transform.
    platform::Tweens::Kill(&transform());
    platform::Tweens::LocalMove(transform(), shownPosition_, kShowSeconds).SetEase(platform::Ease::OutBack);
    platform::Tweens::Scale(transform(), 1.0f, kShowSeconds).SetEase(platform::Ease::OutBack);
    if (animShow) animShow->Play();
}

void ProgressBar::EndProces() {
    onStart = false;
    // Cancels a start still waiting for its delay, which would otherwise set onStart again after
    // the end.
    ++generation_;
}

int32_t ProgressBar::GetStarLevel() const { return StarBarRule::StarCount(currentTime, totalTime, mileStonePercent); }

std::string ProgressBar::FormatTime(int32_t totalSeconds) { return StarBarRule::FormatTime(totalSeconds); }

void ProgressBar::UpdateText() {
    // The cast drops the fraction, so 9.7 seconds left reads as 9 and the last second as 0.
    if (textTime) textTime->SetText(FormatTime(static_cast<int32_t>(currentTime)));
}

void ProgressBar::UpdateFill() {
    const float ratio = StarBarRule::Fill(currentTime, totalTime);
    if (fill) Tolm::Ui::ProgressBarView{.fill = fill.Get()}.SetValue(ratio);
    starShown_.resize(starActive.size(), false);
    for (size_t i = 0; i < starActive.size() && i < mileStonePercent.size(); ++i) {
        const bool shown = ratio >= mileStonePercent[i];
        // SetActive runs only on a change. A star with milestone 0.5 stays lit at a ratio of
        // exactly 0.5 and goes out just below it.
        if (!starActive[i] || starShown_[i] == shown) continue;
        starShown_[i] = shown;
        starActive[i]->gameObject().SetActive(shown);
    }
}

void ProgressBar::SetupMileStone() {
    // These flags must agree with the SetActive(true) calls below, or UpdateFill would skip a star
    // that needs switching.
    starShown_.assign(starActive.size(), true);
    for (size_t i = 0; i < mileStonePercent.size(); ++i) {
        // The two lists may be shorter than the percentages, so each is checked on its own. At 0.5
        // with maxPosMileStone 400 the marker sits at x = 200.
        if (i < milestone.size() && milestone[i])
            milestone[i]->transform().SetLocalPosition({mileStonePercent[i] * maxPosMileStone, 0.0f, 0.0f});
        if (i < starActive.size() && starActive[i]) starActive[i]->gameObject().SetActive(true);
    }
}

void ProgressBar::RemapReferences(const platform::CloneMap& map) {
    map.Remap(textTime);
    for (auto& m : milestone) map.Remap(m);
    for (auto& s : starActive) map.Remap(s);
    map.Remap(fill);
    map.Remap(animShow);
}
