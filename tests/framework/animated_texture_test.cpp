/*
 * Steps the engine and checks how far two scrolling components move what they draw: one shifts the
 * texture offset of a renderer's own material copy, the other the UV rectangle of a raw image. The
 * expected values are the starting value plus speed times the stepped time. The shared material
 * and the size of the rectangle must come through unchanged.
 */
#include "framework/effects/decor/animated_texture.h"

#include <gtest/gtest.h>

#include "framework/effects/decor/looping_texture_controller.h"
#include "platform/engine.h"
#include "platform/render/world_renderer.h"
#include "platform/templates.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Vector2;

TEST(AnimatedTextureTest, ScrollsItsOwnMaterialCopyFromTheSharedOffset) {
    platform::Engine engine;
    auto shared = std::make_shared<platform::render::Material>();
    shared->SetTextureOffset("_MainTex", {0.5f, 0.25f});
    auto* object = platform::GameObject::Create("Water");
    object->AddComponent<platform::render::WorldRenderer>()->sharedMaterial = shared;
    auto* scroll = object->AddComponent<Tolm::AnimatedTexture>();
    scroll->SpeedX = 1.0f;
    scroll->SpeedY = -2.0f;
    // Copied before the first step, so both objects start from the same shared material and each
    // has to end up drawing its own.
    auto* other = platform::Instantiate(*object);  // a second copy of the same template

    // Four steps of 0.25 s make one second: 0.5 + 1 * 1 = 1.5 and 0.25 - 2 * 1 = -1.75. The offset
    // is not wrapped into 0..1.
    for (int i = 0; i < 4; ++i) engine.Step(0.25);
    const Vector2 offset = object->GetComponent<platform::render::WorldRenderer>()->DrawnMaterial()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, 1.5f, 1e-5f);
    EXPECT_NEAR(offset.y, -1.75f, 1e-5f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.25f));  // the template is untouched
    EXPECT_NE(other->GetComponent<platform::render::WorldRenderer>()->DrawnMaterial(),
              object->GetComponent<platform::render::WorldRenderer>()->DrawnMaterial());
}

TEST(AnimatedTextureTest, WithoutARendererNothingMoves) {
    platform::Engine engine;
    auto* scroll = platform::GameObject::Create("Bare")->AddComponent<Tolm::AnimatedTexture>();
    scroll->SpeedX = 1.0f;
    engine.Step(0.5);
    engine.Step(0.5);
    EXPECT_EQ(scroll->mat, nullptr);
}

TEST(LoopingTextureControllerTest, MovesTheUvRectangleKeepingItsSize) {
    platform::Engine engine;
    auto* image = platform::ui::RectTransform::Create("Sky")->gameObject().AddComponent<platform::ui::RawImage>();
    image->uvRect = {0, 0, 0.5f, 2};
    auto* loop = image->gameObject().AddComponent<Tolm::LoopingTextureController>();
    loop->_img = image;
    loop->_x = 0.1f;
    loop->_y = 1.0f;
    // Five steps of 0.1 s make 0.5 s, so x moves by 0.1 * 0.5 = 0.05 and y by 1 * 0.5 = 0.5.
    for (int i = 0; i < 5; ++i) engine.Step(0.1);
    EXPECT_NEAR(image->uvRect.x, 0.05f, 1e-5f);
    EXPECT_NEAR(image->uvRect.y, 0.5f, 1e-5f);
    EXPECT_EQ(image->uvRect.width, 0.5f);
    EXPECT_EQ(image->uvRect.height, 2.0f);
}

}  // namespace
