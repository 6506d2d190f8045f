// Block and PlayerSize: two small records of the runner's track and player that nothing reads.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/component.h"

class Block : public platform::Component {
public:
    int32_t startingSize = 0;
    int32_t Size() const { return startingSize; }
};

class PlayerSize : public platform::Component {
public:
    // The group of subscriptions the size would be driven by; released with the component.
    std::vector<std::function<void()>> subscriptions;
    float currentSize = 1.0f;

    void OnDestroy() override {
        for (auto& dispose : subscriptions) {
            if (dispose) dispose();
        }
        subscriptions.clear();
    }
};
