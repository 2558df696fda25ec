#pragma once
// Base of every list row: built by a list from its index (and the list's data), shown by
// initialize(), reporting to its list with data messages ("click", "refresh" or its own text).

#include "component/Tap.h"
#include "platform/Event.h"
#include "platform/Node.h"

#include <QVariant>
#include <functional>
#include <type_traits>

class ListRow : public platform::Node {
    Q_OBJECT
public:
    // The type of the data messages between rows, lists and screens.
    static inline const QString DATA = QStringLiteral("data");
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString REFRESH = QStringLiteral("refresh");

    explicit ListRow(int index) : m_index(index) {}

    [[nodiscard]] int index() const { return m_index; }

    // Called by the list right before the row is added; the row shows itself here.
    virtual void initialize() { setVisible(true); }
    // What the row does on its own "click", when the list lets the click through.
    virtual void thisClick() {}

protected:
    // A non-bubbling data message to the list.
    void send(const QString &text)
    {
        platform::DataEvent event(DATA, text);
        dispatchEvent(event);
    }
    // Runs the handler at the release of a press on the same hit area (see Tap).
    void onTap(std::function<void(platform::TouchEvent &)> handler) { Tap::listen(this, std::move(handler)); }

private:
    int m_index;
};

// How a list makes row i: a new row, given the list's data when the list has some.
using RowFactory = std::function<ListRow *(int index, const QVariant &data)>;

// The factory of a row class with a constructor (index) and/or (index, data).
template <class Row>
RowFactory rowClass()
{
    static_assert(std::is_base_of_v<ListRow, Row>, "rows derive from ListRow");
    static_assert(std::is_constructible_v<Row, int> || std::is_constructible_v<Row, int, const QVariant &>,
                  "a row is made from its index, or from its index and the list's data");
    return [](int index, const QVariant &data) -> ListRow * {
        if constexpr (std::is_constructible_v<Row, int, const QVariant &>) {
            if (data.isValid() || !std::is_constructible_v<Row, int>)
                return new Row(index, data);
        }
        if constexpr (std::is_constructible_v<Row, int>)
            return new Row(index);
        return nullptr;
    };
}
