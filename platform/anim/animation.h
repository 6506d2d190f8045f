#pragma once
// Animation: the clip-list player: named states, one per clip, in the order added; one state
// plays at a time from Play, advancing by the frame's scaled time times its speed and posing the
// object's transforms from its clip (AnimationClip::SampleAnimation) at the end of each Update. A
// looping clip wraps; another stops at its end, posed there. Tools set a state's time and call
// Sample to pose the object at once.
//
//     auto* animation = character->AddComponent<Animation>();
//     animation->AddClip(walk, "walk");
//     animation->Play("walk");
//     animation->State("walk")->time = 0.25f;
//     animation->Sample();

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/component.h"

namespace platform {

struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;  // seconds into the clip
    float speed = 1;
    bool enabled = false;  // playing

    float length() const { return clip ? clip->length : 0.f; }
};

class Animation : public Component {
public:
    // Adds a state named `name` for the clip (a state of that name takes the new clip instead).
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    const std::vector<AnimationState>& States() const { return states_; }
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* State(const std::string& name);

    // Plays the state alone, from its start when it was not playing. False (with a warning) for an
    // unknown name.
    bool Play(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    void Stop();

    // Poses the object from every playing state at its time.
    void Sample();
    void Update() override;

private:
    std::vector<AnimationState> states_;
};

}  // namespace platform
