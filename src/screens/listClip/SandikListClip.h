#pragma once
// The whole form of the ballot-box lookup: the search field over its box, the search button,
// the result box and the list of matches. Sandik hands it the taps on its areas.

#include "component/ListLoader.h"
#include "data/User_db.h"
#include "net/service/PhpData.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/TextInput.h"

#include <QPointer>
#include <functional>

class ButtonLoader;

class SandikListClip : public platform::Node {
    Q_OBJECT
public:
    SandikListClip();
    ~SandikListClip() override;

    // Resets the form and shows it.
    void initialize();
    // Hides the form, its native field included.
    void disposeTemporarily();
    // false when a result or the matches were shown: the form is reset instead of closing.
    [[nodiscard]] bool backStatus();
    // A tap on one of the form's areas ("user_bg", "giris_btn").
    void touched(const QString &name);

    // For tests and tools.
    [[nodiscard]] platform::TextInput *field() const { return m_field; }
    [[nodiscard]] ListLoader *list() const { return m_list; }
    [[nodiscard]] platform::Node *resultBox() const { return m_resultBg; }
    [[nodiscard]] platform::Label *resultText() const { return m_resultText; }
    [[nodiscard]] platform::Label *hint() const { return m_hint; }
    // The fill of the result box as last drawn.
    [[nodiscard]] quint32 resultFill() const { return m_resultFill; }

private:
    void build();
    void layout();
    void resetScene();
    void textChange();
    void gonderClick();
    void searchSuccess(const QString &answer);
    void showBox();
    void showBoxSuccess(const QString &answer);
    void alertShow(const QString &text);
    void boxShow(const QString &text, bool green);
    void forget();
    // The field steps aside under an alert and comes back, with its text, when it closes.
    std::function<void()> fieldAside();
    void request(const RequestPairs &pairs, std::function<void(const QString &)> loaded, std::function<void()> failed);

    quint64 m_ticket = 0;
    quint32 m_resultFill = 0;
    double m_layoutWidth = 0;
    QPointer<platform::Node> m_box;
    QPointer<platform::Label> m_hint;
    QPointer<platform::TextInput> m_field;
    QPointer<ButtonLoader> m_button;
    QPointer<platform::Node> m_resultBg;
    QPointer<platform::Label> m_resultText;
    QPointer<ListLoader> m_list;
};
