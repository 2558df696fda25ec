/*
 * Builds one row from a copy of the match at its index, taken in the constructor, so a later
 * change to the list does not alter what the row shows. Nothing is laid out until the row reaches
 * the stage; from then on a set m_name marks it as built, which stops a second build and lets taps
 * through.
 */
#include "SandikUserListClip.h"

#include "component/CreateTextField.h"
#include "component/DrawRoundRect.h"
#include "component/ImageLoader.h"
#include "platform/Event.h"
#include "platform/Symbol.h"
#include "settings/App.h"
#include "settings/FontSettings.h"

SandikUserListClip::SandikUserListClip(int index) : ListRow(index), m_record(User_db::sandik_user_ar.value(index))
{
    onTap([this](platform::TouchEvent &touch) {
        const QString name = touch.targetName();
        if (name.isEmpty() || !m_name)
            return;
        // The index is stored before the message goes out, so whoever handles "select" can already
        // read the choice.
        User_db::sandik_user_select = this->index();
        send(QStringLiteral("select"));
    });
}

void SandikUserListClip::onAddedToStage()
{
    if (m_name)
        return;
    const double W = App::width;
    auto *bg = new platform::Node(QStringLiteral("row_bg"));
    addChild(bg);

    m_name = new platform::Label(QStringLiteral("name_txt"));
    addChild(m_name);
    CreateTextField::action(m_name, m_record.name, px(26), CreateTextField::Align::Left, FontSettings::bold.fontName,
                            W - px(100), 0, px(20), px(30), 0x000000);
    m_detail = new platform::Label(QStringLiteral("detail_txt"));
    addChild(m_detail);
    const QString detail = QStringLiteral("Sicil No : ") + m_record.sicil_no + QStringLiteral("\nTC.No : ") + m_record.tc_no +
                           QStringLiteral("\nTelefonu : ") + m_record.tel + QStringLiteral("\nTemsilcilik : ") +
                           m_record.agent;
    CreateTextField::action(m_detail, detail, px(24), CreateTextField::Align::Left, FontSettings::regular.fontName,
                            W - px(100), 0, px(20), px(30) + m_name->textHeight() + px(20), 0x4B4946);
    // The px(80) is the px(30) above the name, the px(20) between the labels and px(30) below the
    // details. The backing was added first to lie behind the text but can be drawn only now, when
    // both labels have been measured.
    const double height = m_name->textHeight() + m_detail->textHeight() + px(80);
    DrawRoundRect::Action(bg, W, height, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 1);

    platform::Symbol *arrow = ImageLoader::movieClipLoader(this, QStringLiteral("ForwardIcon"), QStringLiteral("arrow_icon"),
                                                           1, 0, 0, false, true, true, 0xC8C7CC);
    if (arrow)
        arrow->setXY(W - px(20) - arrow->width(), height / 2 - arrow->height() / 2);

    auto *line = new platform::Node(QStringLiteral("row_line"));
    addChild(line);
    DrawRoundRect::Action(line, W, 1, 0, 0, 0, 0, 0, 0, 0xC8C7CC, 1);
    line->setTapsEnabled(false);
    // The line takes the last unit inside the row, so it adds nothing to the height.
    line->setY(height - 1);
}
