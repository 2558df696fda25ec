#pragma once
// The task module's store. For now it holds the one display preference kept on the device.

#include <QString>

class Task_db {
public:
    // "0" full task cards (default), "1" the short preview; stored under task_preview.
    static inline QString TASK_PREVIEW = QStringLiteral("0");
    static void reset() { TASK_PREVIEW = QStringLiteral("0"); }
};
