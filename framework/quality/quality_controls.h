// QualityControls: a graphics-quality panel. A slider picks one of six presets (0 to 5), the apply
// button sets the quality level and the preset's render settings, and a label names the preset.
// The panel's object survives scene loads; nothing is applied at start and nothing is stored.
//
//     panel->slider = presetSlider; panel->BtnApply = apply; panel->txtApply = label;
//     panel->pipelineAsset = &pipeline;      // without it nothing is applied
//
// What a preset writes (a dash: left as it is):
//   preset     fps  scale  AA  shadows  cascades  mip limit  anisotropic  vsync  LOD bias
//   VeryLow     30   0.5    1     0        1         -          -          -       -
//   Low         45   0.75   1    30        2         -          -          -       -
//   Medium      60   1      1    55        3         -          -          -       -
//   High        -    1      2   100        4         0        forced       0       1
//   VeryHigh    -    1      3   150        4         0        forced       1       1
//   Ultra       -    1      4   200        4         0        forced       1       1
// The frame rate goes to the engine's time, the rest to Tolm::QualitySettings and the pipeline
// asset (see their headers: no real renderer reads them on this platform).
#pragma once

#include <cstdint>
#include <string>

#include "framework/quality/render_pipeline_asset.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class QualityControls : public platform::Component {
public:
    // Preset names as the label shows them (spelled so).
    enum class Qua : std::int32_t { VerryLow = 0, Low = 1, Medium = 2, High = 3, VerryHigh = 4, Ultra = 5 };

    platform::Ref<platform::ui::Button> BtnApply;
    platform::Ref<platform::ui::Text> txtApply;
    platform::Ref<platform::ui::Slider> slider;
    // Not owned; the scene's pipeline settings.
    Tolm::RenderPipelineAsset* pipelineAsset = nullptr;

    QualityControls() = default;
    QualityControls(const QualityControls& other) = default;

    // Survives scene loads and listens to the apply button.
    void Awake() override;

    // Names and applies the slider's preset (its value cut to a whole number).
    void ApplySetting();
    // Without a pipeline asset nothing. Otherwise quality level lv for 1 to 5, else 0, and the
    // matching preset (any other value: VeryLow).
    void QualitySetting(std::int32_t lv);

    void VeryLow();
    void Low();
    void Medium();
    void High();
    void VeryHigh();
    void Ultra();

    // The label text of a preset number: its Qua name, else its digits.
    static std::string NameOf(std::int32_t lv);

    void RemapReferences(const platform::CloneMap& map) override;
};
