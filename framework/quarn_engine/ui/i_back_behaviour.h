// QuarnEngine::UI::IBackBehaviour: what a handler of the back command offers: handle it, its
// layer, and whether the command stops there.
#pragma once

#include <cstdint>

namespace QuarnEngine::UI {

class IBackBehaviour {
public:
    virtual ~IBackBehaviour() = default;
    virtual void OnBack() = 0;
    // The handler's layer (higher layers are asked first).
    virtual std::int32_t GetIndex() = 0;
    // True: the back command stops at this handler.
    virtual bool BlockHere() = 0;
};

}  // namespace QuarnEngine::UI
