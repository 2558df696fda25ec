/*
 * Stores the parameters of a text-input dialog in static fields, then asks the registered dialog
 * to open with them. Since there is one set of fields, a second call overwrites the first.
 */
#include "Dialog_db.h"

#include <QDebug>

void Dialog_db::inputShow(const QString &title, const QString &msg, const QString &input_msg,
                          const QString &yesBtnName, const QString &noBtnName, ReturnFnc returnFnc,
                          const QString &input_keyboard, const QString &input_restrict, bool default_keyboard)
{
    // The class name is needed because the parameters hide the fields of the same name.
    Dialog_db::title = title;
    Dialog_db::msg = msg;
    Dialog_db::input_msg = input_msg;
    Dialog_db::yesBtnName = yesBtnName;
    Dialog_db::noBtnName = noBtnName;
    Dialog_db::returnFnc = std::move(returnFnc);
    Dialog_db::input_keyboard = input_keyboard;
    Dialog_db::input_restrict = input_restrict;
    Dialog_db::default_keyboard = default_keyboard;

    // The values above stay stored in this case, and returnFnc is not called from here.
    if (!input) {
        qWarning() << "inputShow: no text-input dialog registered";
        return;
    }
    input->initialize();
}

void Dialog_db::reset()
{
    // Only forgets the dialog; it is not deleted here.
    input = nullptr;
    title.clear();
    msg.clear();
    input_msg.clear();
    yesBtnName = QStringLiteral("Evet");
    noBtnName = QStringLiteral("Hayır");
    returnFnc = nullptr;
    input_keyboard = QStringLiteral("default");
    input_restrict = DEFAULT_RESTRICT;
    default_keyboard = true;
}
