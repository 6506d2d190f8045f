/*
 * Keeps the quads of one card in step with its material and the camera. SetTexture writes a
 * picture to the face material and to the quad that shows it, while Refresh reads the border
 * keywords back from that material to drive the glow. Quad references are tested before use, so a
 * card may lack some of them.
 */
#include "cards/world/card_quads.h"

#include "cards/internal/main_camera.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace {

// Writes only on a change, since Refresh runs this for the quads every frame.
void Show(const platform::Ref<platform::render::WorldRenderer>& renderer, bool show) {
    if (renderer && renderer->Enabled() != show) renderer->SetEnabled(show);
}

}  // namespace

int CardQuads::MainCardId() {
    static const int id = platform::render::Material::PropertyToID(kMainCard);
    return id;
}
int CardQuads::FontCardId() {
    static const int id = platform::render::Material::PropertyToID(kFontCard);
    return id;
}
int CardQuads::BackCardId() {
    static const int id = platform::render::Material::PropertyToID(kBackCard);
    return id;
}

std::shared_ptr<platform::render::Material> CardQuads::Material() {
    return face ? face->MaterialInstance() : nullptr;
}

void CardQuads::SetTexture(int slotId, TexturePtr texture) {
    if (!texture || texture->Empty()) return;
    if (auto material = Material()) material->SetTexture(slotId, texture);
    // An unknown slot still reaches the face material but has no quad of its own.
    platform::render::WorldRenderer* target = slotId == MainCardId()   ? portrait.Get()
                                              : slotId == FontCardId() ? frame.Get()
                                              : slotId == BackCardId() ? back.Get()
                                                                       : nullptr;
    // The quad's main slot can have another name than slotId, so it is asked from the drawn
    // material.
    if (target) target->MaterialInstance()->SetTexture(target->DrawnMaterial()->MainTextureId(), std::move(texture));
}

void CardQuads::SetPortrait(SpritePtr sprite) {
    if (portrait) portrait->sprite = std::move(sprite);
}

bool CardQuads::FaceShown() const {
    const platform::Camera* camera = cards_internal::MainCamera();
    if (!camera) return true;
    const platform::Transform& t = transform();
    // Forward points away from the face. With the card at z 0 facing a camera at z -8 the product
    // is -8, so the face shows; exactly edge-on gives 0 and counts as the back.
    return platform::Vector3::Dot(t.Forward(), camera->transform().Position() - t.Position()) < 0;
}

void CardQuads::Refresh() {
    const bool faceShown = FaceShown();
    Show(face, faceShown);
    Show(portrait, faceShown);
    Show(frame, faceShown);
    Show(back, !faceShown);
    if (glow) {
        const auto material = face ? face->DrawnMaterial() : nullptr;
        const bool fx1 = material && material->IsKeywordEnabled(kFx1);
        const bool fx2 = material && material->IsKeywordEnabled(kFx2);
        Show(glow, faceShown && (fx1 || fx2));
        // The second keyword wins when both are on: a 2 x 2.9 face then gets a 2.7 x 3.915 glow.
        const float size = fx2 ? 1.35f : 1.18f;
        if (face) glow->size = face->size * size;
        glow->SetAlpha(fx2 ? 0.95f : 0.6f);
    }
}

void CardQuads::RemapReferences(const platform::CloneMap& map) {
    map.Remap(face);
    map.Remap(portrait);
    map.Remap(frame);
    map.Remap(back);
    map.Remap(glow);
}
