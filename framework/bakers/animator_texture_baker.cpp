/*
 * Spreads the baking over rendered frames. Start only launches the routine, which sets a pose,
 * yields so that the animator can apply it, and then records the skinned mesh through a ClipBake.
 * A routine that stops early leaves finished_ false, while baked_ keeps the clips already
 * completed.
 */
#include "framework/bakers/animator_texture_baker.h"

#include <stdexcept>

#include "framework/bakers/internal/clip_bake.h"
#include "platform/anim/animator.h"
#include "platform/game_object.h"
#include "platform/log.h"

void AnimatorTextureBaker::Start() { StartRoutine(Bake()); }

platform::Routine AnimatorTextureBaker::Bake() {
    // Held as Refs, not raw pointers, because the routine resumes in later frames and gone() tests
    // them again there.
    platform::Ref<platform::Animator> animator = GetComponent<platform::Animator>();
    if (!animator) throw std::logic_error("AnimatorTextureBaker on '" + Name() + "' has no animator");
    platform::Ref<platform::render::SkinnedMeshRenderer> skin = &Skin();
    CheckProgram();
    const int vertexCount = skin->sharedMesh->VertexCount();
    const auto clips = animator->AnimationClips();
    // With speed 0 the sampled time comes from the value passed to Play and not from how long a
    // rendered frame takes.
    animator->SetSpeed(0);
    // Between frames the animator or the mesh may go away with their objects.
    const auto gone = [&] {
        if (animator && skin) return false;
        platform::Log::Error("AnimatorTextureBaker on '" + Name() + "': the animator or the skinned mesh went away; baking stops");
        return true;
    };
    for (const auto& clip : clips) {
        const int frames = bakers::internal::FrameCount(clip->length);
        if (!HasFrames(clip->name, frames)) continue;
        bakers::internal::ClipBake bake(Name(), clip->name, vertexCount, frames, "tangentTex");
        animator->Play(clip->name);
        co_yield platform::NextFrame{};
        for (int i = 0; i < frames; ++i) {
            if (gone()) co_return;
            // Dividing by frames, not frames - 1, leaves the clip's end out: 32 frames run from 0
            // to 31 / 32 = 0.96875.
            animator->Play(clip->name, 0, static_cast<float>(i) / static_cast<float>(frames));
            co_yield platform::NextFrame{};
            if (gone()) co_return;
            bake.AddFrame(*skin, work_);
        }
        baked_.push_back(bake.Finish(*infoTexGen));
    }
    finished_ = true;
}
