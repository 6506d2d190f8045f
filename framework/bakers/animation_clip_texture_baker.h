// AnimationClipTextureBaker: bakes a list of clips sampled straight onto its object, when Bake is
// called (see AnimationBakerBase and BakedClip; its tangent textures end in ".tanTex"). Reset, the
// editor's reset of the component, fills the list from the object's clip-list animation component
// (one clip per state, in order) or else from its animator's clip list.
#pragma once

#include <memory>
#include <vector>

#include "framework/bakers/animation_baker_base.h"
#include "platform/anim/animation_clip.h"

class AnimationClipTextureBaker : public AnimationBakerBase {
public:
    std::vector<std::shared_ptr<const platform::AnimationClip>> clips;

    // For each clip: F frames sampled at length / F * i on the object, each skinned and recorded,
    // then written by the kernel. Set-up faults (std::logic_error): no skinned mesh, no infoTexGen.
    void Bake();
    void Reset();
};
