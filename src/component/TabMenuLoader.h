#pragma once
// The column header over a self-service list: a row of cells, each a share of the width with
// its bold, centred label.

#include "platform/Node.h"

#include <QList>
#include <QString>

class TabMenuLoader : public platform::Node {
    Q_OBJECT
public:
    struct Column {
        QString label;
        double share;  // of the full width, 0 to 1
    };

    explicit TabMenuLoader(QList<Column> columns, const QString &name = QStringLiteral("tab_mc"));

    // Draws the cells again at the screen's current width.
    void layout();

    static constexpr double HEIGHT = 70;  // design pixels

protected:
    void onAddedToStage() override;

private:
    QList<Column> m_columns;
};
