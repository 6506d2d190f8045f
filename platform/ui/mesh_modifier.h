#pragma once
// IMeshModifier: a component that reshapes the mesh of a UI text on the same object each time the
// text builds it (curved text, for instance).
//
// The stream is a triangle list, six vertices per character: bottom-left, top-left, top-right,
// then top-right, bottom-right, bottom-left. A modifier may move vertices (and recolour them) but
// must keep six per character; a stream of another length is ignored.

#include <vector>

#include "platform/math/color32.h"
#include "platform/math/vector3.h"

namespace platform::ui {

struct UiVertex {
    Vector3 position;
    Color32 color;
};

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::vector<UiVertex>& triangleStream) = 0;
};

}  // namespace platform::ui
