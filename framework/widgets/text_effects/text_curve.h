// Tolm::TextCurve: bends the characters of a UI label on the same object along a curve. The label
// calls ModifyMesh on every rebuild of its mesh; the curve maps a vertex's place across the text
// (0 at the leftmost vertex, 1 at the rightmost) to a height, times _power label units.
//
//     auto* curve = label->gameObject().AddComponent<Tolm::TextCurve>();
//     curve->_animationCurve = platform::Curve({{0, 0}, {0.5f, 1}, {1, 0}});   // an arch
//     curve->_isEachText = true;     // characters move whole instead of bending
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/curve.h"
#include "platform/ui/mesh_modifier.h"

namespace Tolm {

class TextCurve : public platform::Component, public platform::ui::IMeshModifier {
public:
    // The bend along the text, from 0..1 to a value; an empty curve is flat.
    platform::Curve _animationCurve;
    // Vertical displacement for a curve value of 1, label units.
    float _power = 10.0f;
    // True: each character moves whole, by the curve at its centre; false: each vertex by its own x.
    bool _isEachText = false;
    // Scratch list reused on every rebuild.
    std::vector<platform::ui::UiVertex> _vertexList;

    // Moves the y of the stream's vertices (six per character); an empty stream is left alone.
    void ModifyMesh(std::vector<platform::ui::UiVertex>& triangleStream) override;
};

}  // namespace Tolm
