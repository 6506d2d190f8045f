// ScopedWaiting: the waiting overlay shown for as long as a routine's frame lives: Done hides it
// with the routine's own continuation; a routine stopped half way (its object hidden) hides it
// when its frame goes, so the overlay is never left up over the next screen.
#pragma once

#include <functional>
#include <utility>

#include "cards/card_screen_services.h"

namespace cards_internal {

class ScopedWaiting {
public:
    explicit ScopedWaiting(bool isLong) { CardScreenServices::Shell().ShowWaiting(isLong); }
    ~ScopedWaiting() {
        if (shown_) CardScreenServices::Shell().HideWaiting({});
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
