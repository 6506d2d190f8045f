// Tolm::RenderPipelineAsset: the render pipeline's settings that the quality presets change.
// There is no real pipeline behind them on this platform: the values are kept for a renderer to
// read, and the quality panel writes them as its presets say (a sample count of 3 included).
#pragma once

namespace Tolm {

struct RenderPipelineAsset {
    // Fraction of the screen resolution drawn at.
    float renderScale = 1.0f;
    // Anti-aliasing samples per pixel; 1 is off.
    int msaaSampleCount = 1;
    // World units up to which shadows are drawn.
    float shadowDistance = 50.0f;
    int shadowCascadeCount = 4;
};

}  // namespace Tolm
