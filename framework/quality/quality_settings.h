// Tolm::QualitySettings: the engine-wide rendering quality state that the quality panel sets:
// quality level, vertical sync, texture mip limit, anisotropic filtering and level-of-detail bias.
// This platform has no renderer that reads them yet, so they are plain values kept per engine
// (a new engine starts from the defaults). The target frame rate is not here: it belongs to the
// engine's time (platform::Time::SetTargetFrameRate).
//
//     Tolm::QualitySettings::Current().vSyncCount = 1;
#pragma once

#include <cstdint>

namespace Tolm {

class QualitySettings {
public:
    enum class AnisotropicFiltering : std::int32_t { Disable = 0, Enable = 1, ForceEnable = 2 };

    int qualityLevel = 0;
    // Frames of the display's refresh between presented frames; 0 is off.
    int vSyncCount = 1;
    // Mip levels dropped from every texture; 0 draws full resolution.
    int globalTextureMipmapLimit = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    float lodBias = 1.0f;

    // The running engine's settings; reset to the defaults when that engine shuts down.
    static QualitySettings& Current();
};

}  // namespace Tolm
