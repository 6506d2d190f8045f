/*
 * Keeps a list of named clip states; each Update advances the enabled ones and then writes their
 * poses to the object. Play enables one state and disables the others, and Update disables a state
 * that reaches its end without looping. State returns a pointer into the vector, so adding another
 * state can invalidate it.
 */
#include "platform/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (AnimationState* existing = State(name)) {
        // Only the clip is swapped: the state's time, speed and enabled flag stay as they were.
        existing->clip = std::move(clip);
        return;
    }
    AnimationState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    states_.push_back(std::move(state));
}

AnimationState* Animation::State(const std::string& name) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

bool Animation::Play(const std::string& name) {
    AnimationState* state = State(name);
    if (!state) {
        Log::Warning("Animation on '" + Name() + "': no state named '" + name + "' to play");
        return false;
    }
    for (AnimationState& other : states_) {
        if (&other != state) other.enabled = false;
    }
    // A state that is already playing keeps its time, so repeated calls do not restart it.
    if (!state->enabled) state->time = 0;
    state->enabled = true;
    return true;
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name && s.enabled; });
}

void Animation::Stop() {
    for (AnimationState& state : states_) {
        state.enabled = false;
        state.time = 0;
    }
}

void Animation::Sample() {
    for (const AnimationState& state : states_) {
        if (state.enabled && state.clip) state.clip->SampleAnimation(gameObject(), state.time);
    }
}

void Animation::Update() {
    const float dt = Time::DeltaTime();
    for (AnimationState& state : states_) {
        if (!state.enabled) continue;
        state.time += dt * state.speed;
        const float length = state.length();
        if (state.clip && state.clip->loop && length > 0) {
            state.time = std::fmod(state.time, length);
            // fmod keeps the sign of the time: with length 2, a time of -0.5 stays -0.5 and
            // becomes 1.5 here.
            if (state.time < 0) state.time += length;
        } else if (state.time >= length) {
            state.time = length;
            // The end pose is written now because Sample skips the state once it is disabled.
            if (state.clip) state.clip->SampleAnimation(gameObject(), state.time);
            state.enabled = false;
        }
    }
    Sample();
}

}  // namespace platform
