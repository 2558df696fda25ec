/*
 * Types a text into a widget one character at a time, through QTest for ASCII and through
 * hand-built press and release events for the rest.
 */
#include "support/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

void Keyboard::type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // 'a' (0x61) goes to keyClicks(), 'ş' (0x15F) to the events below.
        if (c.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}
