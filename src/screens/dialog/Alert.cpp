#include "Alert.h"

#include "AlertDialog.h"

void Alert::connectionFailed(std::function<void()> onClose)
{
    show(QStringLiteral("Bağlantı Sağlanamadı!"),
         QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz."),
         QStringLiteral("Tamam"), std::move(onClose));
}

void Alert::show(const QString &title, const QString &msg, const QString &buttonLabel, std::function<void()> callback)
{
    if (!clip)
        return;
    alertType = QStringLiteral("0");
    Alert::title = title;
    Alert::msg = msg;
    yesBtnName = buttonLabel;
    yesFunc = callback;
    noFunc = std::move(callback);
    clip->initialize(false);
}

void Alert::showYesNo(const QString &title, const QString &msg, const QString &yes, const QString &no,
                      std::function<void()> yesFunc, std::function<void()> noFunc)
{
    if (!clip)
        return;
    alertType = QStringLiteral("1");
    Alert::title = title;
    Alert::msg = msg;
    yesBtnName = yes;
    noBtnName = no;
    Alert::yesFunc = std::move(yesFunc);
    Alert::noFunc = std::move(noFunc);
    clip->initialize(false);
}

void Alert::toast(const QString &text)
{
    if (!clip)
        return;
    toast_message = text;
    clip->initialize(true);
}

void Alert::reset()
{
    title.clear();
    msg.clear();
    yesBtnName = QStringLiteral("Evet");
    noBtnName = QStringLiteral("Hayır");
    alertType = QStringLiteral("0");
    yesFunc = nullptr;
    noFunc = nullptr;
    toast_message.clear();
    clip = nullptr;
}
