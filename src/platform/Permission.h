#pragma once
// The platform's answer to a request for a device permission (camera, photo library).

namespace platform {

enum class Permission {
    Granted,
    Denied,
    // Another request for the permission is still waiting for the user.
    AlreadyAsking,
};

} // namespace platform
