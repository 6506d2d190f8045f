/*
 * Adds up frame time in Update and hands over to CheckNonection at each full interval; the static
 * switch coundDown_ freezes the count for every instance without clearing it.
 */
#include "home/connectivity/check_internet_connection.h"

#include "framework/dialog/dialog_manager.h"
#include "home/connectivity/no_internet_dialog.h"
#include "platform/services/reachability.h"
#include "platform/time.h"

bool HasInternetConnection() { return platform::Reachability::Current() != platform::NetworkReachability::None; }

void CheckInternetConnection::Update() {
    if (!coundDown_) return;
    _currentTime += platform::Time::DeltaTime();
    if (_currentTime < _timeCheck) return;
    // Set to zero, not reduced by the interval, so overshoot is dropped: a count of 5.2 s starts
    // again from 0.
    _currentTime = 0.0f;
    CheckNonection();
}

void CheckInternetConnection::CheckNonection() {
    if (!HasInternetConnection()) Tolm::DialogManager::Show<NoInternetDialog>();
}
