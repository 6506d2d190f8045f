// QuarnEngine::ColoredFoldoutGroupAttribute: an inspector grouping of fields under a coloured
// fold-out. There is no inspector at run time, so it carries its values and changes nothing;
// CombineValuesWith merges two attributes that name the same group.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

namespace QuarnEngine {

class ColoredFoldoutGroupAttribute {
public:
    explicit ColoredFoldoutGroupAttribute(std::string path) : path_(std::move(path)) {}
    ColoredFoldoutGroupAttribute(std::string path, float r, float g, float b, float a = 1.0f)
        : R(r), G(g), B(b), A(a), path_(std::move(path)) {}

    float R = 0.0f, G = 0.0f, B = 0.0f, A = 0.0f;

    const std::string& GroupPath() const { return path_; }

    // Each channel becomes the larger of this attribute's and the other's.
    void CombineValuesWith(const ColoredFoldoutGroupAttribute& other) {
        R = std::max(R, other.R);
        G = std::max(G, other.G);
        B = std::max(B, other.B);
        A = std::max(A, other.A);
    }

private:
    std::string path_;
};

}  // namespace QuarnEngine
