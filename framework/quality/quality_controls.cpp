#include "framework/quality/quality_controls.h"

#include <optional>

#include "framework/quality/quality_settings.h"
#include "platform/time.h"

namespace {

// One row of the preset table; unset fields are left as they are.
struct Preset {
    std::optional<int> targetFrameRate;
    float renderScale;
    int msaaSampleCount;
    float shadowDistance;
    int shadowCascadeCount;
    bool highEnd;  // sets mip limit 0, forced anisotropic filtering and LOD bias 1
    int vSyncCount;
};

const Preset kVeryLow{30, 0.5f, 1, 0.0f, 1, false, 0};
const Preset kLow{45, 0.75f, 1, 30.0f, 2, false, 0};
const Preset kMedium{60, 1.0f, 1, 55.0f, 3, false, 0};
const Preset kHigh{std::nullopt, 1.0f, 2, 100.0f, 4, true, 0};
const Preset kVeryHigh{std::nullopt, 1.0f, 3, 150.0f, 4, true, 1};
const Preset kUltra{std::nullopt, 1.0f, 4, 200.0f, 4, true, 1};

void Apply(const Preset& preset, Tolm::RenderPipelineAsset& pipeline) {
    if (preset.targetFrameRate) platform::Time::SetTargetFrameRate(*preset.targetFrameRate);
    pipeline.renderScale = preset.renderScale;
    pipeline.msaaSampleCount = preset.msaaSampleCount;
    pipeline.shadowDistance = preset.shadowDistance;
    pipeline.shadowCascadeCount = preset.shadowCascadeCount;
    if (!preset.highEnd) return;
    Tolm::QualitySettings& quality = Tolm::QualitySettings::Current();
    quality.globalTextureMipmapLimit = 0;
    quality.anisotropicFiltering = Tolm::QualitySettings::AnisotropicFiltering::ForceEnable;
    quality.vSyncCount = preset.vSyncCount;
    quality.lodBias = 1.0f;
}

}  // namespace

void QualityControls::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
    // The button may outlive the panel (another object, or a click queued in the same frame):
    // the listener holds a weak reference, so a click after the panel is gone does nothing.
    if (BtnApply) {
        platform::Ref<QualityControls> self(this);
        BtnApply->onClick.AddListener([self] {
            if (self) self->ApplySetting();
        });
    }
}

void QualityControls::ApplySetting() {
    const auto lv = static_cast<std::int32_t>(slider ? slider->Value() : 0.0f);
    if (txtApply) txtApply->SetText(NameOf(lv));
    QualitySetting(lv);
}

void QualityControls::QualitySetting(std::int32_t lv) {
    if (pipelineAsset == nullptr) return;
    Tolm::QualitySettings::Current().qualityLevel = (lv >= 1 && lv <= 5) ? lv : 0;
    switch (lv) {
        case 1: Low(); break;
        case 2: Medium(); break;
        case 3: High(); break;
        case 4: VeryHigh(); break;
        case 5: Ultra(); break;
        default: VeryLow(); break;
    }
}

// Each preset needs the pipeline asset; called straight without one, it does nothing.
void QualityControls::VeryLow() { if (pipelineAsset) Apply(kVeryLow, *pipelineAsset); }
void QualityControls::Low() { if (pipelineAsset) Apply(kLow, *pipelineAsset); }
void QualityControls::Medium() { if (pipelineAsset) Apply(kMedium, *pipelineAsset); }
void QualityControls::High() { if (pipelineAsset) Apply(kHigh, *pipelineAsset); }
void QualityControls::VeryHigh() { if (pipelineAsset) Apply(kVeryHigh, *pipelineAsset); }
void QualityControls::Ultra() { if (pipelineAsset) Apply(kUltra, *pipelineAsset); }

std::string QualityControls::NameOf(std::int32_t lv) {
    switch (static_cast<Qua>(lv)) {
        case Qua::VerryLow: return "VerryLow";
        case Qua::Low: return "Low";
        case Qua::Medium: return "Medium";
        case Qua::High: return "High";
        case Qua::VerryHigh: return "VerryHigh";
        case Qua::Ultra: return "Ultra";
    }
    return std::to_string(lv);
}

void QualityControls::RemapReferences(const platform::CloneMap& map) {
    map.Remap(BtnApply);
    map.Remap(txtApply);
    map.Remap(slider);
}
