#pragma once
// The profile's map tab: it draws nothing of its own. Shown for a member without coordinates it
// looks the address up and stores the coordinates with the service; the map placeholder is told
// to show or hide its map.

#include "platform/Node.h"

namespace profiles {

class Maps : public platform::Node {
    Q_OBJECT
public:
    Maps();

    void initialize();
    void disposeTemporarily();
    void screenSizeUpdate();

    // The address text looked up for the selected member.
    [[nodiscard]] static QString lookupAddress();

private:
    void lookup();

};

} // namespace profiles
