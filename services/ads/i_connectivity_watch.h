#pragma once
// IConnectivityWatch: what the ads facade needs of the kit's connectivity watchdog (the internet
// checker): stopping it while the return-to-app ad covers the screen and starting it again
// afterwards. The checker implements it and installs itself; without one both do nothing.
//
//   IConnectivityWatch::StopCheck();
//   IConnectivityWatch::StartCheck(0);
//
// Main thread only. The installed watch is not owned; it is dropped when the engine shuts down.

class IConnectivityWatch {
public:
    virtual ~IConnectivityWatch() = default;
    virtual void Stop() = 0;
    // Starts checking again after `delaySeconds`.
    virtual void Start(float delaySeconds) = 0;

    // Installs `watch` (nullptr: none) and returns the previous one.
    static IConnectivityWatch* SetCurrent(IConnectivityWatch* watch);
    static IConnectivityWatch* Current();
    static void StopCheck();
    static void StartCheck(float delaySeconds);
};
