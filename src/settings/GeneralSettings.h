#pragma once
// A second copy of the service endpoint (the password change and the IP registration send to
// it), and the store links that "UpdateStart" opens.

#include <QString>

class GeneralSettings {
public:
    static inline QString DOMAIN;
    static inline QString ANDROID_STORE;
    static inline QString APPLE_STORE;
    static inline bool ANDROID = false;
    static void reset();
};
