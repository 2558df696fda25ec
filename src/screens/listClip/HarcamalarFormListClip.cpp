/*
 * Fetches the sent expense forms and draws one fixed-height row for each. onAddedToStage() creates
 * the message label and the content node, then formService() asks for the list. formSuccess()
 * replaces form_ar, has draw() rebuild the rows from it and sends REFRESH once the new height is
 * settled. Calling formService() again reloads the list in place.
 */
#include "HarcamalarFormListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "data/User_db.h"
#include "platform/Symbol.h"
#include "screens/Harcamalar.h"
#include "screens/dialog/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "utils/ServiceAnswer.h"

HarcamalarFormListClip::HarcamalarFormListClip(int index) : ListRow(index)
{
    setName(QStringLiteral("harcama_form_list"));
}

void HarcamalarFormListClip::onAddedToStage()
{
    // One label serves two messages: the loading text now, and "Kayıt bulunamadı." once an answer
    // has been read.
    info_txt = new platform::Label(QStringLiteral("info_txt"));
    addChild(info_txt);
    CreateTextField::action(info_txt, QStringLiteral("Liste yükleniyor.\n\nLütfen bekleyiniz."),
                            px(30 + FontSettings::LARGE_SIZE), CreateTextField::Align::Center,
                            FontSettings::regular.fontName, App::width - px(40), 0, px(20), px(150), 0x4B4946);
    content_mc = new platform::Node(QStringLiteral("content_mc"));
    addChild(content_mc);
    // Requested last, because formSuccess() and draw() skip the label or the content node when it
    // does not exist yet.
    formService();
}

void HarcamalarFormListClip::formService()
{
    QPointer<HarcamalarFormListClip> self(this);
    // The request only reads, so a failed connection needs no more than the alert; form_ar and the
    // rows are not touched.
    Harcamalar::request(
        this, {{QStringLiteral("do"), QStringLiteral("expense-forms")}, {QStringLiteral("reg-id"), User_db::SICIL_NO}},
        true, [self](const QString &answer) { self->formSuccess(answer); }, [] { Alert::connectionFailed(); });
}

std::pair<quint32, quint32> HarcamalarFormListClip::tickColors(const QString &status)
{
    // The status is compared as exact text, so "01" or an empty status also reaches the last case
    // and gives two green ticks.
    if (status == QLatin1String("0"))
        return {TICK_GREY, TICK_GREY};
    if (status == QLatin1String("1"))
        return {TICK_GREEN, TICK_GREY};
    return {TICK_GREEN, TICK_GREEN};
}

void HarcamalarFormListClip::formSuccess(const QString &answer)
{
    // No value means the answer could not be read. An empty list is a valid answer: it clears the
    // rows and brings up the message.
    std::optional<QList<FormRecord>> read = SelfServiceAnswers::expenseForms(answer);
    // An answer that does not read is a failed load: the rows shown stay.
    if (!read) {
        Alert::connectionFailed();
        return;
    }
    form_ar = std::move(*read);
    draw();
    if (info_txt) {
        // The text is replaced even when the label gets hidden, so the loading text does not come
        // back with a later empty list.
        info_txt->setText(QStringLiteral("Kayıt bulunamadı."));
        info_txt->setVisible(form_ar.isEmpty());
    }
    send(REFRESH);
}

void HarcamalarFormListClip::draw()
{
    if (!content_mc)
        return;
    // Without this a reload would draw its rows over the old ones.
    content_mc->removeChildren();
    const double h = px(90);
    double y = 0;
    for (const FormRecord &form : std::as_const(form_ar)) {
        auto *row = new platform::Node(QStringLiteral("form_row"));
        content_mc->addChild(row);
        row->setXY(0, y);
        DrawRoundRect::Action(row, App::width, h, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);
        row->setTapsEnabled(false);

        auto *date = new platform::Label(QStringLiteral("date_txt"));
        row->addChild(date);
        CreateTextField::action(date, form.date, px(30 + FontSettings::LARGE_SIZE), CreateTextField::Align::Left,
                                FontSettings::regular.fontName, App::width / 2, 0, px(20), 0, 0x000000, false);
        // The text height is known only after CreateTextField::action(), so centring comes second:
        // in a row of 90, a text 36 high goes to 45 - 18 = 27.
        date->setY(h / 2 - date->textHeight() / 2);

        auto *amount = new platform::Label(QStringLiteral("amount_txt"));
        row->addChild(amount);
        // The right-aligned amount ends 100 before the right edge and leaves that space to the
        // ticks. At a width of 640 and a px() scale of 1 it spans 320 to 540, with the ticks
        // starting at 560 and 580.
        CreateTextField::action(amount, form.amount + QStringLiteral(" TL"), px(30 + FontSettings::LARGE_SIZE),
                                CreateTextField::Align::Right, FontSettings::regular.fontName,
                                App::width / 2 - px(100), 0, App::width / 2, 0, 0x313233, false);
        amount->setY(h / 2 - amount->textHeight() / 2);

        const auto [first, second] = tickColors(form.status);
        // Each entry holds the node name, the distance of the tick's left side from the right
        // edge, and its colour.
        const std::pair<const char *, std::pair<double, quint32>> ticks[] = {{"tick1", {80, first}},
                                                                             {"tick2", {60, second}}};
        for (const auto &[name, place] : ticks) {
            platform::Symbol *tick = ImageLoader::movieClipLoader(row, QStringLiteral("HarcamaTickIcon"),
                                                                  QString::fromLatin1(name), 1, 0, 0, false, true,
                                                                  true, place.second);
            // Placed after loading because centring needs the symbol's height; a symbol that did
            // not load is left out and the row stays usable.
            if (tick)
                tick->setXY(App::width - px(place.first), h / 2 - tick->height() / 2);
        }

        auto *line = new platform::Node(QStringLiteral("row_line"));
        row->addChild(line);
        DrawRoundRect::Action(line, App::width, 1, 0, 0, 0, 0, 0, 0, 0xC8C7CC, 1);
        line->setTapsEnabled(false);
        // The line takes the last pixel inside the row, so the next row, starting at h, does not
        // cover it.
        line->setXY(0, h - 1);
        y += h;
    }
}
