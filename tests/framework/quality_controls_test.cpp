/*
 * Drives a quality panel through its slider and apply button and checks what reaches the label,
 * the pipeline asset, the engine's frame rate and the current quality settings. The settings
 * belong to the running engine, so each scenario starts from fresh values by creating its own.
 * Further tests cover a panel without a pipeline asset, a scene load, and a button that outlives
 * its panel.
 */
#include "framework/quality/quality_controls.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/quality/quality_settings.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_fixture.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::ui::RectTransform;
using Anisotropic = Tolm::QualitySettings::AnisotropicFiltering;

// A panel as a scene builds it: button, label and slider (0 to 9, so a number without a preset
// name can be picked) wired before the panel wakes.
struct Panel {
    explicit Panel(Tolm::RenderPipelineAsset* pipeline) {
        // The scope holds back the components' start-up until the constructor ends, so the panel
        // wakes with its references already assigned.
        Engine::ConstructionScope scope(Engine::Current());
        GameObject* root = GameObject::Create("Quality");
        controls = root->AddComponent<QualityControls>();
        button = RectTransform::Create("Apply", &root->transform())->gameObject().AddComponent<platform::ui::Button>();
        label = RectTransform::Create("Label", &root->transform())->gameObject().AddComponent<platform::ui::Text>();
        slider = RectTransform::Create("Slider", &root->transform())->gameObject().AddComponent<platform::ui::Slider>();
        slider->SetRange(0, 9);
        controls->BtnApply = button;
        controls->txtApply = label;
        controls->slider = slider;
        controls->pipelineAsset = pipeline;
    }
    void Apply(float value) {
        // Moving the slider comes first, because the click applies the value it holds at that
        // moment.
        slider->SetValue(value);
        button->onClick.Invoke();
    }
    QualityControls* controls = nullptr;
    platform::ui::Button* button = nullptr;
    platform::ui::Text* label = nullptr;
    platform::ui::Slider* slider = nullptr;
};

TEST(QualityControlsTest, TheApplyButtonNamesAndAppliesTheSlidersPreset) {
    struct Case {
        float slider;
        std::string label;
        int level;
        int fps;  // -1: the engine's default, untouched
        float renderScale;
        int samples;
        float shadowDistance;
        int cascades;
        bool highEnd;
        int vSync;
    };
    // Slider values are cut down, not rounded: 2.7 selects level 2, "Medium". A number without a
    // preset, such as 7, is shown as its digits and gets the same settings as level 0.
    const Case cases[] = {
        {0, "VerryLow", 0, 30, 0.5f, 1, 0, 1, false, 1},
        {1, "Low", 1, 45, 0.75f, 1, 30, 2, false, 1},
        {2.7f, "Medium", 2, 60, 1, 1, 55, 3, false, 1},
        {3, "High", 3, -1, 1, 2, 100, 4, true, 0},
        {4, "VerryHigh", 4, -1, 1, 3, 150, 4, true, 1},
        {5, "Ultra", 5, -1, 1, 4, 200, 4, true, 1},
        {7, "7", 0, 30, 0.5f, 1, 0, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new engine for each case keeps one preset's frame rate and settings from leaking into
        // the next.
        Engine engine;
        Tolm::RenderPipelineAsset pipeline;
        // No preset uses -1, so the 0 expected for the lowest level proves that the distance was
        // written.
        pipeline.shadowDistance = -1;
        Tolm::QualitySettings& quality = Tolm::QualitySettings::Current();
        // These three values differ from what the high presets write, so the checks can tell a
        // setting left alone from one that was set.
        quality.globalTextureMipmapLimit = 2;
        quality.anisotropicFiltering = Anisotropic::Disable;
        quality.lodBias = 0.5f;
        Panel panel(&pipeline);
        panel.Apply(c.slider);

        EXPECT_EQ(panel.label->GetText(), c.label);
        EXPECT_EQ(quality.qualityLevel, c.level);
        EXPECT_EQ(platform::Time::TargetFrameRate(), c.fps);
        EXPECT_EQ(pipeline.renderScale, c.renderScale);
        EXPECT_EQ(pipeline.msaaSampleCount, c.samples);
        EXPECT_EQ(pipeline.shadowDistance, c.shadowDistance);
        EXPECT_EQ(pipeline.shadowCascadeCount, c.cascades);
        EXPECT_EQ(quality.vSyncCount, c.vSync);
        // Only levels 3 to 5 touch the mipmap limit, filtering and detail bias; the lower ones
        // leave the values planted above.
        EXPECT_EQ(quality.globalTextureMipmapLimit, c.highEnd ? 0 : 2);
        EXPECT_EQ(quality.anisotropicFiltering, c.highEnd ? Anisotropic::ForceEnable : Anisotropic::Disable);
        EXPECT_EQ(quality.lodBias, c.highEnd ? 1.0f : 0.5f);
    }
}

TEST(QualityControlsTest, WithoutAPipelineAssetOnlyTheLabelChanges) {
    Engine engine;
    Panel panel(nullptr);
    panel.Apply(4);
    EXPECT_EQ(panel.label->GetText(), "VerryHigh");
    // Slider value 4 would have set level 4, so 0 shows that the missing asset stops the whole
    // preset, not just the pipeline's part.
    EXPECT_EQ(Tolm::QualitySettings::Current().qualityLevel, 0);
    EXPECT_EQ(platform::Time::TargetFrameRate(), -1);
    panel.controls->Low();  // a preset called straight does nothing either
    EXPECT_EQ(platform::Time::TargetFrameRate(), -1);
}

TEST(QualityControlsTest, ThePanelSurvivesASceneLoadAndTheSettingsEndWithTheEngine) {
    {
        Engine engine;
        // The scene is empty, so a panel found after the load can only be the one created here.
        engine.Scenes().Register("Next", [](platform::Scene&) {});
        Tolm::RenderPipelineAsset pipeline;
        Panel panel(&pipeline);
        panel.Apply(5);
        engine.Scenes().LoadScene("Next");
        // Exactly one: the panel was neither destroyed with its scene nor duplicated.
        EXPECT_EQ(platform::FindObjectsOfType<QualityControls>().size(), 1u);
        EXPECT_EQ(Tolm::QualitySettings::Current().qualityLevel, 5);
    }
    // The first engine ended with its block, so this one must start from default settings, not
    // from level 5.
    Engine next;
    EXPECT_EQ(Tolm::QualitySettings::Current().qualityLevel, 0);
}

// Regression: the listener captured a raw pointer to the panel, so a click on an apply button
// that outlived its panel ran on freed memory (ASan reports it).
class QualityControlsClickTest : public platform::ui::testing::UiFixture {};

TEST_F(QualityControlsClickTest, AClickAfterThePanelIsDestroyedDoesNothing) {
    Tolm::RenderPipelineAsset pipeline;
    pipeline.renderScale = 0.25f;
    QualityControls* controls = nullptr;
    platform::ui::Button* button = nullptr;
    platform::ui::Slider* slider = nullptr;
    GameObject* panel = nullptr;
    {
        Engine::ConstructionScope scope(engine);
        panel = GameObject::Create("Quality");
        controls = panel->AddComponent<QualityControls>();
        // The button and slider get no parent, so destroying the panel's object later does not
        // take them along.
        platform::ui::Image* face = Box("Apply", nullptr, {0, 0}, {200, 80});
        button = face->gameObject().AddComponent<platform::ui::Button>();
        slider = Rect("Slider", nullptr, {0, 300}, {200, 40})->gameObject().AddComponent<platform::ui::Slider>();
        slider->SetRange(0, 9);
        controls->BtnApply = button;
        controls->slider = slider;
        controls->pipelineAsset = &pipeline;
    }
    // A frame runs before the tap, after the scope has closed and the panel has been wired.
    Step();
    slider->SetValue(5);
    Tap(Screen({0, 0}));
    EXPECT_EQ(pipeline.msaaSampleCount, 4) << "the click reaches the panel while it lives";

    // The slider still stands at 5, so a click that reached the panel would put 4 back here.
    pipeline.msaaSampleCount = 1;
    platform::Destroy(panel);
    // Destruction is deferred, so a frame has to pass before the panel is really gone.
    Step();
    Tap(Screen({0, 0}));  // the button lives on, the panel does not
    EXPECT_EQ(pipeline.msaaSampleCount, 1);
}

}  // namespace
