#pragma once
// The touch shield: an invisible full-screen layer above everything the app shows that takes
// every tap while a shielded request runs. It counts the shielded requests in flight and comes
// down only when the last one has ended. Up for a while, it shows the shared busy indicator.

#include "platform/Node.h"

class Preloader : public platform::Node {
    Q_OBJECT
public:
    Preloader();

    // Shows the shield / hides it, regardless of the count.
    void initialize();
    void disposeTemporarily();

    // A shielded request starts / ends (by answer or failure).
    void requestStarted();
    void requestEnded();
    [[nodiscard]] int requestsInFlight() const { return m_inFlight; }

    void onAddedToStage() override;
    ~Preloader() override;

private:
    void watch(bool on);

    int m_inFlight = 0;
    qint64 m_upSince = 0;
    int m_frame = 0; // the frame ticker's listener while the shield is up, else 0
};
