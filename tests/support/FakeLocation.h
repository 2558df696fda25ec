#pragma once
// A location service the test drives: it answers permission requests as told, and each running
// source reports a fix when tick() finds its interval passed on the app clock.

#include "platform/Location.h"

#include <QList>
#include <QPointer>

class FakeLocation : public platform::Location {
    Q_OBJECT
public:
    bool supported = true;
    // Answers in turn; once used up, every request is granted.
    QList<platform::Permission> answers;
    double latitude = 41.0082;
    double longitude = 28.9784;

    int permissionRequests = 0;
    int sourcesMade = 0;

    [[nodiscard]] bool isSupported() const override { return supported; }
    void requestPermission(std::function<void(platform::Permission)> answer) override;
    [[nodiscard]] std::unique_ptr<platform::LocationSource> createSource() override;

    // Every running source whose interval has passed since it started or last reported reports
    // once; returns how many did.
    int tick();
    // The interval asked of the newest live source; 0 when it is stopped or there is none.
    [[nodiscard]] int interval() const;
    [[nodiscard]] int runningSources() const;

private:
    QList<QPointer<platform::LocationSource>> m_sources;
};
