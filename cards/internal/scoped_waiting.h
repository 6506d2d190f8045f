// ScopedWaiting: the waiting overlay shown for as long as a routine's frame lives: Done hides it
// with the routine's own continuation; a routine stopped half way (its object hidden) hides it
// when its frame goes, so the overlay is never left up over the next screen (but not while the
// engine shuts down).
#pragma once

#include <functional>
#include <utility>

#include "cards/screens/card_screen_services.h"
#include "platform/engine.h"

namespace cards_internal {

class ScopedWaiting {
public:
    explicit ScopedWaiting(bool isLong) { CardScreenServices::Shell().ShowWaiting(isLong); }
    ~ScopedWaiting() {
        // Not while the engine itself goes: the shell and its overlay may be gone already.
        const platform::Engine* engine = platform::Engine::CurrentOrNull();
        if (shown_ && engine && !engine->ShuttingDown()) CardScreenServices::Shell().HideWaiting({});
    }
    ScopedWaiting(const ScopedWaiting&) = delete;
    ScopedWaiting& operator=(const ScopedWaiting&) = delete;

    void Done(std::function<void()> onHidden = {}) {
        if (!shown_) return;
        shown_ = false;
        CardScreenServices::Shell().HideWaiting(std::move(onHidden));
    }

private:
    bool shown_ = true;
};

}  // namespace cards_internal
