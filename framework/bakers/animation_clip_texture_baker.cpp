/*
 * Poses the object at evenly spaced times of each clip, records the skinned mesh at each one and
 * stores the finished result in baked_. Set-up is checked before the first clip, so a fault leaves
 * the object and the earlier results untouched.
 */
#include "framework/bakers/animation_clip_texture_baker.h"

#include "framework/bakers/internal/clip_bake.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/game_object.h"

void AnimationClipTextureBaker::Bake() {
    const platform::render::SkinnedMeshRenderer& skin = Skin();
    CheckProgram();
    const int vertexCount = skin.sharedMesh->VertexCount();
    for (const auto& clip : clips) {
        if (!clip) continue;
        const int frames = bakers::internal::FrameCount(clip->length);
        if (!HasFrames(clip->name, frames)) continue;
        // The end of the clip is not sampled: 1 second in 20 frames gives steps of 0.05, the last
        // at 0.95.
        const float dt = clip->length / static_cast<float>(frames);
        bakers::internal::ClipBake bake(Name(), clip->name, vertexCount, frames, "tanTex");
        for (int i = 0; i < frames; ++i) {
            // The pose must be set before AddFrame skins it.
            clip->SampleAnimation(gameObject(), dt * static_cast<float>(i));
            bake.AddFrame(skin, work_);
        }
        // Results are appended, so a second Bake adds to the first.
        baked_.push_back(bake.Finish(*infoTexGen));
    }
}

void AnimationClipTextureBaker::Reset() {
    if (auto* animation = GetComponent<platform::Animation>()) {
        clips.clear();
        for (const platform::AnimationState& state : animation->States()) clips.push_back(state.clip);
    } else if (auto* animator = GetComponent<platform::Animator>()) {
        // With neither component present the list stays as it was.
        clips = animator->AnimationClips();
    }
}
