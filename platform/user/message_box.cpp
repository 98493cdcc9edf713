/*
 * Shows message boxes through QMessageBox and answers with the ID values of the old call. One
 * record ties each Qt button to its label and its ID, so the list chosen from the flags both
 * creates the buttons and translates the pressed one back. MessageBox asks the answer hook first,
 * and only without one does it build a box, run it modally and map the result. The hook is shared
 * by the whole process.
 */
#include "platform/user/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/user/window_handle.h"

namespace platform::user {

namespace {

struct BoxButton {
    QMessageBox::StandardButton button;
    const char* text;  // as the Chinese desktop labels it
    int id;
};

constexpr BoxButton kOk{QMessageBox::Ok, "确定", IDOK};
constexpr BoxButton kCancel{QMessageBox::Cancel, "取消", IDCANCEL};
constexpr BoxButton kAbort{QMessageBox::Abort, "中止(&A)", IDABORT};
constexpr BoxButton kRetry{QMessageBox::Retry, "重试(&R)", IDRETRY};
constexpr BoxButton kIgnore{QMessageBox::Ignore, "忽略(&I)", IDIGNORE};
constexpr BoxButton kYes{QMessageBox::Yes, "是(&Y)", IDYES};
constexpr BoxButton kNo{QMessageBox::No, "否(&N)", IDNO};

std::vector<BoxButton> buttons_of(UINT flags) {
    // The low four bits are a number, not separate flags: MB_YESNOCANCEL is 3 and would pass a bit
    // test for MB_OKCANCEL, which is 1.
    switch (flags & 0x0F) {
        case MB_OKCANCEL:
            return {kOk, kCancel};
        case MB_ABORTRETRYIGNORE:
            return {kAbort, kRetry, kIgnore};
        case MB_YESNOCANCEL:
            return {kYes, kNo, kCancel};
        case MB_YESNO:
            return {kYes, kNo};
        case MB_RETRYCANCEL:
            return {kRetry, kCancel};
        default:
            return {kOk};
    }
}

QMessageBox::Icon icon_of(UINT flags) {
    // The icon is a number too: MB_ICONEXCLAMATION, 0x30, contains the bits of both 0x10 and 0x20,
    // so the whole field is compared.
    switch (flags & 0xF0) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

MessageBoxAnswer& answer_hook() {
    static MessageBoxAnswer answer;
    return answer;
}

}  // namespace

void set_message_box_answer(MessageBoxAnswer answer) { answer_hook() = std::move(answer); }

// With a parent, Qt deletes the box along with it; without one, deleting it is up to the caller.
QMessageBox* make_message_box(const std::string& text, const std::string& caption, UINT flags,
                              QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(platform::text::to_qstring(caption));
    box->setText(platform::text::to_qstring(text));
    box->setIcon(icon_of(flags));
    box->setWindowModality(Qt::ApplicationModal);
    const std::vector<BoxButton> kinds = buttons_of(flags);
    for (const BoxButton& s : kinds) {
        // Adding the button by its standard kind lets button() and standardButton() find it later;
        // only its label is then replaced.
        QPushButton* b = box->addButton(s.button);
        b->setText(platform::text::to_qstring(s.text));
    }
    // Bits 8 to 11 hold the index: MB_DEFBUTTON2 gives 1. An index beyond the list falls back to
    // the first button, so MB_YESNO with MB_DEFBUTTON3 (index 2 of 2 buttons) picks Yes.
    const std::size_t def = static_cast<std::size_t>((flags >> 8) & 0x0F);
    box->setDefaultButton(
        qobject_cast<QPushButton*>(box->button(kinds[def < kinds.size() ? def : 0].button)));
    // Escape answers Cancel where there is one and OK on a lone OK, as it did.
    if (QAbstractButton* cancel = box->button(QMessageBox::Cancel))
        box->setEscapeButton(cancel);
    else if (kinds.size() == 1)
        box->setEscapeButton(box->button(QMessageBox::Ok));
    return box;
}

int MessageBox(HWND hWnd, const char* lpText, const char* lpCaption, UINT uType) {
    // Null texts are replaced on this path as well, because the hook takes strings and a
    // std::string cannot be built from null.
    if (answer_hook())
        return answer_hook()(lpText != nullptr ? lpText : "",
                             lpCaption != nullptr ? lpCaption : "错误", uType);
    std::unique_ptr<QMessageBox> box(make_message_box(lpText != nullptr ? lpText : "",
                                                      lpCaption != nullptr ? lpCaption : "错误",
                                                      uType, widget_of(hWnd)));
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    const QMessageBox::StandardButton pressed =
        clicked != nullptr ? box->standardButton(clicked) : QMessageBox::NoButton;
    // The same flags give the same list that made the buttons, so a pressed button is found here.
    for (const BoxButton& s : buttons_of(uType))
        if (s.button == pressed) return s.id;
    // Closed without a button: OK for a lone OK, else Cancel.
    return (uType & 0x0F) == MB_OK ? IDOK : IDCANCEL;
}

}  // namespace platform::user
