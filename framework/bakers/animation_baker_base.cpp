/*
 * Sorts bake problems into two kinds: Skin and CheckProgram throw for a set-up under which no clip
 * could be baked, while HasFrames warns and returns false so that the caller can skip one clip and
 * carry on.
 */
#include "framework/bakers/animation_baker_base.h"

#include <stdexcept>

#include "platform/game_object.h"
#include "platform/log.h"

platform::render::SkinnedMeshRenderer& AnimationBakerBase::Skin() const {
    auto* skin = GetComponentInChildren<platform::render::SkinnedMeshRenderer>();
    if (!skin || !skin->sharedMesh)
        throw std::logic_error("the baker on '" + Name() + "' has no skinned mesh renderer with a mesh below it");
    // A mesh without vertices is refused as well, as it leaves nothing to record.
    if (skin->sharedMesh->VertexCount() == 0)
        throw std::logic_error("the baker on '" + Name() + "': the skinned mesh has no vertices");
    return *skin;
}

void AnimationBakerBase::CheckProgram() const {
    if (!infoTexGen) throw std::logic_error("the baker on '" + Name() + "' has no infoTexGen compute program");
}

bool AnimationBakerBase::HasFrames(const std::string& clipName, int frames) const {
    if (frames > 0) return true;
    platform::Log::Warning("the baker on '" + Name() + "': the clip '" + clipName + "' is shorter than 0.05 s; not baked");
    return false;
}
