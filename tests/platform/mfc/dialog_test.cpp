// CDialog from templates: a modal dialog answers IDOK and IDCANCEL through OnOK and OnCancel
// with the owner disabled while it runs; OnInitDialog moves the members into the controls;
// controls bound by DDX_Control are subclassed by their objects.

#include "platform/mfc/dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/mfc/app.h"
#include "platform/mfc/ddx.h"
#include "platform/user/controls.h"
#include "platform/user/keys.h"
#include "platform/user/resources.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;

// Four controls are enough for the tests: an edit and a check box for the data exchange, and two
// buttons whose ids, IDOK and IDCANCEL, lead to OnOK and OnCancel.
DialogTemplate small_template() {
    DialogTemplate t;
    t.caption = "设置";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 160;
    t.cy = 80;
    t.font_face = "宋体";
    t.font_points = 9;
    // Each item gives the control's class, its id, then position and size in dialog units, its
    // text and its styles.
    t.items = {
        {"EDIT", 1001, 10, 10, 60, 12, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0},
        {"BUTTON", 1002, 10, 30, 60, 10, "加粗", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0},
        {"BUTTON", IDOK, 100, 10, 50, 14, "确定", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 0},
        {"BUTTON", IDCANCEL, 100, 30, 50, 14, "取消", WS_CHILD | WS_VISIBLE, 0},
    };
    return t;
}

// Answers itself: once initialised it posts the command in m_nAnswer, then counts which of OnOK
// and OnCancel ran. Tests set the public members before the dialog is made and read them after it
// ends.
class CAnswering : public CDialog {
public:
    int m_nAnswer = IDOK;  // what the dialog presses once it is up
    int m_nCount = 7;
    int m_bBold = 1;
    int m_nOKs = 0, m_nCancels = 0;
    BOOL m_bOwnerDisabled = FALSE;
    CWnd m_edit;

protected:
    // Runs in both directions: members go to the controls at initialisation and come back on OK.
    // DDX_Control is first, so m_edit is bound to control 1001 by the time DDX_Text moves m_nCount
    // through the same control.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 1001, m_edit);
        DDX_Text(pDX, 1001, m_nCount);
        DDX_Check(pDX, 1002, m_bBold);
    }
    BOOL OnInitDialog() override {
        // The base call performs the first data exchange, so the controls are filled and m_edit is
        // attached when the lines after it run.
        CDialog::OnInitDialog();
        // The owner's state has to be sampled here, while the dialog is up, because it is enabled
        // again by the time DoModal returns.
        m_bOwnerDisabled = m_pParentWnd && !m_pParentWnd->IsWindowEnabled();
        // Posted, not sent, so the command arrives after OnInitDialog has returned and messages
        // are being dispatched. An m_nAnswer of 0 matches no button and leaves the dialog open.
        PostMessage(WM_COMMAND, static_cast<WPARAM>(m_nAnswer), 0);
        return TRUE;
    }
    void OnOK() override {
        ++m_nOKs;
        // The base takes the values out of the controls and ends the dialog, which is what makes
        // DoModal return IDOK.
        CDialog::OnOK();
    }
    void OnCancel() override {
        ++m_nCancels;
        CDialog::OnCancel();
    }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                                   300, nullptr, 0));
    }
    void TearDown() override { owner.DestroyWindow(); }
    CWnd owner;
    // Being a fixture member, the template outlives the dialogs that are given its address in the
    // tests.
    DialogTemplate tmpl = small_template();
};

TEST_F(DialogTest, ModalDialogAnswersOkThroughOnOkWithTheValuesTaken) {
    CAnswering dlg;
    dlg.InitModalIndirect(&tmpl, &owner);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nOKs, 1);
    EXPECT_EQ(dlg.m_nCancels, 0);
    EXPECT_TRUE(dlg.m_bOwnerDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dlg.m_nCount, 7);  // loaded, then saved back unchanged
    EXPECT_EQ(dlg.m_bBold, 1);
    // Once DoModal has returned, both the dialog and the control object bound to it are detached
    // from their windows.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_edit.m_hWnd, nullptr);
}

// Names its template by resource id through the inherited members instead of being handed one in
// memory; use_template has to be called before DoModal.
class CByResource : public CAnswering {
public:
    explicit CByResource(CWnd* parent) { m_pParentWnd = parent; }
    void use_template(UINT id) {
        m_nIDTemplate = id;
        m_lpszTemplateName = MAKEINTRESOURCE(static_cast<WORD>(id));
    }
};

TEST_F(DialogTest, ModalDialogByResourceIdFromTheModuleChain) {
    // A static initialiser runs once per process, so repeating the test does not register the
    // module a second time.
    static const bool registered = [] {
        auto table = std::make_shared<ResourceTable>();
        table->add_dialog(141, small_template());
        register_module("mfc_dialog_test", table);
        return true;
    }();
    (void)registered;
    CByResource dlg(&owner);
    dlg.use_template(141);
    // Five differs from the member's default of 7, so the value seen at the end is the one that
    // went through the edit control.
    dlg.m_nCount = 5;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nOKs, 1);
    EXPECT_EQ(dlg.m_nCount, 5);
    CByResource missing(&owner);
    missing.use_template(999);
    // No table holds dialog 999, so DoModal reports -1, which differs from both IDOK and IDCANCEL.
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(DialogTest, ModalDialogAnswersCancelThroughOnCancel) {
    CAnswering dlg;
    dlg.m_nAnswer = IDCANCEL;
    dlg.InitModalIndirect(&tmpl, &owner);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nCancels, 1);
    EXPECT_EQ(dlg.m_nOKs, 0);
}

TEST_F(DialogTest, ModelessDialogIsMadeFromTheTemplateAndSubclassesItsControls) {
    CAnswering dlg;
    dlg.m_nAnswer = 0;  // nothing pressed
    dlg.m_nCount = 12;
    ASSERT_TRUE(dlg.CreateIndirect(&tmpl, &owner));
    // The permanent map gives back the very C++ objects, not temporary wrappers, which shows that
    // both windows are attached to them.
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_edit.m_hWnd), &dlg.m_edit);
    CString text;
    dlg.m_edit.GetWindowText(text);
    EXPECT_EQ(text, "12");
    EXPECT_EQ(dlg.IsDlgButtonChecked(1002), 1u);
    // The client area is the template's size in the font's dialog units.
    CRect units(0, 0, tmpl.cx, tmpl.cy);
    // MapDialogRect turns the 160 by 80 dialog units into pixels with the dialog's own font, so
    // the check holds whatever that font measures.
    dlg.MapDialogRect(&units);
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(client.Size(), units.Size());
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ModelessDialogTakesEnterThroughTheApplicationsPreTranslation) {
    // The pre-translation that turns Enter into OK is reached through the application object, so
    // one has to exist while messages are dispatched.
    CWinApp app;
    CAnswering dlg;
    dlg.m_nAnswer = 0;
    ASSERT_TRUE(dlg.CreateIndirect(&tmpl, &owner));
    dlg.ShowWindow(SW_SHOW);
    dlg.m_edit.SetFocus();
    dlg.m_edit.SetWindowText("3");
    // Enter goes to the edit control, not to the dialog; it must be recognised on the way and
    // turned into the default button's command. OnOK then reads "3" from the edit, and m_nCount
    // changes from 7 to 3.
    dlg.m_edit.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) dispatch_with_hooks(msg);
    EXPECT_EQ(dlg.m_nOKs, 1);
    EXPECT_EQ(dlg.m_nCount, 3);
    // OnOK need not destroy a modeless dialog's window, so it is destroyed here if the handle is
    // still set.
    if (dlg.m_hWnd) dlg.DestroyWindow();
}

}  // namespace
