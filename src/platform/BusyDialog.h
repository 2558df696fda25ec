#pragma once
// The platform's busy dialog: a small light box with a turning spinner, centred over the
// stage, that the user cannot cancel. It covers the whole stage, so no tap reaches what lies
// beneath while it shows. Kept as one widget for the run.

#include <QWidget>

class QTimer;

namespace platform {

class BusyDialog : public QWidget {
    Q_OBJECT
public:
    // The one dialog of the run, created over the stage on first use; nullptr without a stage.
    [[nodiscard]] static BusyDialog *instance();
    void showDialog();
    void dismiss();
    [[nodiscard]] bool isShowing() const { return isVisible(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit BusyDialog(QWidget *parent);
    [[nodiscard]] QRectF boxRect() const;
    QTimer *m_timer;
    int m_angle = 0;
};

} // namespace platform
