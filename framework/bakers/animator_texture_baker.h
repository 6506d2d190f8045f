// AnimatorTextureBaker: bakes every clip of the animator on its object, one sampled frame per
// rendered frame, in a routine started by Start (see AnimationBakerBase and BakedClip). It stops
// the animator (speed 0, left so), and for each clip in the animator's list plays the state named
// after the clip, waits a frame, then for frame i of F plays it at normalised time i / F, waits a
// frame for the animator to pose the bones, and skins the mesh; the kernel then writes the clip.
#pragma once

#include "framework/bakers/animation_baker_base.h"
#include "platform/routine.h"

class AnimatorTextureBaker : public AnimationBakerBase {
public:
    void Start() override;
    // The routine has baked the last clip.
    bool Finished() const { return finished_; }

private:
    // Set-up faults (std::logic_error) come out of its first step: no animator, no skinned mesh,
    // no infoTexGen.
    platform::Routine Bake();

    bool finished_ = false;
};
