#pragma once
// The agenda's day pane: the chosen day's date with a plus for a new note, and under it the
// day's chamber events grouped by type and the staff member's own notes ("Notlarım"), each
// note opening a dialog to change or delete it.

#include "component/ListLoader.h"
#include "platform/Label.h"

#include <QPointer>

class AjandaOku : public platform::Node {
    Q_OBJECT
public:
    AjandaOku(double width, double height);

    // Shows the day of GOREV_DATE: its date text and its list, drawn anew.
    void initialize();
    void disposeTemporarily();
    // The agenda screen's back closes the pane.
    void backClick() {}
    // Rebuilds the list after a note was changed or deleted.
    void listClick();
    // The add-note dialog, for the day on view.
    void notEkle();

    [[nodiscard]] QString dateText() const { return m_dateText; }
    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] double paneWidth() const { return m_width; }

protected:
    void onAddedToStage() override;

private:
    void onTouch(platform::TouchEvent &e);

    double m_width;
    double m_height;
    QString m_dateText;
    QPointer<platform::Label> m_date;
    QPointer<ListLoader> m_list;
};
