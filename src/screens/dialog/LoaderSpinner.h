#pragma once
// The busy overlay's spinner: twelve spokes fading round a circle, turning by itself while
// it runs (one step every 80 ms of the app's clock, on the display's frames).

#include "platform/Node.h"

class LoaderSpinner : public platform::Node {
    Q_OBJECT
public:
    static constexpr double SIZE = 80;  // design pixels, before the app's scale

    explicit LoaderSpinner(const QString &name = QStringLiteral("load_mc"));
    ~LoaderSpinner() override;

    void start();
    void stop();
    [[nodiscard]] bool isRunning() const { return m_tick != 0; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    [[nodiscard]] QRectF ownRect() const override;

private:
    int m_tick = 0;
    int m_step = 0;
};
