#pragma once
// A component that writes each life-cycle call it receives into a shared trace, as "<name>.<Hook>".

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace platform::testing {

using Trace = std::vector<std::string>;

class TraceComponent : public Component {
public:
    explicit TraceComponent(Trace* trace) : trace_(trace) {}

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override {
        if (traceFixedUpdate) Add("FixedUpdate");
    }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Add(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Add(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Add("Quit"); }

    // Off by default: a frame of 0.1 s runs five fixed steps, which would crowd most traces.
    bool traceFixedUpdate = false;

    void Add(const std::string& what) { trace_->push_back(Name() + "." + what); }

private:
    Trace* trace_;
};

}  // namespace platform::testing
