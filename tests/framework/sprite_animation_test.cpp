/*
 * Steps a SpriteAnimation through three named pictures and checks which one its Image shows after
 * each frame. The component is given no target, so it has to find the Image on its own object.
 * Each test sets the sprites and the loop flag before the first step, then compares the names that
 * Shown collects.
 */
#include "framework/effects/decor/sprite_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::ui::Sprite;

class SpriteAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* rect = platform::ui::RectTransform::Create("FlipBook");
        image = rect->gameObject().AddComponent<platform::ui::Image>();
        flipBook = rect->gameObject().AddComponent<Tolm::SpriteAnimation>();
        flipBook->frameRate = 0.05f;  // one picture per 0.1 s frame
        for (const char* name : {"a", "b", "c"}) pictures.push_back(Sprite::FromTexture(name, nullptr));
    }
    // Name of the picture shown after each of `count` frames.
    std::vector<std::string> Shown(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            engine.Step(0.1);
            // A dash stands for an image without a sprite, which keeps the list at one entry per
            // frame.
            names.push_back(image->GetSprite() ? image->GetSprite()->Name() : "-");
        }
        return names;
    }

    platform::Engine engine;
    platform::ui::Image* image = nullptr;
    Tolm::SpriteAnimation* flipBook = nullptr;
    std::vector<std::shared_ptr<const Sprite>> pictures;
};

TEST_F(SpriteAnimationTest, LoopsOverThePicturesOfTheObjectsOwnImage) {
    flipBook->sprites = pictures;
    // The list begins with b because the image is read after a step, when the animation has
    // already left a; after c it wraps round to a.
    EXPECT_EQ(Shown(5), (std::vector<std::string>{"b", "c", "a", "b", "c"}));
}

TEST_F(SpriteAnimationTest, WithoutLoopStopsOnTheLastPictureAndKeepsShowingIt) {
    flipBook->sprites = pictures;
    flipBook->loop = false;
    // The last index is held: c repeats and the image is neither cleared nor set back to a.
    EXPECT_EQ(Shown(5), (std::vector<std::string>{"b", "c", "c", "c", "c"}));
}

TEST_F(SpriteAnimationTest, WithoutPicturesShowsNothing) {
    EXPECT_EQ(Shown(3), (std::vector<std::string>{"-", "-", "-"}));
}

}  // namespace
