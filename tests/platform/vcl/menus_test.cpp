// Menus: items, separators, checks and radio groups, clicks, pop-ups.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/vcl/vcl.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

// Creates menu items with a caption and appends them to a parent item, then compares the item tree
// with the QAction and QMenu objects behind it. Changes go in through the item properties, and
// user choices are imitated by triggering actions, emitting a menu signal or sending mouse events.
// Where a pop-up would block, a ModalDriver gets its answer beforehand and acts on the open menu.
// The owner passed to an item is separate from its parent in the menu.
TMenuItem* item(TComponent* owner, TMenuItem* parent, const char* caption) {
    auto* i = new TMenuItem(owner);
    i->Caption = caption;
    parent->Add(i);
    return i;
}

}  // namespace

TEST(MenuItem, ItemsKeepTheirOrderAndDashIsASeparator) {
    TMainMenu menu(nullptr);
    TMenuItem* root = menu.Items;
    TMenuItem* file = item(&menu, root, "文件(&F)");
    TMenuItem* open = item(&menu, file, "打开(&O)...");
    TMenuItem* sep = item(&menu, file, "-");
    TMenuItem* quit = item(&menu, file, "退出(&X)");
    auto* save = new TMenuItem(&menu);
    save->Caption = "保存(&S)";
    // Inserting at 1 pushes the later items back: open, save, separator, quit, so quit is now at
    // index 3. The QMenu has to show the same order.
    file->Insert(1, save);
    EXPECT_EQ(file->Count, 4);
    EXPECT_EQ(file->Items[1], save);
    EXPECT_EQ(file->IndexOf(quit), 3);
    EXPECT_EQ(open->Parent.get(), file);
    EXPECT_TRUE(sep->action()->isSeparator());
    const QList<QAction*> actions = file->submenu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[1], save->action());
    EXPECT_EQ(actions[3]->text(), platform::text::to_qstring("退出(&X)"));
    EXPECT_EQ(file->action()->menu(), file->submenu());

    // Delete takes the item out of the menu but does not destroy it; save is still a valid object
    // and is freed by hand below.
    file->Delete(1);
    EXPECT_EQ(file->Count, 3);
    EXPECT_EQ(file->submenu()->actions().size(), 3);
    delete save;
    // Destroying an item that is still in a menu removes it from its parent, so the count drops
    // from 3 to 2 and no dangling entry stays behind.
    delete open;  // leaves its parent
    EXPECT_EQ(file->Count, 2);
}

TEST(MenuItem, DashBecomesASeparatorWithoutText) {
    TPopupMenu menu(nullptr);
    item(&menu, menu.Items, "运行");
    item(&menu, menu.Items, "-");
    item(&menu, menu.Items, "实验设置");
    TMenuItem* sep = item(&menu, menu.Items, "-");
    item(&menu, menu.Items, "退出");
    const QList<QAction*> actions = menu.Items->submenu()->actions();
    ASSERT_EQ(actions.size(), 5);
    int separators = 0;
    for (const QAction* a : actions) {
        if (a->isSeparator()) ++separators;
        // The dash is only the mark for a separator and must not reach the action as text.
        EXPECT_NE(a->text(), QStringLiteral("-"));
    }
    EXPECT_EQ(separators, 2);

    // A separator given a caption again is an item with that text.
    sep->Caption = "关于";
    EXPECT_FALSE(sep->action()->isSeparator());
    EXPECT_EQ(sep->action()->text(), platform::text::to_qstring("关于"));
}

TEST(MenuItem, ChoosingFiresOnClickAndLeavesCheckedToTheProgram) {
    TPopupMenu menu(nullptr);
    TMenuItem* grid = item(&menu, menu.Items, "网格");
    int clicks = 0;
    grid->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, grid);
        ++clicks;
    };
    grid->Checked = true;
    // A checkable QAction toggles itself when triggered. The checks below require that the item
    // and its action both stay checked, so a click alone may not change the state.
    grid->action()->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(grid->Checked);
    EXPECT_TRUE(grid->action()->isChecked());
    grid->Enabled = false;
    grid->Visible = false;
    EXPECT_FALSE(grid->action()->isEnabled());
    EXPECT_FALSE(grid->action()->isVisible());
}

TEST(MenuItem, CheckingARadioItemUnchecksItsGroupOnly) {
    TPopupMenu menu(nullptr);
    std::vector<TMenuItem*> items;
    for (const char* c : {"慢", "中", "快", "其他"}) {
        TMenuItem* i = item(&menu, menu.Items, c);
        i->RadioItem = true;
        i->GroupIndex = 1;
        items.push_back(i);
    }
    // The last item leaves group 1 before anything is checked. Checking item 0 and then item 2
    // therefore clears item 0, while item 3, alone in group 2, stays checked.
    items[3]->GroupIndex = 2;
    items[3]->Checked = true;
    items[0]->Checked = true;
    items[2]->Checked = true;
    EXPECT_FALSE(items[0]->Checked);
    EXPECT_FALSE(items[1]->Checked);
    EXPECT_TRUE(items[2]->Checked);
    EXPECT_TRUE(items[3]->Checked);
    EXPECT_FALSE(items[0]->action()->isChecked());
}

TEST(MenuItem, OpeningASubmenuFiresItsItemsOnClick) {
    TMainMenu menu(nullptr);
    TMenuItem* view = item(&menu, menu.Items, "查看");
    item(&menu, view, "放大");
    int clicks = 0;
    view->OnClick = [&](TObject*) { ++clicks; };
    // The signal QMenu sends before it opens is emitted directly, so no window has to appear. An
    // item with children gets its OnClick this way, which lets a program update the submenu first.
    emit view->submenu()->aboutToShow();
    EXPECT_EQ(clicks, 1);
}

TEST(PopupMenu, PopupRunsTheChosenItemsOnClickBeforeReturning) {
    TPopupMenu menu(nullptr);
    TMenuItem* a = item(&menu, menu.Items, "甲");
    TMenuItem* b = item(&menu, menu.Items, "乙");
    std::vector<TObject*> clicked;
    // Both items share one handler, so the recorded sender tells which of them was chosen.
    a->OnClick = b->OnClick = [&](TObject* s) { clicked.push_back(s); };
    int popups = 0;
    menu.OnPopup = [&](TObject*) { ++popups; };
    ModalDriver driver;
    // The answer has to be queued before Popup, which does not return while the menu is open. It
    // triggers the second action and then closes the menu so that Popup can end.
    driver.answer_next([&](QWidget* w) {
        auto* m = qobject_cast<QMenu*>(w);
        ASSERT_NE(m, nullptr);
        m->actions()[1]->trigger();
        m->close();
    });
    menu.Popup(100, 100);
    EXPECT_EQ(popups, 1);
    // Checked right after Popup with no event processing in between, so a click that is merely
    // queued would be missing here.
    EXPECT_EQ(clicked, std::vector<TObject*>{b});
}

TEST(PopupMenu, RightClickOnAControlOpensItsAutoPopupMenu) {
    TForm form(nullptr);
    form.Show();
    auto* image = new TImage(&form);
    image->Parent = &form;
    auto* menu = new TPopupMenu(&form);
    item(&form, menu->Items, "清除");
    image->PopupMenu = menu;
    ModalDriver driver;
    // The menu is closed without a choice; only its opening is of interest, and the driver counts
    // that.
    driver.answer_next([](QWidget* w) { ModalDriver::force_close(w); });
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::RightButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(image->widget(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::RightButton,
                   Qt::NoButton, Qt::NoModifier);
    // Both press and release are sent, so the test does not depend on which of the two opens the
    // menu.
    QApplication::sendEvent(image->widget(), &up);
    EXPECT_EQ(driver.answered(), 1);
    EXPECT_EQ(menu->PopupComponent, image);

    menu->AutoPopup = false;
    // The same two events again: with AutoPopup off the count of answered windows must stay at 1.
    QApplication::sendEvent(image->widget(), &down);
    QApplication::sendEvent(image->widget(), &up);
    EXPECT_EQ(driver.answered(), 1);
}
