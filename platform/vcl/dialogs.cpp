/*
 * Puts up modal message boxes and reports which button closed them. Text with a flags word goes
 * through message_box to MessageBox; a set of button kinds goes through MessageDlg, which builds a
 * QMessageBox from a static button table and maps the clicked button back to its result. Both hold
 * a ModalScope while the box is open and take the parent window from its owner, if it has one.
 */
#include "platform/vcl/dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <map>
#include <memory>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/user/window_handle.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"

namespace platform::vcl {

int message_box(const std::string& text, const std::string& caption, UINT flags) {
    TScreen::ModalScope scope;
    QWidget* owner = scope.owner() != nullptr ? scope.owner()->widget() : nullptr;
    return MessageBox(hwnd_of(owner), text.c_str(), caption.c_str(), flags);
}

void ShowMessage(const std::string& Msg) { message_box(Msg, Application->Title, MB_OK); }

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int) {
    struct DlgButton {
        TMsgDlgBtn btn;
        QMessageBox::StandardButton standard;
        QMessageBox::ButtonRole role;
        const char* text;
        int result;
    };
    // The table's order is the order in which the buttons are added, whatever the set holds.
    // QMessageBox has no standard button for mbAll, so that row carries NoButton and is added by
    // text and role instead.
    static const DlgButton kButtons[] = {
        {mbYes, QMessageBox::Yes, QMessageBox::YesRole, "是(&Y)", mrYes},
        {mbNo, QMessageBox::No, QMessageBox::NoRole, "否(&N)", mrNo},
        {mbOK, QMessageBox::Ok, QMessageBox::AcceptRole, "确定", mrOk},
        {mbCancel, QMessageBox::Cancel, QMessageBox::RejectRole, "取消", mrCancel},
        {mbAbort, QMessageBox::Abort, QMessageBox::RejectRole, "中止(&A)", mrAbort},
        {mbRetry, QMessageBox::Retry, QMessageBox::AcceptRole, "重试(&R)", mrRetry},
        {mbIgnore, QMessageBox::Ignore, QMessageBox::AcceptRole, "忽略(&I)", mrIgnore},
        {mbAll, QMessageBox::NoButton, QMessageBox::AcceptRole, "全部(&A)", mrAll},
        {mbNoToAll, QMessageBox::NoToAll, QMessageBox::NoRole, "全否(&O)", mrNoToAll},
        {mbYesToAll, QMessageBox::YesToAll, QMessageBox::YesRole, "全是(&L)", mrYesToAll},
        {mbHelp, QMessageBox::Help, QMessageBox::HelpRole, "帮助(&H)", mrNone},
    };
    std::string caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (DlgType) {
        case mtWarning:
            caption = "警告";
            icon = QMessageBox::Warning;
            break;
        case mtError:
            caption = "错误";
            icon = QMessageBox::Critical;
            break;
        case mtInformation:
            caption = "信息";
            icon = QMessageBox::Information;
            break;
        case mtConfirmation:
            caption = "确认";
            icon = QMessageBox::Question;
            break;
        case mtCustom:
            caption = Application->Title;
            break;
    }
    TScreen::ModalScope scope;
    auto box =
        std::make_unique<QMessageBox>(scope.owner() != nullptr ? scope.owner()->widget() : nullptr);
    box->setWindowTitle(platform::text::to_qstring(caption));
    box->setText(platform::text::to_qstring(Msg));
    box->setIcon(icon);
    box->setWindowModality(Qt::ApplicationModal);
    // The box owns the buttons; these maps hold plain pointers and are used only while it lives.
    std::map<QAbstractButton*, int> results;
    std::map<TMsgDlgBtn, QAbstractButton*> by_kind;
    for (const DlgButton& d : kButtons) {
        if (!Buttons.Contains(d.btn)) continue;
        QAbstractButton* b = d.standard != QMessageBox::NoButton
                                 ? box->addButton(d.standard)
                                 : box->addButton(platform::text::to_qstring(d.text), d.role);
        // Replaces the label Qt gives a standard button, so the table's text shows in both cases.
        b->setText(platform::text::to_qstring(d.text));
        results[b] = d.result;
        by_kind[d.btn] = b;
    }
    // An empty set still gets an OK button, entered in both maps so that the steps below treat it
    // like a table button.
    if (results.empty()) {
        QAbstractButton* b = box->addButton(QMessageBox::Ok);
        b->setText(platform::text::to_qstring("确定"));
        results[b] = mrOk;
        by_kind[mbOK] = b;
    }
    // Returns the first listed kind that is in the box, so the order of the list is the priority.
    auto first_of = [&](std::initializer_list<TMsgDlgBtn> kinds) -> QAbstractButton* {
        for (TMsgDlgBtn k : kinds)
            if (by_kind.count(k)) return by_kind[k];
        return nullptr;
    };
    // With Yes, No and Cancel, Enter picks Yes and Escape picks Cancel; with Yes and No, Escape
    // picks No. Abort, Retry and Ignore match neither list and leave both choices to Qt.
    if (auto* def = first_of({mbOK, mbYes})) box->setDefaultButton(qobject_cast<QPushButton*>(def));
    if (auto* esc = first_of({mbCancel, mbNo, mbOK})) box->setEscapeButton(esc);
    box->exec();
    auto it = results.find(box->clickedButton());
    // A clicked button that is null or not in the map counts as mrCancel.
    return it != results.end() ? it->second : mrCancel;
}

}  // namespace platform::vcl
