// AnimationBakerBase: what the three animation texture bakers share: the compute program holding
// the "CSMain" kernel (MakeInfoTexGen gives the built-in one), the playback shader's name (kept
// for whoever plays the textures; not read here), and the textures baked so far, one BakedClip
// per clip in the order baked. The textures stay allocated after baking; nothing else reads them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/bakers/baked_clip.h"
#include "framework/bakers/vert_info.h"
#include "platform/component.h"
#include "platform/render/compute_shader.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

class AnimationBakerBase : public platform::Component {
public:
    using VertInfo = BakedVertInfo;

    std::shared_ptr<platform::render::ComputeShader> infoTexGen;
    std::string playShader;

    const std::vector<BakedClip>& Baked() const { return baked_; }

protected:
    // The first skinned mesh renderer among the object and its descendants, with its mesh, and
    // infoTexGen: a missing one is a set-up fault (std::logic_error naming it).
    platform::render::SkinnedMeshRenderer& Skin() const;
    void CheckProgram() const;
    // A clip too short for one frame (under 0.05 s) is left out, with a warning.
    bool HasFrames(const std::string& clipName, int frames) const;

    std::vector<BakedClip> baked_;
    platform::render::Mesh work_;  // the mesh each frame is skinned into
};
