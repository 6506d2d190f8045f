/*
 * Shifts a label's vertices up or down by a curve sampled at their horizontal place. A first pass
 * over a copy of the stream finds the text's leftmost and rightmost x. A second pass changes y
 * only, so that extent stays valid while vertices move, and the copy then replaces the stream's
 * contents.
 */
#include "framework/widgets/text_effects/text_curve.h"

#include <algorithm>

namespace Tolm {

namespace {
constexpr std::size_t kVerticesPerCharacter = 6;

// Place of x across [minX, maxX], clamped; 0 when the text has no width.
float Across(float x, float minX, float maxX) {
    // Without this, vertices sharing one x would divide 0 by 0.
    if (maxX == minX) return 0.0f;
    return std::clamp((x - minX) / (maxX - minX), 0.0f, 1.0f);
}
}  // namespace

void TextCurve::ModifyMesh(std::vector<platform::ui::UiVertex>& triangleStream) {
    _vertexList.assign(triangleStream.begin(), triangleStream.end());
    if (_vertexList.empty()) return;

    float minX = _vertexList[0].position.x;
    float maxX = minX;
    for (const auto& v : _vertexList) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }

    // Only whole groups of six are characters; a trailing remainder is left as it is.
    const std::size_t groups = _vertexList.size() / kVerticesPerCharacter;
    for (std::size_t g = 0; g < groups; ++g) {
        platform::ui::UiVertex* quad = &_vertexList[g * kVerticesPerCharacter];
        if (_isEachText) {
            float sumX = 0.0f;
            for (std::size_t i = 0; i < kVerticesPerCharacter; ++i) sumX += quad[i].position.x;
            const float meanX = sumX / static_cast<float>(kVerticesPerCharacter);
            // One dy for all six vertices keeps the character's shape. For text from x 0 to 200
            // and a mean of 50, the curve is read at 0.25; a value of 0.8 there lifts by 8 at the
            // default _power.
            const float dy = _animationCurve.Evaluate(Across(meanX, minX, maxX)) * _power;
            for (std::size_t i = 0; i < kVerticesPerCharacter; ++i) quad[i].position.y += dy;
        } else {
            for (std::size_t i = 0; i < kVerticesPerCharacter; ++i)
                quad[i].position.y += _animationCurve.Evaluate(Across(quad[i].position.x, minX, maxX)) * _power;
        }
    }

    triangleStream.assign(_vertexList.begin(), _vertexList.end());
}

}  // namespace Tolm
