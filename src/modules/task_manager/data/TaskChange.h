#pragma once
// A change to a task that the task endpoint confirms with "r=s": done then, failed on any other
// answer or a network failure, under the touch shield. Nothing runs once guard is gone.

#include "net/service/PhpData.h"

#include <QObject>
#include <functional>

namespace TaskChange {

void send(QObject *guard, const RequestPairs &pairs, std::function<void()> done, std::function<void()> failed);

} // namespace TaskChange
