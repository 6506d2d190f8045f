/*
 * Bakes the whole clip list inside one call: each state is played, stepped through time and
 * sampled on the spot, and its skinned vertices go through a ClipBake whose result is appended to
 * baked_. Nothing yields between samples, so the full cost falls in the frame that runs Start.
 */
#include "framework/bakers/animation_texture_baker.h"

#include <stdexcept>

#include "framework/bakers/internal/clip_bake.h"
#include "platform/anim/animation.h"
#include "platform/game_object.h"

void AnimationTextureBaker::Start() {
    auto* animation = GetComponent<platform::Animation>();
    if (!animation) throw std::logic_error("AnimationTextureBaker on '" + Name() + "' has no animation component");
    const platform::render::SkinnedMeshRenderer& skin = Skin();
    CheckProgram();
    const int vertexCount = skin.sharedMesh->VertexCount();
    std::vector<std::string> names;
    for (const platform::AnimationState& state : animation->States()) names.push_back(state.name);
    for (const std::string& name : names) {
        animation->Play(name);
        platform::AnimationState& state = *animation->State(name);
        const float length = state.length();
        const int frames = bakers::internal::FrameCount(length);
        if (!HasFrames(name, frames)) continue;
        // A state of length 1 gives 32 frames and a dt of 0.03125, so the last sample is at
        // 0.96875 and the end itself is not sampled.
        const float dt = length / static_cast<float>(frames);
        bakers::internal::ClipBake bake(Name(), name, vertexCount, frames, "tangentTex");
        float time = 0;
        for (int i = 0; i < frames; ++i) {
            state.time = time;
            animation->Sample();
            bake.AddFrame(skin, work_);
            time += dt;  // accumulated, frame after frame
        }
        baked_.push_back(bake.Finish(*infoTexGen));
    }
}
