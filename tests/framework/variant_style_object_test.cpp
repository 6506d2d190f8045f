/*
 * Checks two components that select something from a list: one plays feedback by style name, the
 * other sets an image's sprite and colour by index. Feedback is observed through listeners that
 * write down their names. The picker is set up with more colours than frames, so an index can be
 * valid for one list and past the end of the other.
 */
#include "framework/quarn_engine/ui/variant_style_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/quarn_engine/ui/image_sprite_picker.h"
#include "platform/engine.h"
#include "platform/texture.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Engine;
using platform::GameObject;
using QuarnEngine::Core::FeedBackAction;

TEST(VariantStyleObjectTest, PlaysTheFirstStyleOfThatNameOnly) {
    Engine engine;
    GameObject* object = GameObject::Create("Styles");
    std::vector<std::string> played;
    auto action = [&](const char* name) {
        auto* feedback = object->AddComponent<FeedBackAction>();
        // The listener holds the name by value, because the parameter is gone by the time the
        // event fires.
        feedback->onPlayEvent.AddListener([&played, name] { played.push_back(name); });
        return feedback;
    };
    auto* styles = object->AddComponent<Dunvari::VariantStyleObject>();
    styles->datas = {{"win", action("first win")}, {"win", action("second win")}, {"lose", nullptr}};

    // None of these three plays anything: the first name is unknown, the second entry has no
    // feedback, and the third differs in case.
    styles->ExecuteStyle("draw");
    styles->ExecuteStyle("lose");
    styles->ExecuteStyle("Win");
    EXPECT_TRUE(played.empty());
    styles->ExecuteStyle("win");
    EXPECT_EQ(played, std::vector<std::string>{"first win"});
}

class ImageSpritePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rect = platform::ui::RectTransform::Create("Badge");
        image = rect->gameObject().AddComponent<platform::ui::Image>();
        picker = rect->gameObject().AddComponent<QuarnEngine::Core::ImageSpritePicker>();
        // Frames are squares of 10, 20 and 30, so a width reveals which frame set the size;
        // likewise the red value is a tenth of the colour index.
        for (int i = 0; i < 3; ++i)
            picker->frames.push_back(platform::ui::Sprite::FromTexture(
                "frame" + std::to_string(i), std::make_shared<platform::Texture>(10 * (i + 1), 10 * (i + 1))));
        for (int i = 0; i < 6; ++i) picker->colors.push_back(platform::Color(0.1f * i, 0, 0, 1));
    }
    Engine engine;
    platform::ui::RectTransform* rect = nullptr;
    platform::ui::Image* image = nullptr;
    QuarnEngine::Core::ImageSpritePicker* picker = nullptr;
};

TEST_F(ImageSpritePickerTest, IndexPastTheFramesChangesOnlyTheColourAndSize) {
    picker->isPixelPerfect = true;
    picker->setFrameIndex(2);
    EXPECT_EQ(image->GetSprite(), picker->frames[2]);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 30.0f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.2f);

    // Spoils the size so that its return to 30 proves the second call sizes the image again, even
    // though index 5 has a colour but no frame and the sprite stays.
    rect->SetSizeDelta({5, 5});
    picker->setFrameIndex(5);
    EXPECT_EQ(image->GetSprite(), picker->frames[2]);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 30.0f);

    EXPECT_THROW(picker->setFrameIndex(-1), std::out_of_range);
}

TEST_F(ImageSpritePickerTest, OnOffPicksTheSecondOrFirstFrameAndKeepsTheColour) {
    picker->setFrameIndex(3);  // colour only
    // A bool selects a different overload from an int. The red value stays at 0.3 from index 3;
    // treated as index 1, this call would have made it 0.1.
    picker->setFrameIndex(true);
    EXPECT_EQ(image->GetSprite(), picker->frames[1]);
    picker->setFrameIndex(false);
    EXPECT_EQ(image->GetSprite(), picker->frames[0]);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.3f);
}

}  // namespace
