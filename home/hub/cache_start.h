// CacheStart and TutorialManager: small stored flags several screens share (ints, 1 = true, read
// with their default on every read and written on every write).
//
//   CacheStart::isRunStartGame    "isRunStartGame", default 0; cleared by the splash, read by nothing
//   TutorialManager::isTutorialProgeress  "TutorialProgress", default 1; cleared when the mini-game
//                                         hub shows, read by the card store
//   TutorialManager::isBackHomeShowPVP    "isBackHomeShowPVP", default 0
#pragma once

#include "framework/singleton_mono.h"

class CacheStart {
public:
    static bool isRunStartGame();
    static void SetIsRunStartGame(bool value);
};

class TutorialManager : public Tolm::SingletonMono<TutorialManager> {
public:
    static bool isTutorialProgeress();
    static void SetIsTutorialProgeress(bool value);
    static bool isBackHomeShowPVP();
    static void SetIsBackHomeShowPVP(bool value);
};
