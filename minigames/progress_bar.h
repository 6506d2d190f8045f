// ProgressBar: the in-game screen's countdown bar with star milestones. It only measures: it never
// ends a game; when the level ends, its star count decides the reward.
//
//   bar->InitProcess(60, 1.5f);   // 60 s, counting allowed 1.5 s of game time from now
//   ...                           // the first touch after that starts the countdown (next frame)
//   int stars = bar->GetStarLevel();
//   bar->EndProces();             // stopped for good: a start still scheduled will not restart it
//
// Every frame while counting is allowed (onStart): once the player has touched the screen
// (onTouch) the remaining time falls by the frame time down to 0 and the text and the fill follow;
// before that, a pointer going down (the mouse's left button or a finger) sets onTouch. Touches
// before the start delay has passed are ignored, and a player who never touches keeps every star.
//
// Star i shows while current / total >= mileStonePercent[i]; markers stand at
// mileStonePercent[i] x maxPosMileStone along the bar. The template wires the references; the
// arrays run parallel to mileStonePercent (a missing entry is skipped). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/timeline.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class ProgressBar : public platform::Component {
public:
    // Seconds of the show animation's move and growth.
    static constexpr float kShowSeconds = 0.35f;

    // ---- template references and editor data ----
    platform::Ref<platform::ui::Text> textTime;
    std::vector<float> mileStonePercent{0.2f, 0.5f, 0.8f};  // ascending; one star each
    std::vector<platform::Ref<platform::GameObject>> milestone;
    std::vector<platform::Ref<platform::ui::Image>> starActive;
    float maxPosMileStone = 600.0f;
    // The filled part of the bar: its right anchor follows current / total (hidden at 0).
    platform::Ref<platform::ui::RectTransform> fill;
    // Played with the show animation when set.
    platform::Ref<platform::Timeline> animShow;

    // ---- state ----
    float currentTime = 0.0f;
    float totalTime = 0.0f;
    bool onStart = false;
    bool onTouch = false;

    ProgressBar() = default;
    ProgressBar(const ProgressBar& other) = default;

    // Takes animShow from the bar's own object when unset; remembers where the bar shows.
    void Awake() override;
    void Update() override;

    // A new level of `totalTime` seconds: full time, text, fill and markers refreshed, no touch;
    // counting is allowed `delayStart` seconds of game time later.
    void InitProcess(int32_t totalTime, float delayStart);
    // The bar moves back to where it shows and grows to full size; animShow plays.
    void ShowAnim();
    // Stops counting for this level.
    void EndProces();
    int32_t GetStarLevel() const;
    void UpdateText();
    void UpdateFill();
    void SetupMileStone();
    static std::string FormatTime(int32_t totalSeconds);

    void RemapReferences(const platform::CloneMap& map) override;

private:
    // Counts every InitProcess and EndProces: a scheduled start of an older level is dropped.
    uint64_t generation_ = 0;
    platform::Vector3 shownPosition_;
    std::vector<bool> starShown_;
};
