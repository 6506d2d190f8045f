#pragma once
// SdkEngineReset: clears a piece of the kit's static state when the running engine shuts down,
// so the next engine (tests make one per test) starts clean.
//
// The kit keeps process-wide statics (singleton instances, static events, the executor's queue,
// cached flags). Each owner keeps one SdkEngineReset with its reset action and calls Arm() on
// the main thread whenever it touches its state; the first Arm under an engine registers the
// action as that engine's shutdown hook, later ones cost a flag test.
//
//   static SdkEngineReset reset([] { cached = false; });
//   reset.Arm();
//
// The object must outlive every engine it arms with (static storage, as the state it resets).

#include <functional>

class SdkEngineReset {
public:
    explicit SdkEngineReset(std::function<void()> reset) : reset_(std::move(reset)) {}
    SdkEngineReset(const SdkEngineReset&) = delete;
    SdkEngineReset& operator=(const SdkEngineReset&) = delete;

    // Main thread. Registers the reset with the current engine unless it already is (no engine:
    // nothing to register with, the state lives on until one arms it).
    void Arm();

private:
    std::function<void()> reset_;
    bool armed_ = false;
};
