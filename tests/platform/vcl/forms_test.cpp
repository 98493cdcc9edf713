// Forms: align layout, the create/show/activate order, modal showing, closing, frame sizes.

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/vcl.h"
#include "tests/platform/vcl/input.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

// Builds forms, drives them through their properties or their Qt widgets, and checks the resulting
// bounds, events and return values. make_form prepares a form without showing it, which is enough
// for the layout tests, while EventLog gathers calls from several handlers into one list so that
// their order can be compared. Modal tests queue answers on a ModalDriver before the blocking
// call. Application and Screen are shared by the tests, so a test that changes the title, the
// terminated flag, the exception handler or the cursor sets it back.
std::unique_ptr<TForm> make_form(TFormBorderStyle style, int w, int h) {
    auto f = std::make_unique<TForm>(nullptr);
    f->BorderStyle = style;
    f->SetBounds(0, 0, w, h);
    f->AfterConstruction();
    return f;
}

// Qt gives position and size, while BoundsRect holds edges; Bounds converts the one to the other
// so that the two can be compared directly.
TRect widget_rect(TControl* c) {
    const QRect g = c->widget()->geometry();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

// Records events in order.
struct EventLog {
    std::vector<std::string> items;
    // The handler copies the text but holds the address of the log, so the log must outlive every
    // form that may still call it.
    TNotifyEvent note(std::string what) {
        return [this, what](TObject*) { items.push_back(what); };
    }
};

}  // namespace

TEST(Align, SidesThenClientShareTheClientAreaAndFollowResizes) {
    auto form = make_form(bsNone, 400, 300);
    // Only the size across the docked side survives: a top panel keeps its height and loses the
    // width of 10 given here, a left panel the reverse.
    auto add = [&](TAlign a, int w, int h) {
        auto* p = new TPanel(form.get());
        p->Width = w;
        p->Height = h;
        p->Parent = form.get();
        p->Align = a;
        return p;
    };
    TPanel* top = add(alTop, 10, 40);
    TPanel* bottom = add(alBottom, 10, 30);
    TPanel* left = add(alLeft, 50, 10);
    TPanel* right = add(alRight, 60, 10);
    TPanel* client = add(alClient, 10, 10);

    struct Case {
        int w, h;
    };
    // The starting size, a larger one and a smaller one. At 120 by 100 the client panel gets what
    // the others leave, Rect(50, 40, 60, 70), which is 10 by 30.
    for (const Case c : {Case{400, 300}, Case{500, 420}, Case{120, 100}}) {
        SCOPED_TRACE(c.w);
        form->Width = c.w;
        form->Height = c.h;
        EXPECT_EQ(top->BoundsRect, Rect(0, 0, c.w, 40));
        EXPECT_EQ(bottom->BoundsRect, Rect(0, c.h - 30, c.w, c.h));
        EXPECT_EQ(left->BoundsRect, Rect(0, 40, 50, c.h - 30));
        EXPECT_EQ(right->BoundsRect, Rect(c.w - 60, 40, c.w, c.h - 30));
        EXPECT_EQ(client->BoundsRect, Rect(50, 40, c.w - 60, c.h - 30));
        // The widgets are where the controls say.
        for (TPanel* p : {top, bottom, left, right, client})
            EXPECT_EQ(widget_rect(p), p->BoundsRect.get());
    }
}

TEST(Align, TopPanelAndClientPanelFillASizeableFormAfterResize) {
    auto form = make_form(bsSizeable, 300, 200);
    auto* toolbar = new TPanel(form.get());
    toolbar->Parent = form.get();
    toolbar->Height = 32;
    toolbar->Align = alTop;
    auto* work = new TPanel(form.get());
    work->Parent = form.get();
    work->Align = alClient;

    form->Width = 640;
    form->Height = 480;
    const int cw = form->ClientWidth;
    const int ch = form->ClientHeight;
    // The children are laid out in the client area, not the outer size: 640 by 480 leaves 632 by
    // 453, so the work panel ends at 453.
    EXPECT_EQ(cw, 640 - 8);
    EXPECT_EQ(ch, 480 - 27);
    EXPECT_EQ(toolbar->BoundsRect, Rect(0, 0, cw, 32));
    EXPECT_EQ(work->BoundsRect, Rect(0, 32, cw, ch));
}

TEST(Align, StacksInCreationOrderAndClosesUpOverHiddenControls) {
    auto form = make_form(bsNone, 200, 200);
    std::vector<TPanel*> bars;
    for (int i = 0; i < 3; ++i) {
        auto* p = new TPanel(form.get());
        p->Parent = form.get();
        // The heights 10, 11 and 12 all differ, so each expected top shows which bars lie above:
        // 0, then 10, then 10 + 11 = 21.
        p->Height = 10 + i;
        p->Align = alTop;
        bars.push_back(p);
    }
    EXPECT_EQ(bars[0]->Top, 0);
    EXPECT_EQ(bars[1]->Top, 10);
    EXPECT_EQ(bars[2]->Top, 21);

    bars[1]->Visible = false;
    EXPECT_EQ(bars[2]->Top, 10);
    // A bar shown again goes back to its old place between the others, not to the end of the
    // stack.
    bars[1]->Visible = true;
    EXPECT_EQ(bars[1]->Top, 10);
    EXPECT_EQ(bars[2]->Top, 21);

    // A new height moves the ones below.
    bars[0]->Height = 30;
    EXPECT_EQ(bars[1]->Top, 30);
    EXPECT_EQ(bars[2]->Top, 41);
}

TEST(Align, PositionsThePartsWereGivenOrderThemOnTheirSide) {
    auto form = make_form(bsNone, 200, 200);
    auto add = [&](TAlign a, TRect placed) {
        auto* p = new TPanel(form.get());
        // The bounds are set before Align, because the position a panel has at that moment decides
        // its place among those on the same side.
        p->BoundsRect = placed;
        p->Parent = form.get();
        p->Align = a;
        return p;
    };
    // Created in another order than they lie, as a designed form may be.
    TPanel* lower = add(alTop, Rect(0, 50, 10, 70));
    TPanel* upper = add(alTop, Rect(0, 0, 10, 30));
    TPanel* outer_right = add(alRight, Rect(180, 0, 200, 10));
    TPanel* inner_right = add(alRight, Rect(150, 0, 170, 10));
    EXPECT_EQ(upper->Top, 0);
    // The given position only ranks the panels. The lower one moves from 50 up to 30, where the
    // upper one ends.
    EXPECT_EQ(lower->Top, 30);
    EXPECT_EQ(outer_right->Left, 180);
    // The outer panel takes 180 to 200, so the inner one, 20 wide, starts at 160 and not at the
    // 150 it was given.
    EXPECT_EQ(inner_right->Left, 160);
}

TEST(Align, PanelBevelAndBorderInsetItsAlignedChildren) {
    auto form = make_form(bsNone, 300, 300);
    auto* outer = new TPanel(form.get());
    outer->Parent = form.get();
    outer->SetBounds(0, 0, 100, 80);
    outer->BevelOuter = bvRaised;
    outer->BevelInner = bvLowered;
    // The width applies to each bevel separately, with the border between them. The inset of 7
    // turns the far edges of a 100 by 80 panel into 93 and 73.
    outer->BevelWidth = 2;
    outer->BorderWidth = 3;
    auto* inner = new TPanel(form.get());
    inner->Parent = outer;
    inner->Align = alClient;
    // 2 + 3 + 2 on every side.
    EXPECT_EQ(inner->BoundsRect, Rect(7, 7, 93, 73));
}

TEST(FormFrame, BorderStyleSetsTheDifferenceBetweenOuterAndClientSize) {
    struct Case {
        TFormBorderStyle style;
        // How much wider and higher the whole form is than its client area.
        int dw, dh;
    };
    const Case cases[] = {{bsNone, 0, 0},    {bsSingle, 6, 25},     {bsSizeable, 8, 27},
                          {bsDialog, 6, 25}, {bsToolWindow, 6, 22}, {bsSizeToolWin, 8, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto form = make_form(c.style, 400, 300);
        EXPECT_EQ(form->Width - form->ClientWidth, c.dw);
        EXPECT_EQ(form->Height - form->ClientHeight, c.dh);
        // The other direction: setting the client size must grow the form by the same frame. A
        // bsSizeable form becomes 208 by 127.
        form->ClientWidth = 200;
        form->ClientHeight = 100;
        EXPECT_EQ(form->Width, 200 + c.dw);
        EXPECT_EQ(form->Height, 100 + c.dh);
        EXPECT_EQ(form->client_widget()->size(), QSize(200, 100));
    }
}

TEST(FormFrame, AMenuTakesItsHeightFromTheClientAreaAndReportsAResize) {
    auto form = make_form(bsSizeable, 400, 300);
    int resizes = 0;
    // Attached after the form is built, so the count covers only the resize that the menu causes.
    form->OnResize = [&](TObject*) { ++resizes; };
    const int before = form->ClientHeight;
    auto* menu = new TMainMenu(form.get());
    auto* file = new TMenuItem(form.get());
    file->Caption = "文件(&F)";
    menu->Items->Add(file);
    form->Menu = menu;
    ASSERT_NE(form->menu_bar(), nullptr);
    EXPECT_GT(form->menu_height(), 0);
    // The outer height stays at 300. The menu bar takes its space from the top of the client area,
    // which moves down and shrinks by the same amount.
    EXPECT_EQ(form->ClientHeight, before - form->menu_height());
    EXPECT_EQ(form->Height, 300);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(form->client_widget()->y(), form->menu_height());
    ASSERT_EQ(form->menu_bar()->actions().size(), 1);
    EXPECT_EQ(form->menu_bar()->actions()[0]->text(), platform::text::to_qstring("文件(&F)"));

    delete menu;  // the form lets go of a destroyed menu
    EXPECT_EQ(form->Menu.get(), nullptr);
    EXPECT_EQ(form->ClientHeight, before);
}

TEST(FormEvents, CreateShowActivateInOrderAndActivateAgainAfterModalChildNotAfterBox) {
    // Declared before the forms and so destroyed after them, since their handlers write to it.
    EventLog log;
    TForm main_form(nullptr);
    main_form.OnCreate = log.note("A.create");
    main_form.OnResize = log.note("A.resize");
    main_form.OnShow = log.note("A.show");
    main_form.OnActivate = log.note("A.activate");
    main_form.OnDeactivate = log.note("A.deactivate");
    // OnCreate is called from here, so the handlers have to be attached before this line.
    main_form.AfterConstruction();
    main_form.AfterConstruction();  // once only
    main_form.Show();
    main_form.Show();  // already showing: nothing more
    EXPECT_EQ(log.items,
              (std::vector<std::string>{"A.create", "A.resize", "A.show", "A.activate"}));
    EXPECT_TRUE(main_form.Active);
    EXPECT_EQ(Screen->ActiveForm.get(), &main_form);

    TForm child(nullptr);
    child.OnShow = log.note("B.show");
    child.OnActivate = log.note("B.activate");
    child.OnDeactivate = log.note("B.deactivate");
    child.OnHide = log.note("B.hide");
    child.AfterConstruction();
    // Drops what building the child logged, so that the next comparison holds only the events of
    // ShowModal.
    log.items.clear();
    ModalDriver driver;
    driver.set_modal_result_next(mrOk);
    EXPECT_EQ(child.ShowModal(), mrOk);
    // The child is shown before the main form loses activation, and it is deactivated and hidden
    // before the main form gets activation back.
    EXPECT_EQ(log.items, (std::vector<std::string>{"B.show", "A.deactivate", "B.activate",
                                                   "B.deactivate", "B.hide", "A.activate"}));
    EXPECT_FALSE(child.Visible);
    EXPECT_TRUE(main_form.Active);

    log.items.clear();
    driver.press_next(QMessageBox::Ok);
    EXPECT_EQ(Application->MessageBox("继续", "提示", MB_OK), IDOK);
    driver.press_next(QMessageBox::Ok);
    ShowMessage("继续");
    // Unlike a modal form, a message box leaves the active form active, so no handler runs.
    EXPECT_TRUE(log.items.empty());
    EXPECT_TRUE(main_form.Active);
    // One answer for the modal child and one for each of the two boxes.
    EXPECT_EQ(driver.answered(), 3);
}

TEST(FormEvents, HidingTheActiveFormActivatesTheOneActiveBefore) {
    EventLog log;
    TForm a(nullptr);
    TForm b(nullptr);
    a.OnActivate = log.note("A.activate");
    b.OnActivate = log.note("B.activate");
    b.OnDeactivate = log.note("B.deactivate");
    a.Show();
    b.Show();
    // Showing both forms has logged activations of its own; only those caused by Hide are of
    // interest.
    log.items.clear();
    b.Hide();
    EXPECT_EQ(log.items, (std::vector<std::string>{"B.deactivate", "A.activate"}));
    EXPECT_TRUE(a.Active);
}

TEST(ShowModal, ReturnsTheModalResultAButtonSets) {
    TForm dialog(nullptr);
    dialog.BorderStyle = bsDialog;
    auto* ok = new TSpeedButton(&dialog);
    ok->Parent = &dialog;
    ok->SetBounds(10, 10, 75, 25);
    ok->Caption = "确定";
    // Setting ModalResult is all the button does. The modal loop notices it, closes the form and
    // returns the value.
    ok->OnClick = [&](TObject*) { dialog.ModalResult = mrOk; };
    int closes = 0;
    // The action arrives already set to caHide, so a modal form that closes is hidden and not
    // destroyed.
    dialog.OnClose = [&](TObject*, TCloseAction& action) {
        ++closes;
        EXPECT_EQ(action, caHide);
    };
    dialog.AfterConstruction();

    ModalDriver driver;
    driver.answer_next([&](QWidget* w) {
        // The modal window is the form's own widget, with no separate dialog around it.
        EXPECT_EQ(w, dialog.widget());
        vcl_test::click(ok->widget(), QPoint(5, 5));
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(dialog.Visible);
    EXPECT_FALSE(dialog.widget()->isVisible());
    // The modality must be undone on return, or a later plain Show would block the other windows.
    EXPECT_EQ(dialog.widget()->windowModality(), Qt::NonModal);
}

TEST(ShowModal, CloseQueryCanKeepTheFormOpenAndCloseGivesCancel) {
    TForm dialog(nullptr);
    int queries = 0;
    // The first query makes the counter 1 and refuses, the second makes it 2 and allows the close.
    dialog.OnCloseQuery = [&](TObject*, bool& can_close) { can_close = ++queries > 1; };
    dialog.AfterConstruction();
    ModalDriver driver;
    driver.set_modal_result_next(mrYes);  // refused: the form stays
    driver.answer_next([&](QWidget* w) {
        EXPECT_TRUE(dialog.Visible);
        // A refused close also clears the result. If mrYes stayed set, the loop would have reason
        // to end again.
        EXPECT_EQ(dialog.ModalResult, mrNone);
        w->close();  // the window's close box
    });
    // The earlier mrYes is gone; closing the window itself yields mrCancel.
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(queries, 2);
}

TEST(ShowModal, AVisibleFormCannotBeShownModal) {
    TForm form(nullptr);
    form.Show();
    // The call throws instead of entering a modal loop, so no answer has to be queued.
    EXPECT_THROW(form.ShowModal(), Exception);
}

namespace {

// Notes what a form can see while CreateForm is still constructing it.
class ReferenceForm : public TForm {
public:
    static ReferenceForm* instance;
    explicit ReferenceForm(TComponent* Owner) : TForm(Owner) {
        // This holds only if CreateForm stored the new object's address in the reference before
        // running the constructor.
        reference_during_construction = instance == this;
        OnCreate = [this](TObject*) { main_form_during_create = Application->MainForm; };
        // Called inside the constructor, so OnCreate runs before CreateForm gets the finished form
        // back and can make it the main form.
        AfterConstruction();
    }
    bool reference_during_construction = false;
    // Starts as this and not as null, so a null found later proves that OnCreate ran and saw no
    // main form.
    TForm* main_form_during_create = this;
};
ReferenceForm* ReferenceForm::instance = nullptr;

}  // namespace

TEST(Application, CreateFormSetsTheReferenceFirstAndTheFirstFormIsTheMainForm) {
    // The first form created becomes the main form, so the test means something only if no earlier
    // test has left one behind.
    ASSERT_EQ(Application->MainForm.get(), nullptr);
    Application->CreateForm(ReferenceForm::instance);
    ReferenceForm* first = ReferenceForm::instance;
    EXPECT_TRUE(first->reference_during_construction);
    EXPECT_EQ(first->main_form_during_create, nullptr);
    EXPECT_EQ(Application->MainForm.get(), first);
    EXPECT_EQ(first->Owner.get(), Application);

    ReferenceForm* second = nullptr;
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm.get(), first);

    // Closing the main form ends the program; it stays on screen until then.
    first->Show();
    int closes = 0;
    first->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    first->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Application->Terminated);
    // Reset so that the check after closing the second form can tell whether that close set the
    // flag.
    Application->clear_terminated();

    // Any other form just hides.
    second->Show();
    second->Close();
    EXPECT_FALSE(second->Visible);
    EXPECT_FALSE(Application->Terminated);

    delete second;
    delete first;
    EXPECT_EQ(Application->MainForm.get(), nullptr);
}

TEST(Application, CloseActionNoneKeepsTheFormAndFreeDestroysItLater) {
    // A plain pointer, because caFree makes the form destroy itself; an owner here would delete it
    // a second time.
    auto* form = new TForm(nullptr);
    form->Show();
    TCloseAction next = caNone;
    // next is captured by reference, so changing it later changes the answer without a new
    // handler.
    form->OnClose = [&](TObject*, TCloseAction& action) { action = next; };
    form->Close();
    EXPECT_TRUE(form->Visible);

    bool destroyed = false;
    form->OnDestroy = [&](TObject*) { destroyed = true; };
    next = caFree;
    const int forms_before = Screen->FormCount;
    form->Close();
    // Close only schedules the destruction, so a handler or caller still using the form is not
    // left with a dead object. The form goes when messages are processed.
    EXPECT_FALSE(destroyed);
    Application->ProcessMessages();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Screen->FormCount, forms_before - 1);
}

TEST(Application, ExeNameAndDefaultTitleComeFromTheProgramFile) {
    const std::string exe = Application->ExeName;
    EXPECT_NE(exe.find("platform_vcl_test"), std::string::npos);
    EXPECT_EQ(Application->Title.get(), "platform_vcl_test");
    Application->Title = "物理实验";
    EXPECT_EQ(Application->Title.get(), "物理实验");
    Application->Title = "";
}

TEST(Application, ExceptionsFromHandlersReachOnException) {
    TForm form(nullptr);
    auto* image = new TImage(&form);
    image->Parent = &form;
    image->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
        throw Exception("坏了");
    };
    std::string seen;
    TObject* sender = nullptr;
    // The exception is caught before it can pass through Qt's event handling. The sender is the
    // image whose handler threw, not the form around it.
    Application->OnException = [&](TObject* s, const std::exception& e) {
        sender = s;
        seen = e.what();
    };
    form.Show();
    vcl_test::press(image->widget(), QPoint(1, 1));
    // The handler refers to local variables, so it has to be removed before they go out of scope.
    Application->OnException = nullptr;
    EXPECT_EQ(seen, "坏了");
    EXPECT_EQ(sender, image);
}

TEST(FormKeys, KeysReachOnKeyDownAsVirtualKeysAndCharactersReachOnKeyPress) {
    TForm form(nullptr);
    std::vector<WORD> downs;
    std::vector<TShiftState> shifts;
    std::string presses;
    bool swallow = false;
    form.OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        downs.push_back(key);
        shifts.push_back(shift);
        // The key is passed by reference, and setting it to zero stops the character from reaching
        // OnKeyPress.
        if (swallow) key = 0;
    };
    form.OnKeyPress = [&](TObject*, char& ch) { presses += ch; };
    form.Show();
    QWidget* w = form.widget();
    vcl_test::key(w, Qt::Key_Left);
    vcl_test::key(w, Qt::Key_A, QStringLiteral("a"));
    vcl_test::key(w, Qt::Key_F5);
    vcl_test::key(w, Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    swallow = true;
    vcl_test::key(w, Qt::Key_B, QStringLiteral("b"));
    // Letters arrive as their upper-case code even when the text is lower case, and VK_F1 + 4 is
    // F5.
    EXPECT_EQ(downs, (std::vector<WORD>{VK_LEFT, 'A', VK_F1 + 4, VK_RETURN, 'B'}));
    // Five keys give two characters: Left and F5 carry no text, and the b was swallowed.
    EXPECT_EQ(presses, "a\r");
    EXPECT_TRUE(shifts[3].Contains(ssShift));
    EXPECT_TRUE(shifts[0].Empty());
}

TEST(FormWindow, MaximizedStateShowsMaximizedAndCaptionIsTheTitle) {
    TForm form(nullptr);
    form.Caption = "运动学";
    form.WindowState = wsMaximized;
    // Setting the state must not show the window early; it is only remembered until Show.
    EXPECT_FALSE(form.widget()->isVisible());
    form.Show();
    EXPECT_TRUE(form.widget()->isMaximized());
    EXPECT_EQ(form.widget()->windowTitle(), platform::text::to_qstring("运动学"));
    form.WindowState = wsNormal;
    EXPECT_FALSE(form.widget()->isMaximized());
}

TEST(FormWindow, BsNoneIsFrameless) {
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    EXPECT_TRUE(form.widget()->windowFlags() & Qt::FramelessWindowHint);
    form.BorderStyle = bsSizeable;
    EXPECT_FALSE(form.widget()->windowFlags() & Qt::FramelessWindowHint);
}

TEST(FormWindow, AGrabShowsTheImageBitmapOverTheFormColour) {
    // Without a frame, positions in the grabbed picture equal positions in the client area.
    auto form = make_form(bsNone, 200, 150);
    form->Color = clWhite;
    auto* image = new TImage(form.get());
    image->Parent = form.get();
    image->SetBounds(20, 30, 50, 40);
    image->Canvas->Brush->Color = clRed;
    image->Canvas->FillRect(Rect(0, 0, 50, 40));
    // Column first, then row: (10, 5) in the image is (30, 35) on the form, whose image starts at
    // (20, 30).
    image->Canvas->Pixels[10][5] = clBlue;
    form->Show();
    const QImage shot = form->widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(shot.pixel(20, 30), 0xFFFF0000u);
    // The image covers 20 to 69 across and 30 to 69 down, so this is its last pixel and (70, 70)
    // is form colour again.
    EXPECT_EQ(shot.pixel(69, 69), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(30, 35), 0xFF0000FFu);
    EXPECT_EQ(shot.pixel(70, 70), 0xFFFFFFFFu);
}

TEST(FormWindow, ScreenCenterPlacesTheFormInTheMiddleOfTheScreenOnFirstShow) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    form.Position = poScreenCenter;
    form.Show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The usable area may not start at zero, so its origin is added. An area 1920 wide starting at
    // 0 gives (1920 - 200) / 2 = 860.
    EXPECT_EQ(form.Left, area.x() + (area.width() - 200) / 2);
    EXPECT_EQ(form.Top, area.y() + (area.height() - 100) / 2);
}

TEST(Application, RunShowsTheMainFormAndReturnsWhenItCloses) {
    TForm* main_form = nullptr;
    Application->CreateForm(main_form);
    bool shown = false;
    main_form->OnShow = [&](TObject*) {
        shown = true;
        // The zero timer puts the close off until the event loop is running, so Run has to return
        // because of it.
        QTimer::singleShot(0, [main_form] { main_form->Close(); });
    };
    Application->Run();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Application->Terminated);
    Application->clear_terminated();
    delete main_form;

    // Later loops still run.
    ModalDriver driver;
    // Once the flag is cleared, a new modal loop must wait for its answer and not end at once.
    driver.press_next(QMessageBox::Ok);
    EXPECT_EQ(Application->MessageBox("x", "y", MB_OK), IDOK);
}

TEST(Screen, CursorOverridesTheApplicationCursorUntilDefault) {
    Screen->Cursor = crHourGlass;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen->Cursor = crCross;
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // One reset must remove the override altogether. If the second cursor had been stacked on the
    // first, the hourglass would come back here.
    Screen->Cursor = crDefault;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
