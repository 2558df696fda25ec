#pragma once
// Registry of the one shared picker list, on which screens wait for a picker's answer.

class PickerList;

class AppScene {
public:
    // Set by the picker itself when it is added to the display during start-up.
    static inline PickerList *PICKER_LIST = nullptr;

    static void reset();
};
