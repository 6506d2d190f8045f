// A pack presenter that records what it was asked to open and finishes each opening when the
// test says so (or at once with autoFinish).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "cards/opening/i_pack_presenter.h"

class FakePackPresenter final : public IPackPresenter {
public:
    struct Call {
        std::string kind;  // "packs", "vip" or "box"
        std::vector<CardPackSaved> packs;
        std::string idCard;
    };

    void SpawnPacksCard(std::vector<CardPackSaved> packs, std::function<void()> onDone) override {
        Record({"packs", std::move(packs), ""}, std::move(onDone));
    }
    void SpawnCardVip(std::string idCard, std::vector<CardPackSaved> packs, std::function<void()> onDone) override {
        Record({"vip", std::move(packs), std::move(idCard)}, std::move(onDone));
    }
    void OpenBox(CardPackSaved box, std::function<void()> onDone) override {
        Record({"box", {std::move(box)}, ""}, std::move(onDone));
    }

    // Ends the oldest opening still running; false when none is.
    bool FinishNext() {
        if (pending.empty()) return false;
        std::function<void()> done = std::move(pending.front());
        pending.pop_front();
        if (done) done();
        return true;
    }

    bool autoFinish = false;
    std::vector<Call> calls;
    std::deque<std::function<void()>> pending;

private:
    void Record(Call call, std::function<void()> onDone) {
        calls.push_back(std::move(call));
        if (autoFinish) {
            if (onDone) onDone();
        } else {
            pending.push_back(std::move(onDone));
        }
    }
};
