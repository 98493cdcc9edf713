// The control wrappers over the window layer's controls: an owner-drawn button draws itself
// through DrawItem, an edit's change reaches the parent's map, and each common control's calls
// come back with what was put in.

#include <gtest/gtest.h>

#include "platform/mfc/ctrl.h"
#include "platform/mfc/ctrl_common.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;

class COwnerButton : public CButton {
public:
    int m_nDraws = 0;
    UINT m_nCtlType = 0;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
        ++m_nDraws;
        m_nCtlType = lpDIS->CtlType;
        CDC* dc = CDC::FromHandle(lpDIS->hDC);
        dc->FillSolidRect(&lpDIS->rcItem, platform::gdi::RGB(0, 128, 0));
    }
};

class CHost : public CWnd {
public:
    int m_nChanges = 0;

protected:
    void OnEditChange() { ++m_nChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHost, CWnd)
ON_EN_CHANGE(20, OnEditChange)
END_MESSAGE_MAP()

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, 0));
    }
    void TearDown() override { host.DestroyWindow(); }
    CHost host;
};

TEST_F(ControlsTest, OwnerDrawnButtonDrawsItselfThroughDrawItem) {
    COwnerButton button;
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 60, 30),
                              &host, 10));
    button.Invalidate();
    button.UpdateWindow();
    EXPECT_GE(button.m_nDraws, 1);
    EXPECT_EQ(button.m_nCtlType, ODT_BUTTON);
    CDC* dc = button.GetDC();
    EXPECT_EQ(dc->GetPixel(5, 5), platform::gdi::RGB(0, 128, 0));
    button.ReleaseDC(dc);
}

TEST_F(ControlsTest, ADialogItemMadeByTheWindowLayerIsSeenThroughItsControlClass) {
    // Controls made from a template have no object of ours: the handle's temporary object is
    // of the control's class, so the usual cast of GetDlgItem names an object of that class.
    struct Item {
        const char* window_class;
        int id;
    };
    for (const Item& item : {Item{"ComboBox", 31}, Item{"Edit", 32}, Item{"Button", 33},
                             Item{"msctls_updown32", 34}, Item{"SysListView32", 35}}) {
        CreateWindowEx(0, item.window_class, "", WS_CHILD, 0, 0, 50, 20, host.m_hWnd,
                       static_cast<UINT_PTR>(item.id), nullptr, nullptr);
    }
    auto* combo = dynamic_cast<CComboBox*>(host.GetDlgItem(31));
    ASSERT_NE(combo, nullptr);
    combo->AddString("甲");
    EXPECT_EQ(combo->GetCount(), 1);
    EXPECT_NE(dynamic_cast<CEdit*>(host.GetDlgItem(32)), nullptr);
    EXPECT_NE(dynamic_cast<CButton*>(host.GetDlgItem(33)), nullptr);
    EXPECT_NE(dynamic_cast<CSpinButtonCtrl*>(host.GetDlgItem(34)), nullptr);
    EXPECT_NE(dynamic_cast<CListCtrl*>(host.GetDlgItem(35)), nullptr);
    EXPECT_EQ(dynamic_cast<CComboBox*>(host.GetDlgItem(32)), nullptr);
}

TEST_F(ControlsTest, EditAndComboBoxCallsAndTheEditsChangeNotification) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 110, 60), &host, 20));
    edit.SetWindowText("公式");
    EXPECT_GE(host.m_nChanges, 1);
    edit.SetSel(0, -1);
    edit.ReplaceSel("ab");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "ab");
    edit.LimitText(5);
    EXPECT_EQ(edit.GetLimitText(), 5u);

    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 70, 110, 170), &host, 21));
    EXPECT_EQ(combo.AddString("宋体"), 0);
    EXPECT_EQ(combo.AddString("黑体"), 1);
    combo.SetItemData(1, 77);
    EXPECT_EQ(combo.FindStringExact(-1, "黑体"), 1);
    combo.SetCurSel(1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    combo.GetLBText(1, text);
    EXPECT_EQ(text, "黑体");
    EXPECT_EQ(combo.GetItemData(1), 77u);
    EXPECT_EQ(combo.GetCount(), 2);
}

TEST_F(ControlsTest, SpinTabToolTipAndBarsKeepWhatTheyAreGiven) {
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(120, 10, 136, 30), &host, 30));
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 100);  // the old default range runs from 100 down to 0
    EXPECT_EQ(upper, 0);
    spin.SetRange(0, 10);
    spin.SetPos(4);
    EXPECT_EQ(spin.GetPos() & 0xFFFF, 4);

    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(150, 10, 390, 100), &host, 31));
    EXPECT_TRUE(tab.InsertItem(0, "字符"));
    EXPECT_TRUE(tab.InsertItem(1, "符号"));
    tab.SetCurSel(1);
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(tab.GetItemCount(), 2);

    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&host));
    EXPECT_TRUE(tips.AddTool(&tab, "标签"));
    EXPECT_TRUE(tips.AddTool(&host, "格子", CRect(0, 0, 10, 10), 5));
    EXPECT_EQ(tips.GetToolCount(), 2);
    tips.Activate(TRUE);

    CToolBarCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &host, 32));
    TBBUTTON buttons[2];
    buttons[0].idCommand = 500;
    buttons[0].fsStyle = static_cast<BYTE>(TBSTYLE_CHECK);
    buttons[1].idCommand = 501;
    ASSERT_TRUE(bar.AddButtons(2, buttons));
    EXPECT_EQ(bar.GetButtonCount(), 2);
    bar.CheckButton(500);
    EXPECT_TRUE(bar.IsButtonChecked(500));
    bar.EnableButton(501, FALSE);
    EXPECT_FALSE(bar.IsButtonEnabled(501));
    EXPECT_EQ(bar.CommandToIndex(501), 1u);

    CStatusBarCtrl status;
    ASSERT_TRUE(status.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &host, 33));
    int parts[] = {100, -1};
    EXPECT_TRUE(status.SetParts(2, parts));
    EXPECT_TRUE(status.SetText("就绪", 1, 0));
    EXPECT_EQ(status.GetText(1), "就绪");
}

TEST_F(ControlsTest, TreeListAndImageListHoldTheirItems) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2));
    CBitmap strip;
    ASSERT_TRUE(strip.CreateBitmap(32, 16, 1, 32, nullptr));
    EXPECT_EQ(images.Add(&strip, platform::gdi::RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);

    CTreeCtrl tree;
    ASSERT_TRUE(
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 120, 150, 290), &host, 40));
    tree.SetImageList(&images, TVSIL_NORMAL);
    HTREEITEM root = tree.InsertItem("课程", 0, 1);
    HTREEITEM leaf = tree.InsertItem("第一页", root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetChildItem(root), leaf);
    EXPECT_EQ(tree.GetParentItem(leaf), root);
    EXPECT_EQ(tree.GetItemText(leaf), "第一页");
    tree.SetItemData(leaf, 9);
    EXPECT_EQ(tree.GetItemData(leaf), 9u);
    EXPECT_TRUE(tree.SelectItem(leaf));
    EXPECT_EQ(tree.GetSelectedItem(), leaf);

    CListCtrl list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(160, 120, 390, 290), &host, 41));
    EXPECT_EQ(list.InsertColumn(0, "名称", LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, "得分", LVCFMT_LEFT, 60), 1);
    EXPECT_EQ(list.InsertItem(0, "甲"), 0);
    EXPECT_EQ(list.InsertItem(1, "乙"), 1);
    EXPECT_TRUE(list.SetItemText(1, 1, "90"));
    EXPECT_EQ(list.GetItemText(1, 1), "90");
    EXPECT_EQ(list.GetItemText(0, 0), "甲");
    EXPECT_EQ(list.GetItemCount(), 2);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
}

}  // namespace
