#pragma once
// The edit form of the target target_list_id: its name, description and date each change with
// one request, and the record and the store take the new value only on "r=s"; the target is
// deleted from the bar. It tells its owner "EditTargetBackClose" when closed, and after a
// deletion "EditTargetDeleteSuccess" first.

#include "modules/task_manager/screen/WorkingAreaTargetForm.h"

class WorkingAreaTargetEdit : public WorkingAreaTargetForm {
    Q_OBJECT
public:
    static inline const QString NAME_EMPTY = QStringLiteral("Hedef adı boş olamaz.");
    static inline const QString NAME_FAILED = QStringLiteral("Hedef adı değiştirilemedi. Daha sonra tekrar dene");
    static inline const QString DSC_FAILED = QStringLiteral("Hedef açıklaması değiştirilemedi. Daha sonra tekrar dene");
    static inline const QString DATE_FAILED = QStringLiteral("Hedef tarihi değiştirilemedi. Daha sonra tekrar dene");
    static inline const QString DELETE_FAILED =
        QStringLiteral("Hedef silinirken hata oluştu. Daha sonra tekrar dene");

    WorkingAreaTargetEdit();

    // new_target from the store's entry of target_list_id; then shown.
    void initialize() override;
    // Tells the owner "EditTargetBackClose"; what was saved stays saved.
    void backClick() override;

protected:
    void onAddedToStage() override;
    void textSaved(bool name, const QString &text) override;
    void dateSaved(const QString &text) override;
    void controlTapped(const QString &name) override;

private:
    // True while the form still holds this target in this session.
    [[nodiscard]] std::function<bool()> current();
    void askDelete();
};
