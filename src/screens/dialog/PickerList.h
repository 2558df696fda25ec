#pragma once
// The app's one shared choice list: over a veil, rows of labels with radio marks and the
// buttons VAZGEÇ and TAMAM. A screen fills PickerOptions, listens for DATA on the picker and
// raises "PickerListStart"; the picker answers with the chosen index or "vazgec" and raises
// "PickerClose" itself.

#include "PickerListClip.h"
#include "component/Screen.h"
#include "component/ScrollList.h"

#include <QPointer>
#include <QVector>

class PickerList : public Screen {
    Q_OBJECT
public:
    static inline const QString DATA = QStringLiteral("data");
    static inline const QString CANCELLED = QStringLiteral("vazgec");

    PickerList();
    ~PickerList() override;

    // Builds the rows from PickerOptions and shows the picker.
    void initialize() override;
    // Hides the picker and drops its rows; the options stay.
    void disposeTemporarily() override;
    // Draws the overlay again and, while shown, builds the rows again.
    void screenSizeUpdate() override;
    // Cancels, as VAZGEÇ does.
    void backClick() override;

    [[nodiscard]] QVector<PickerListClip *> rows() const;
    [[nodiscard]] PickerListClip *row(int index) const;
    [[nodiscard]] ScrollList *scrollList() const { return m_scroll; }
    [[nodiscard]] platform::Node *rowContainer() const { return m_rows; }
    [[nodiscard]] bool cancelShown() const;
    // Height of the window the rows show in.
    [[nodiscard]] static double windowHeight();

protected:
    void onAddedToStage() override;

private:
    void drawFrame();
    void placeButtons(bool withCancel);
    void buildRows();
    void confirm();
    void cancel();
    void send(const QString &text);
    void close(quint64 opening);
    void onTouch(platform::TouchEvent &e);

    QPointer<platform::Node> m_panel;
    QPointer<platform::Node> m_rows;
    QPointer<ScrollList> m_scroll;
    QPointer<platform::Node> m_cancel;
    QPointer<platform::Node> m_ok;
    QPointer<platform::Label> m_cancelLabel;
    QPointer<platform::Label> m_okLabel;
    QVector<QPointer<PickerListClip>> m_rowList;
    QPointer<PickerListClip> m_chosen;
    // Counts openings, so an answer can tell whether its listener opened the picker again.
    quint64 m_openings = 0;
};
