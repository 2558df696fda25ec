#pragma once
// Registry of the single instances several screens reach: the request facade, the touch shield
// and the task module's pickers. Each object puts itself in its slot when it is added to the
// display and stays there for the run, so plain pointers are enough.

namespace platform {
class Node;
}
class Service;
class Preloader;
class AddUser;
class GroupAdd;
class ProjectAdd;
class TargetAdd;
class WorkingAreaAdd;

class Scn {
public:
    static inline Service *SERVICE = nullptr;
    static inline Preloader *PRELOADER = nullptr;
    static inline AddUser *ADD_USER = nullptr;
    static inline GroupAdd *ADD_GROUP = nullptr;
    static inline ProjectAdd *ADD_PROJECT = nullptr;
    static inline TargetAdd *ADD_TARGET = nullptr;
    static inline WorkingAreaAdd *ADD_WORKING_AREA = nullptr;

    // Declared slots that nothing sets or reads.
    static inline platform::Node *MAIN = nullptr;
    static inline platform::Node *START = nullptr;
    static inline platform::Node *SCREENS = nullptr;
    static inline platform::Node *PICKER_LIST = nullptr;
    static inline platform::Node *LOADER = nullptr;
    static inline platform::Node *NAVIGATION_BAR = nullptr;

    // Empties every slot (tests).
    static void reset();
};
