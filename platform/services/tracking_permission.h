#pragma once
// TrackingPermission: the operating system's permission to track the user across apps.
//
// This platform has no such permission, so it is a fixed stand-in: already asked and granted.
// Request() answers at once, on the calling thread, with the same answer.

#include <functional>

namespace platform {

class TrackingPermission {
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };

    // Always Authorized here.
    static Status CurrentStatus() { return Status::Authorized; }
    // True once the user has answered; always true here.
    static bool IsDetermined() { return CurrentStatus() != Status::NotDetermined; }
    // True when tracking is allowed; always true here.
    static bool IsAuthorized() { return CurrentStatus() == Status::Authorized; }
    // Asks the user; here `onAnswer` (may be empty) runs at once with the fixed answer.
    static void Request(const std::function<void(Status)>& onAnswer) {
        if (onAnswer) onAnswer(CurrentStatus());
    }
};

} // namespace platform
