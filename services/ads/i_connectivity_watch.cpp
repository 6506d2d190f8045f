/*
 * Each call looks up the installed watch afresh, so a watch installed or removed between a stop
 * and a start sends the two calls to different watchdogs.
 */
#include "services/ads/i_connectivity_watch.h"

#include "services/network/internet_checker.h"

void IConnectivityWatch::StopCheck() {
    if (IConnectivityWatch* watch = installed.Get()) return watch->Stop();
    InternetChecker::StopCheck();
}

void IConnectivityWatch::StartCheck(float delaySeconds) {
    if (IConnectivityWatch* watch = installed.Get()) return watch->Start(delaySeconds);
    InternetChecker::StartCheck(delaySeconds);
}
