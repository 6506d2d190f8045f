// Folder home/connectivity: the connectivity watch and the no-internet dialog it opens. Road: the main
// scene's CheckInternetConnection.
//
// CheckInternetConnection: the connectivity watch of the main scene. Every `_timeCheck` seconds
// of game time (so it stands still while time is stopped) it asks the device for reachability and
// opens NoInternetDialog when there is none. It runs only while CoundDown() is true; the dialog
// switches it off while shown.
#pragma once

#include "platform/component.h"

// Whether the device reports any way to reach the internet.
bool HasInternetConnection();

class CheckInternetConnection : public platform::Component {
public:
    float _timeCheck = 5.0f;
    float _currentTime = 0.0f;

    static bool CoundDown() { return coundDown_; }
    static void SetCoundDown(bool value) { coundDown_ = value; }

    void Update() override;
    void CheckNonection();

private:
    static inline bool coundDown_ = true;
};
