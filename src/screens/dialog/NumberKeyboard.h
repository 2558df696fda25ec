#pragma once
// The text-input dialog's own number pad for amounts: ten digits, a decimal comma and a
// backspace key at the foot of the screen. Each tapped key goes to the dialog alone as a data
// message: the digit, "," or "back".

#include "component/Screen.h"

#include <QPointer>
#include <QVector>

class NumberKeyboard : public Screen {
    Q_OBJECT
public:
    static inline const QString DATA = QStringLiteral("data");

    NumberKeyboard();
    ~NumberKeyboard() override;

    void initialize() override { setVisible(true); }
    void disposeTemporarily() override { setVisible(false); }
    void screenSizeUpdate() override { draw(); }

    [[nodiscard]] double padHeight() const;

protected:
    void onAddedToStage() override;

private:
    struct Key {
        QString name;
        QString message;
        bool digit;
        QPointer<platform::Node> area;
    };
    void draw();
    void paintKey(const Key &key, bool pressed);
    void releaseAll();
    void onTouch(platform::TouchEvent &e);

    QVector<Key> m_keys;
    QPointer<platform::Node> m_content;
    QString m_pressed;
    QPointer<platform::Node> m_releaseHost;
    int m_releaseListener = 0;
    double m_keyW = 0;
    double m_keyH = 0;
};
