#pragma once
// The task module's one shared memory: the staff of the zone, the staff member's groups,
// projects, targets and working plans as last loaded, the selections one screen hands to the
// next, the stack of open detail records with the rights tests over it, the records of items
// being created and the filters lists open with. Class-level only; it sends nothing and never
// fails. Sign-out forgets all of it but the card mode, which lives on the device.

#include "data/User_db.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// One entry of a name list: an id and a name.
struct NameEntry {
    QString id;
    QString name;
    bool operator==(const NameEntry &) const = default;
};

struct TaskGroupRecord {
    QString id;
    QString name;
    QString members; // a name list
    QString adminId; // the first member
};

struct TaskProjectRecord {
    QString id, createdBy, name, dsc, status, date, target;
    // The seventh field of a target's project rows, kept beside target.
    QString working_area = {};
};

struct TaskTargetRecord {
    QString id, w_id, w_name, createdBy, name, dsc, date, due_date;
};

struct TaskWorkareaRecord {
    QString id, createdBy, name, dsc, date;
};

struct TaskWorkareaTargetRecord {
    QString id, createdBy, workId, name, dsc, iss_date, due_date;
};

struct TaskCalendarRecord {
    QString id, createdBy, name, date, taskComplete;
};

struct TaskAssignmentRecord {
    QString assigner, assignee, assigneeName, assignType;
};

// A record of the details stack: a task's details, or a project's settings (no taskId).
// The rights tests read createdBy, taskAssigned and taskInfo; the screens keep the rest in fields.
struct TaskDetailRecord {
    std::optional<QString> taskId;
    QString createdBy;
    QString taskAssigned; // a name list
    QString taskInfo;     // a name list
    QVariantMap fields;
};

struct NewTaskRecord {
    QString type = QStringLiteral("task");
    QString taskId = QStringLiteral("0");
    QString createdBy, taskName, taskDsc, taskDate, taskGroup, taskAssigned, taskCC, taskProjectId;
};

// A project being created, and the record the project settings form edits: name lists
// ("id~name|id~name") of its people, groups and its one target.
struct NewProjectRecord {
    QString type = QStringLiteral("project");
    QString projectId = QStringLiteral("0");
    QString projectName, createdBy, createdByName, dsc, date, projectUser, projectGroup, projectTarget;
};

struct NewTargetRecord {
    QString type = QStringLiteral("target");
    QString workingId;
    QString targetId = QStringLiteral("0");
    QString targetName, createdBy, createdByName, date, dsc;
};

struct NewWorkingAreaRecord {
    QString name, dsc;
};

class Task_db {
public:
    // Assignment types.
    static inline const QString TYPE_USER = QStringLiteral("0");
    static inline const QString TYPE_GROUP = QStringLiteral("1");
    static inline const QString TYPE_INFO = QStringLiteral("2");

    // The task calendar's today and shown month, fixed at the first opening in the run.
    static inline int CURRENT_YEAR = 0;
    static inline int CURRENT_MONTH = 0; // from 0
    static inline int CURRENT_DATE = 0;
    static inline int SELECT_YEAR = 0;
    static inline int SELECT_MONTH = 0;
    static inline QString GOREV_DATE;
    static inline bool DATE_LOAD = true;
    static inline QList<TaskCalendarRecord> calander_ar = {};

    // The open task.
    static inline QString task_id;
    static inline QString task_name;
    static inline QList<TaskDetailRecord> details_ar = {};
    static inline QString status_change_task_st;
    static inline QString status_change_task_id;
    static inline QString task_admin_id;
    static inline QHash<QString, TaskAssignmentRecord> assignments_dict = {};
    // "0" full task cards (default), "1" the short preview; stored under task_preview.
    static inline QString TASK_PREVIEW = QStringLiteral("0");

    // People and groups.
    static inline QString person_list; // a name list of the staff of the zone
    static inline QHash<QString, QString> person_obj = {};
    static inline QList<TaskGroupRecord> project_ar = {}; // the groups, the name notwithstanding
    static inline QStringList group_id = {};
    static inline QString project_id;
    static inline QString project_name;
    static inline QString project_admin; // the open group's first member
    static inline QString project_edit_id;
    static inline QString project_new_name;
    static inline QString project_user_data; // a name list
    static inline NameEntry delete_data = {};
    static inline NameEntry project_delete_data = {};

    // Projects.
    static inline QHash<QString, TaskProjectRecord> project_dict = {};
    static inline QList<TaskProjectRecord> project_full_list = {};
    static inline QList<TaskProjectRecord> project_list = {};
    static inline QString project_list_id;
    static inline QString PROJECT_FILTER = QStringLiteral("4");

    // Targets.
    static inline QHash<QString, TaskTargetRecord> target_dict = {};
    static inline QList<TaskTargetRecord> target_list = {};
    static inline QString target_list_id;
    static inline QString target_edit_id;
    static inline QString target_edit_name;

    // Working plans.
    static inline QHash<QString, TaskWorkareaRecord> workarea_dict = {};
    static inline QList<TaskWorkareaRecord> workarea_full_list = {}; // answer order
    static inline QList<TaskWorkareaRecord> workarea_list = {};      // by date, undated last
    static inline QString workarea_list_id;
    static inline QString workarea_edit_id;
    static inline QString workarea_edit_name;
    static inline QList<TaskWorkareaTargetRecord> workarea_target_list = {};

    // Status filters the lists open with: "0" overdue, "1" open, "2" in progress, "3" done, "4" all.
    static inline QString GOREVLERIM_FILTER = QStringLiteral("4");
    static inline QString ATANANLAR_FILTER = QStringLiteral("4");

    // Records of items being created.
    static inline NewTaskRecord new_task = {};
    static inline NewProjectRecord new_project = {};
    static inline NewTargetRecord new_target = {};
    static inline NewWorkingAreaRecord new_workingarea = {};

    // Fixes the task calendar's today and shown month at the first call of the run.
    static void loader();

    static void personObjAdd(const QString &id, const QString &name);
    [[nodiscard]] static QString personObjName(const QString &id);
    // The loaded groups' ids joined by ",", "" for none.
    [[nodiscard]] static QString groupServiceId();
    // The groups of one get-group answer: project_ar replaced, group_id rebuilt without repeats.
    static void storeGroups(const QList<TaskGroupRecord> &groups);
    static void groupAdd(const QString &id);
    static void groupRemove(const QString &id);

    // The details stack; the top is the last element.
    [[nodiscard]] static const TaskDetailRecord *detailsObject();
    [[nodiscard]] static QString detailsTaskId();
    // A record with the top's taskId (two without one count as equal) replaces the top.
    static void detailsAdd(const TaskDetailRecord &record);
    static void detailsUpdate(const TaskDetailRecord &record);
    static void removeDetails();

    // Rights of the signed-in staff member over the stack.
    [[nodiscard]] static bool taskEditAdmin();
    [[nodiscard]] static bool taskInfoUser();
    [[nodiscard]] static bool taskAssignedUser();
    [[nodiscard]] static bool taskFullPreview() { return TASK_PREVIEW == QLatin1String("0"); }

    [[nodiscard]] static QString projectName(const QString &id) { return project_dict.value(id).name; }
    [[nodiscard]] static QString projectDsc(const QString &id) { return project_dict.value(id).dsc; }
    [[nodiscard]] static QString projectCreatedBy(const QString &id) { return project_dict.value(id).createdBy; }
    [[nodiscard]] static QString projectDate(const QString &id) { return project_dict.value(id).date; }
    [[nodiscard]] static QString projectStatus(const QString &id) { return project_dict.value(id).status; }
    [[nodiscard]] static QString projectTargetId(const QString &id) { return project_dict.value(id).target; }
    [[nodiscard]] static QString targetName(const QString &id) { return target_dict.value(id).name; }
    [[nodiscard]] static QString targetDsc(const QString &id) { return target_dict.value(id).dsc; }
    [[nodiscard]] static QString targetDate(const QString &id) { return target_dict.value(id).due_date; }
    // The plan's name from the plans loaded, not the target's own copy of it.
    [[nodiscard]] static QString targetWorkingName(const QString &id) { return workingName(target_dict.value(id).w_id); }
    [[nodiscard]] static QString workingName(const QString &id) { return workarea_dict.value(id).name; }
    [[nodiscard]] static QString workingDsc(const QString &id) { return workarea_dict.value(id).dsc; }
    [[nodiscard]] static QString workingCreatedBy(const QString &id) { return workarea_dict.value(id).createdBy; }

    // Name lists: entries "id~name" joined by "|", none after the last.
    [[nodiscard]] static QList<NameEntry> nameEntries(const QString &list);
    [[nodiscard]] static bool nameListHas(const QString &list, const QString &id);
    // Appends unless the id is there already; the name is cleaned first.
    [[nodiscard]] static QString nameListAdd(const QString &list, const QString &id, const QString &name);
    // Drops every entry of the id.
    [[nodiscard]] static QString nameListRemove(const QString &list, const QString &id);
    // A name as it may stand in a name list: "~" and "|" become blanks.
    [[nodiscard]] static QString cleanName(const QString &name);

    // The due day of a task date ("2024-05-03"); none for "0000-00-00", a day that does not
    // exist, or any text that is not three plain numbers.
    [[nodiscard]] static std::optional<QDate> dueDay(const QString &date);
    // Not done, and its due day has begun (a task due today is overdue all day).
    [[nodiscard]] static bool isOverdue(const QString &status, const QString &date, qint64 nowMs);

    // Sign-out: everything but the card mode.
    static void forgetSession();
    static void reset();

private:
    static inline const bool m_forgetRegistered =
        (User_db::registerForget(&Task_db::forgetSession, User_db::Forgetter::Store), true);
};
