#pragma once
// The desktop's picker of the run: each opening puts a DateTimePickerPanel over the stage and
// reports its answer. Without a stage it closes at once without a choice.

#include "DateTimePicker.h"
#include "DateTimePickerPanel.h"

#include <QPointer>

namespace platform {

class DialogDateTimePicker : public DateTimePicker {
    Q_OBJECT
public:
    ~DialogDateTimePicker() override;

    void open(const PickerRequest &request) override;
    void cancel() override;
    [[nodiscard]] bool isOpen() const override { return m_panel != nullptr; }

    // The open panel, for tests that answer it.
    [[nodiscard]] DateTimePickerPanel *panel() const { return m_panel; }

private:
    // Takes the panel down; the focus goes back to where it was before the opening.
    void closePanel();

    QPointer<DateTimePickerPanel> m_panel;
    QPointer<QWidget> m_focusBefore;
};

} // namespace platform
