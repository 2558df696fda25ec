/*
 * Stateless helpers that forms combine into an edit: ask() or pickDate() obtains a value, named()
 * and complete() check it, change() sends it, and retry() supplies a failure handler that leads
 * back to the dialog. Answers come later through callbacks, so several helpers test a guard object
 * or a live() condition at the moment of the answer, not when the question is put. body(), bar()
 * and band() build the parts of a form's page that do not depend on its record.
 */
#include "FormFlow.h"

#include "component/Create.h"
#include "component/DatePickerHold.h"
#include "component/ListLoader.h"
#include "component/Screen.h"
#include "data/Dialog_db.h"
#include "modules/task_manager/data/TaskChange.h"
#include "modules/task_manager/data/TaskDueDate.h"
#include "modules/task_manager/data/Task_db.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Symbol.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/icon/IconSize.h"
#include "theme/Theme.h"
#include "theme/navigationBar/NavigationBar.h"

#include <QDateTime>
#include <QPointer>

namespace FormFlow {

// The added suffixes bring their own spaces, so the texts in words must not end with one. The
// dialog may outlast the form, which is why guard is held through a QPointer and tested when the
// dialog closes.
void ask(QObject *guard, const Words &words, bool name, const QString &text, std::function<void(const QString &)> saved)
{
    QPointer<QObject> self(guard);
    const QString title = words.title + (name ? QStringLiteral(" İsmi") : QStringLiteral(" Açıklaması"));
    const QString prompt = words.phrase + (name ? QStringLiteral(" ismini ") : QStringLiteral(" açıklamasını ")) + words.verb;
    Dialog_db::inputShow(title, prompt, text, QStringLiteral("Kaydet"), QStringLiteral("Vazgeç"),
                         [self, saved = std::move(saved)](bool confirmed, const QString &typed) {
                             if (self && confirmed)
                                 saved(typed);
                         });
}

void pickDate(DatePickerHold &hold, QObject *context, const QString &shown, std::function<void(const QString &)> chosen)
{
    platform::PickerRequest request;
    request.mode = platform::PickerRequest::Mode::Date;
    const std::optional<QDate> day = Task_db::dueDay(shown);
    // Today is taken from platform::Clock, not from QDate directly, and is the day in local time.
    request.date = day ? *day : QDateTime::fromMSecsSinceEpoch(platform::Clock::nowMs()).date();
    request.acceptLabel = QStringLiteral("Tamam");
    request.cancelLabel = QStringLiteral("Vazgeç");
    hold.open(context, request, [chosen = std::move(chosen)](const QDate &d) { chosen(TaskDueDate::text(d)); });
}

void warn(const QString &message, std::function<void()> after)
{
    Alert::show(QStringLiteral("Uyarı"), message, QStringLiteral("Kapat"), std::move(after));
}

void inform(const QString &message)
{
    Alert::show(QStringLiteral("Bilgi"), message, QStringLiteral("Kapat"));
}

// A description (name false) may be blank. For a name, "   " fails because the test trims it, but
// the text itself is not changed: a caller that saves " Plan " still has its outer blanks.
bool named(bool name, const QString &text, const QString &title, const QString &blank)
{
    if (!name || !text.trimmed().isEmpty())
        return true;
    Alert::show(title, blank, QStringLiteral("Kapat"));
    return false;
}

// The order of the list is the order of priority, and one call shows at most one alert. The caller
// has evaluated every test before this runs, so a later test cannot rely on an earlier one having
// stopped it.
bool complete(std::initializer_list<std::pair<bool, QString>> problems)
{
    for (const auto &[holds, message] : problems)
        if (holds) {
            inform(message);
            return false;
        }
    return true;
}

// live is copied into both handlers, as either may be the one that runs, and it is asked when the
// answer arrives. failed may be empty; live and done are called without a check and must be set.
void change(QObject *guard, const RequestPairs &pairs, std::function<bool()> live, std::function<void()> done,
            std::function<void()> failed)
{
    TaskChange::send(
        guard, pairs,
        [live, done = std::move(done)] {
            if (live())
                done();
        },
        [live, failed = std::move(failed)] {
            if (live() && failed)
                failed();
        });
}

void loadFailed(bool lost)
{
    if (lost)
        Alert::connectionFailed();
    else
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                    QStringLiteral("Tamam"));
}

// Only builds the handler, suited to the failed argument of change(). When it runs, it shows the
// alert and passes on a copy of again, so the same handler can run more than once. Visibility is
// tested when the alert closes, since the form may have been hidden meanwhile.
std::function<void()> retry(Screen *form, const QString &failText, std::function<void()> again)
{
    QPointer<Screen> self(form);
    return [self, failText, again = std::move(again)] {
        warn(failText, [self, again] {
            if (self && self->isVisible())
                again();
        });
    };
}

// Only the yes answer has a callback; declining calls nothing.
void confirm(QObject *guard, const QString &question, std::function<void()> yes)
{
    QPointer<QObject> self(guard);
    Alert::showYesNo(QStringLiteral("Uyarı"), question, QStringLiteral("Evet, Sil"), QStringLiteral("Vazgeç"),
                     [self, yes = std::move(yes)] {
                         if (self)
                             yes();
                     });
}

// Adds the ground before the list so that it lies behind, and must therefore be called before the
// form adds its other parts. The list begins under the top bar and leaves bottom free below it.
ListLoader *body(Screen *form, double bottom, RowFactory rows, const QString &name)
{
    Create::movie_clip(form, QStringLiteral("bg"), 0xFFFFFF, QRectF(0, 0, App::width, App::height), 1, true);
    auto *list = new ListLoader(App::top_height, bottom, std::move(rows), 1);
    list->setName(name);
    form->addChild(list);
    list->disposeTemporarily();
    return list;
}

NavigationBar *bar(Screen *form, const QString &title, const QString &back, const QString &icon, const QString &button)
{
    auto *b = new NavigationBar(App::top_height, title, QStringLiteral("icon_close_32"), back, icon, button);
    form->addChild(b);
    b->colorChange(0x222B37, 0xFFFFFF);
    return b;
}

// Every part's name begins with band.part, except the button, which has the name the form looks
// for in its tap handler.
void band(Screen *form, const Band &band)
{
    const double bottom = App::bottom_height;
    const double y = App::height - bottom;
    Create::movie_clip(form, band.part + QStringLiteral("_bg"), 0xFFFFFF, QRectF(0, y, App::width, bottom), 1);
    Create::movie_clip(form, band.part + QStringLiteral("_line"), band.colour, QRectF(0, y, App::width, band.line), 1);
    platform::Label *label = Create::text_field(form, band.part + QStringLiteral("_txt"), band.text,
                                                Theme::fontSize(band.font), platform::Label::Align::Left,
                                                Theme::regularFontName, band.colour, QRectF(0, y, App::width, bottom));
    platform::Symbol *icon = Create::icon(form, band.icon, band.part + QStringLiteral("_icon"), 1, QRectF(), false,
                                          true, true, band.colour, IconSize::SMALL);
    if (label && icon) {
        // Centres icon and text as one group. On a width of 720, an icon of 32, a gap of 12 and a
        // text of 196 make 240, so the icon starts at 240 and the label at 284. The label is as
        // wide as the band, so textWidth() is used for the sum.
        const double gap = px(12);
        const double x = (App::width - (icon->width() + gap + label->textWidth())) / 2;
        icon->setXY(x, y + bottom / 2 - icon->height() / 2);
        label->setX(x + icon->width() + gap);
    }
    // Added last and fully transparent, so it lies over the icon and the text and takes taps on
    // the whole band.
    Create::movie_clip(form, band.button, 0x000000, QRectF(0, y, App::width, bottom), 0, true);
}

} // namespace FormFlow
