/*
 * Answers both permission questions straight from the platform's tracking permission and keeps no
 * state itself.
 */
#include "services/consent/app_tracking_manager.h"

#include "platform/services/tracking_permission.h"

bool AppTrackingManager::IsRequestAuthorized() { return platform::TrackingPermission::IsDetermined(); }

bool AppTrackingManager::IsAttAccepted() { return platform::TrackingPermission::IsAuthorized(); }
