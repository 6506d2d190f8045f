/*
 * Answers the promotion chain's questions by forwarding them to static FirstIAPManager calls and
 * opens the dialog through the dialog manager, keeping no state of its own.
 */
#include "home/first_purchase/first_iap_track.h"

#include "framework/dialog/dialog_manager.h"
#include "home/first_purchase/first_iap_dialog.h"
#include "home/first_purchase/first_iap_manager.h"

bool FirstIAPTrack::IsBuyFirstIAP() const { return FirstIAPManager::IsBuyFirstIAP(); }

bool FirstIAPTrack::HasBoughtButNotFinished() const { return FirstIAPManager::HasBoughtButNotFinished(); }

bool FirstIAPTrack::CanCollectNow() const { return FirstIAPManager::CanCollectNow(); }

void FirstIAPTrack::ShowDialog() { Tolm::DialogManager::Show<FirstIAPDialog>(); }
