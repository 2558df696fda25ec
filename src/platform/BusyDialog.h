#pragma once
// The platform's busy dialog: a small light box with a turning spinner, centred over the
// stage, that the user cannot cancel. Kept as one widget for the run.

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
    void paintEvent(QPaintEvent *event) override;

private:
    explicit BusyDialog(QWidget *parent);
    QTimer *m_timer;
    int m_angle = 0;
};

} // namespace platform
