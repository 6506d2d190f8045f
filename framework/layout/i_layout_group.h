// QuarnEngine::UI::ILayoutGroup: a component that arranges the children of its object on demand.
// The data-bound item box calls Reposition on every one of them after each repaint.
#pragma once

namespace QuarnEngine::UI {

class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    // Places the children of the object.
    virtual void Reposition() = 0;
};

}  // namespace QuarnEngine::UI
