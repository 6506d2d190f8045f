// AnimationTextureBaker: bakes every state of the clip-list animation component on its object
// into position, normal and tangent textures, all within its Start (see AnimationBakerBase and
// BakedClip). For each state in order it plays the state, samples it every length / F seconds for
// F frames (F the next power of two at or above length / 0.05), skins the mesh each time and lets
// the kernel write the records.
#pragma once

#include "framework/bakers/animation_baker_base.h"

class AnimationTextureBaker : public AnimationBakerBase {
public:
    // Set-up faults (std::logic_error): no animation component, no skinned mesh, no infoTexGen.
    void Start() override;
};
