// Controls: mouse events, speed-button groups, labels, hints, stacking, status bars,
// ownership and the property syntax the program relies on.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/vcl/vcl.h"
#include "tests/platform/vcl/input.h"

using namespace platform::vcl;
using vcl_test::click;
using vcl_test::press;
using vcl_test::release;
using vcl_test::send_mouse;

namespace {

// Builds controls on a shown form and sends mouse input straight to their Qt widgets, then checks
// events, state, geometry and painted pixels. Host supplies the form, and its add function
// creates, sizes and parents a control in one step. MouseLog turns the events into strings, so a
// whole sequence can be compared in order. Probe and PaintCounter make destruction and repainting
// visible to the checks. The form owns what add creates, so tests do not delete those controls.
struct Host {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    Host() {
        // Without a border the client area is the full 300 by 200, which the status bar test
        // counts on.
        form->BorderStyle = bsNone;
        form->SetBounds(0, 0, 300, 200);
        form->AfterConstruction();
        form->Show();
    }
    template <class T>
    T* add(int l, int t, int w, int h, TWinControl* parent = nullptr) {
        // The form is the owner even when another control is the parent: the owner destroys the
        // control, the parent only contains it.
        auto* c = new T(form.get());
        c->SetBounds(l, t, w, h);
        c->Parent = parent != nullptr ? parent : form.get();
        return c;
    }
};

// Joins the members of the set with +, such as Shift+Right. An empty set gives an empty string,
// which is why expected texts like "up 0  5,7" have two spaces.
std::string shift_text(TShiftState s) {
    std::string out;
    // Indexed by the enum value, so the order must match TShiftStateItem from ssShift to ssDouble.
    const char* names[] = {"Shift", "Alt", "Ctrl", "Left", "Right", "Middle", "Double"};
    for (int i = ssShift; i <= ssDouble; ++i)
        if (s.Contains(static_cast<TShiftStateItem>(i)))
            out += std::string(out.empty() ? "" : "+") + names[i];
    return out;
}

// Hooks every mouse event of a control into one list.
struct MouseLog {
    std::vector<std::string> items;
    // The handlers hold a pointer to this log, so it must exist for as long as events are sent to
    // the control. Attaching replaces the handlers set earlier for these events.
    void attach(TControl* c) {
        c->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            // Button number, shift state, then position: a left press at 5,7 gives "down 0 Left
            // 5,7".
            items.push_back("down " + std::to_string(b) + " " + shift_text(s) + " " +
                            std::to_string(x) + "," + std::to_string(y));
        };
        c->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            items.push_back("up " + std::to_string(b) + " " + shift_text(s) + " " +
                            std::to_string(x) + "," + std::to_string(y));
        };
        c->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) {
            items.push_back("move " + shift_text(s) + " " + std::to_string(x) + "," +
                            std::to_string(y));
        };
        c->OnClick = [this](TObject*) { items.push_back("click"); };
        c->OnDblClick = [this](TObject*) { items.push_back("dblclick"); };
    }
};

}  // namespace

TEST(Mouse, ImageEventsCarryImageCoordinatesButtonAndShift) {
    Host h;
    // Placed away from the form's corner, so form coordinates passed on by mistake would not match
    // the expected ones.
    auto* image = h.add<TImage>(40, 30, 100, 80);
    MouseLog log;
    log.attach(image);
    // The pressed button is part of the shift state on the way down but not on the way up, when it
    // is no longer held.
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        QPoint at;
        std::string down, up;
    };
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, {5, 7}, "down 0 Left 5,7", "up 0  5,7"},
        {Qt::RightButton,
         Qt::ShiftModifier,
         {99, 79},
         "down 1 Shift+Right 99,79",
         "up 1 Shift 99,79"},
        {Qt::MiddleButton,
         Qt::ControlModifier | Qt::AltModifier,
         {0, 0},
         "down 2 Alt+Ctrl+Middle 0,0",
         "up 2 Alt+Ctrl 0,0"},
    };
    for (const Case& c : cases) {
        log.items.clear();
        press(image->widget(), c.at, c.button, c.mods);
        release(image->widget(), c.at, c.button, c.mods);
        // Guards front and back, which need a non-empty list. Only the two ends are compared,
        // because other events may come between them.
        ASSERT_GE(log.items.size(), 2u);
        EXPECT_EQ(log.items.front(), c.down);
        EXPECT_EQ(log.items.back(), c.up);
    }
    log.items.clear();
    // A move has no causing button, so Qt::NoButton goes with the held left button; only the held
    // one is reported.
    send_mouse(image->widget(), QEvent::MouseMove, {12, 34}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(log.items, (std::vector<std::string>{"move Left 12,34"}));
}

TEST(Mouse, ClickComesBeforeMouseUpAndADoubleClickSendsDblClickThenADoublePress) {
    Host h;
    auto* image = h.add<TImage>(0, 0, 50, 50);
    MouseLog log;
    log.attach(image);
    // One call yields two press and release pairs. The second brings dblclick before its press,
    // and no second click.
    vcl_test::double_click(image->widget(), {3, 4});
    EXPECT_EQ(log.items,
              (std::vector<std::string>{"down 0 Left 3,4", "click", "up 0  3,4", "dblclick",
                                        "down 0 Left+Double 3,4", "up 0  3,4"}));
}

TEST(Mouse, ReleaseOutsideDoesNotClickAndDisabledControlsHearNothing) {
    Host h;
    auto* panel = h.add<TPanel>(10, 10, 50, 50);
    MouseLog log;
    log.attach(panel);
    press(panel->widget(), {5, 5});
    // Column 60 is beyond the panel's 50. The panel still hears the release, with the position
    // outside it, but there is no click.
    release(panel->widget(), {60, 5});
    EXPECT_EQ(log.items, (std::vector<std::string>{"down 0 Left 5,5", "up 0  60,5"}));
    log.items.clear();
    panel->Enabled = false;
    click(panel->widget(), {5, 5});
    EXPECT_TRUE(log.items.empty());
}

TEST(SpeedButton, ClicksAfterMouseUpAndOnlyWhenReleasedOverIt) {
    Host h;
    auto* b = h.add<TSpeedButton>(0, 0, 23, 22);
    MouseLog log;
    log.attach(b);
    click(b->widget(), {5, 5});
    // For a speed button click follows up, while the image above sends click first.
    EXPECT_EQ(log.items, (std::vector<std::string>{"down 0 Left 5,5", "up 0  5,5", "click"}));
    log.items.clear();
    press(b->widget(), {5, 5});
    EXPECT_EQ(b->state(), bsDown);
    // Dragging off the 23 pixel wide button brings it up while the mouse button is still held.
    send_mouse(b->widget(), QEvent::MouseMove, {40, 5}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(b->state(), bsUp);
    release(b->widget(), {40, 5});
    EXPECT_EQ(log.items.back(), "up 0  40,5");
    EXPECT_FALSE(b->Down);  // no group: never stays down
}

TEST(SpeedButton, AGroupKeepsOneButtonDown) {
    struct Step {
        int clicked;  // -1: set Down of button 0 by code
        // The value in a run's first step is applied to the group once, before the steps are
        // played.
        bool allow_all_up;
        std::vector<bool> down;
    };
    // Each run plays its steps in order on one group, so a step starts from the state the one
    // before it left. Down lists the expected state of the three buttons after the step.
    const std::vector<std::vector<Step>> runs = {
        // Without AllowAllUp the down button stays down when clicked again.
        {{0, false, {true, false, false}},
         {1, false, {false, true, false}},
         {1, false, {false, true, false}},
         {2, false, {false, false, true}}},
        // With it, clicking the down button brings it up.
        {{0, true, {true, false, false}},
         {0, true, {false, false, false}},
         {2, true, {false, false, true}},
         {-1, true, {true, false, false}}},
    };
    for (const auto& run : runs) {
        Host h;
        std::vector<TSpeedButton*> group;
        int clicks = 0;
        for (int i = 0; i < 3; ++i) {
            auto* b = h.add<TSpeedButton>(i * 25, 0, 23, 22);
            b->GroupIndex = 1;
            b->OnClick = [&](TObject*) { ++clicks; };
            group.push_back(b);
        }
        // A button of another group and one of none are not affected.
        auto* other = h.add<TSpeedButton>(100, 0, 23, 22);
        other->GroupIndex = 2;
        other->Down = true;
        // Set through button 0 and read back through button 2, which works only if the group
        // shares the setting. The group indices must be assigned first.
        group[0]->AllowAllUp = run.front().allow_all_up;  // shared by the whole group
        EXPECT_EQ(group[2]->AllowAllUp, run.front().allow_all_up);
        int expected_clicks = 0;
        for (const Step& s : run) {
            if (s.clicked < 0) {
                // Pressing by code brings the others up like a click does, but is not counted as
                // one, so expected_clicks stays as it is.
                group[0]->Down = true;
            } else {
                click(group[static_cast<std::size_t>(s.clicked)]->widget(), {5, 5});
                // Clicking a button that is already down counts as well, even when its state does
                // not change.
                ++expected_clicks;
            }
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(group[static_cast<std::size_t>(i)]->Down,
                          s.down[static_cast<std::size_t>(i)])
                    << "button " << i << " after clicking " << s.clicked;
            EXPECT_TRUE(other->Down);
        }
        EXPECT_EQ(clicks, expected_clicks);
    }
}

TEST(SpeedButton, DownWithoutGroupIsRefusedAndTheLastDownOfAGroupStaysDown) {
    Host h;
    auto* loose = h.add<TSpeedButton>(0, 0, 23, 22);
    loose->Down = true;
    EXPECT_FALSE(loose->Down);
    auto* a = h.add<TSpeedButton>(30, 0, 23, 22);
    a->GroupIndex = 3;
    a->Down = true;
    // Refused, because it would leave the group with no button down; once AllowAllUp is set the
    // same assignment works.
    a->Down = false;
    EXPECT_TRUE(a->Down);
    a->AllowAllUp = true;
    a->Down = false;
    EXPECT_FALSE(a->Down);
}

TEST(SpeedButton, GlyphIsDrawnCentredWithItsBottomLeftColourTransparent) {
    Host h;
    h.form->Color = clWhite;
    auto* b = h.add<TSpeedButton>(0, 0, 24, 24);
    // A flat button draws no face of its own at rest, so the white form can show through the
    // glyph's transparent pixels.
    b->Flat = true;
    TBitmap glyph;
    glyph.SetSize(8, 8);
    glyph.Canvas->Brush->Color = clFuchsia;
    glyph.Canvas->FillRect(Rect(0, 0, 8, 8));
    glyph.Canvas->Brush->Color = clRed;
    // Leaves a fuchsia rim of two pixels, including the bottom-left one that sets the transparent
    // colour. Glyph pixel 3,3 lies in the red square; 0,0 and 7,7 lie in the rim.
    glyph.Canvas->FillRect(Rect(2, 2, 6, 6));
    b->Glyph = &glyph;
    // The button sits at 0,0 of the form, so button coordinates can be used in the picture. Its
    // pixels are ARGB, with red above blue, unlike a TColor.
    const QImage shot = h.form->widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(8 + 3, 8 + 3), 0xFFFF0000u);  // (24 - 8) / 2 = 8
    EXPECT_EQ(shot.pixel(8 + 0, 8 + 0), 0xFFFFFFFFu);  // transparent: the form shows
    EXPECT_EQ(shot.pixel(8 + 7, 8 + 7), 0xFFFFFFFFu);
}

TEST(Hints, TooltipIsTheShortHintWhenShowHintHoldsForTheControl) {
    Host h;
    auto* b = h.add<TSpeedButton>(0, 0, 23, 22);
    // The part before the bar is the short hint, the part after it the long one.
    b->Hint = "开始|开始运动";
    EXPECT_TRUE(b->widget()->toolTip().isEmpty());  // the form does not show hints
    h.form->ShowHint = true;
    EXPECT_EQ(b->widget()->toolTip(), platform::text::to_qstring("开始"));
    // A value set on the control itself ends the inheritance from the form, which ParentShowHint
    // reports.
    b->ShowHint = false;
    EXPECT_TRUE(b->widget()->toolTip().isEmpty());
    EXPECT_FALSE(b->ParentShowHint);
}

TEST(Label, AutoSizeFitsTheCaptionAndRightJustifiedKeepsTheRightEdge) {
    Host h;
    auto* label = h.add<TLabel>(100, 10, 65, 17);
    label->Caption = "速度";
    const int short_width = label->Width;
    EXPECT_GT(short_width, 0);
    label->Caption = "速度 v = 12.5 m/s";
    EXPECT_GT(label->Width, short_width);
    EXPECT_GT(label->Height, 0);

    label->Alignment = taRightJustify;
    // With right justification the caption may change Left and Width, but their sum must stay the
    // same.
    const int right = label->Left + label->Width;
    label->Caption = "v";
    EXPECT_EQ(label->Left + label->Width, right);

    // Has to be off before Width is set, so that the longer caption does not size the label again.
    label->AutoSize = false;
    label->Width = 200;
    label->Caption = "a much longer caption than before";
    EXPECT_EQ(label->Width, 200);
}

TEST(Label, FollowsItsParentsFontUntilGivenOneAndKeepsItWhenHidden) {
    Host h;
    h.form->Font->Name = "宋体";
    h.form->Font->Size = 9;
    auto* panel = h.add<TPanel>(0, 0, 100, 50);
    auto* label = h.add<TLabel>(0, 0, 10, 10, panel);
    EXPECT_EQ(label->Font->Name.get(), "宋体");
    // Height is the negated size in pixels at 96 dots per inch: 9 * 96 / 72 = 12, and 12 points
    // give 16.
    EXPECT_EQ(label->Font->Height, -12);
    h.form->Font->Size = 12;  // the panel follows, and the label with it
    EXPECT_EQ(panel->Font->Height, -16);
    EXPECT_EQ(label->Font->Height, -16);

    // Changing just the colour gives the label a font of its own, so the form's later change to 20
    // points passes it by.
    label->Font->Color = clRed;
    EXPECT_FALSE(label->ParentFont);
    h.form->Font->Size = 20;
    EXPECT_EQ(label->Font->Height, -16);
    label->Visible = false;
    EXPECT_EQ(label->Font->Color, clRed);
    EXPECT_FALSE(label->widget()->isVisible());
}

TEST(Label, ATransparentLabelLetsTheImageBelowShowThrough) {
    Host h;
    auto* image = h.add<TImage>(0, 0, 60, 30);
    image->Canvas->Brush->Color = clLime;
    image->Canvas->FillRect(Rect(0, 0, 60, 30));
    auto* label = h.add<TLabel>(0, 0, 10, 10);
    // Spaces make the label size itself to an area without ink, so pixel 1,1 shows the background
    // alone.
    label->Caption = "     ";
    label->Color = clBlue;
    QImage shot = h.form->widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(1, 1), 0xFF0000FFu);
    label->Transparent = true;
    shot = h.form->widget()->grab().toImage();
    // Opaque lime in ARGB: the image under the label, where the label's own blue was before.
    EXPECT_EQ(shot.pixel(1, 1), 0xFF00FF00u);
}

TEST(Stacking, GraphicControlsStayBelowWindowedSiblings) {
    Host h;
    auto* panel = h.add<TPanel>(0, 0, 50, 50);
    auto* label = h.add<TLabel>(0, 0, 20, 20);  // created later, still below the panel
    // A reference to the live child list, so it follows the restacking below. Qt paints siblings
    // in this order, the later ones on top.
    const QObjectList& kids = h.form->client_widget()->children();
    EXPECT_LT(kids.indexOf(label->widget()), kids.indexOf(panel->widget()));
    // Raises the label only among the graphic controls; the panel keeps its place above them.
    label->BringToFront();
    EXPECT_LT(kids.indexOf(label->widget()), kids.indexOf(panel->widget()));
    auto* image = h.add<TImage>(0, 0, 20, 20);
    image->BringToFront();  // above the label, below the panel
    EXPECT_LT(kids.indexOf(label->widget()), kids.indexOf(image->widget()));
    EXPECT_LT(kids.indexOf(image->widget()), kids.indexOf(panel->widget()));
}

TEST(StatusBar, PanelsTakeTheirWidthsAndTheLastTheRest) {
    Host h;
    auto* bar = new TStatusBar(h.form.get());
    bar->Parent = h.form.get();
    EXPECT_EQ(bar->Align, alBottom);
    // The bar sets its own bounds by its alignment: the full width of 300, and the lowest 19 of
    // 200 rows.
    EXPECT_EQ(bar->BoundsRect, Rect(0, 200 - 19, 300, 200));
    TStatusPanel* first = bar->Panels->Add();
    first->Width = 120;
    bar->Panels->Add()->Width = 80;
    bar->Panels->Items[0]->Text = "时间 0.00 s";
    EXPECT_EQ(bar->Panels->Count, 2);
    EXPECT_EQ(first->Text.get(), "时间 0.00 s");
    EXPECT_EQ(bar->panel_rect(0).Left, 0);
    EXPECT_EQ(bar->panel_rect(1).Left, 120);
    // The last panel asks for 80, which would end at 200, but it is stretched to the bar's right
    // edge.
    EXPECT_EQ(bar->panel_rect(1).Right, 300);
    // Two panels have the indices 0 and 1, so 2 is the first that must throw.
    EXPECT_THROW(bar->Panels->Items[2], Exception);
    bar->SimplePanel = true;
    bar->SimpleText = "就绪";
    EXPECT_EQ(bar->SimpleText.get(), "就绪");
}

TEST(Properties, AssignmentCopiesValuesAndArithmeticWorksInPlace) {
    Host h;
    auto* a = h.add<TLabel>(10, 10, 10, 10);
    auto* b = h.add<TLabel>(0, 0, 10, 10);
    a->Caption = "甲";
    b->Caption = a->Caption;  // the value, not the binding
    a->Caption = "乙";
    EXPECT_EQ(b->Caption.get(), "甲");
    EXPECT_TRUE(b->Caption == "甲");
    EXPECT_EQ(a->Caption + "丙", "乙丙");
    // Reads the form's width as a plain number: 300 - 150 = 150.
    b->Left = h.form->Width - 150;
    EXPECT_EQ(b->Left, 150);
    // Reads, adds and writes back through the property, so the widget moves too, as the check of
    // pos() shows.
    b->Left += 5;
    ++b->Top;
    EXPECT_EQ(b->Left, 155);
    EXPECT_EQ(b->Top, 1);
    EXPECT_EQ(b->widget()->pos(), QPoint(155, 1));
    EXPECT_EQ(b->Parent->Width, 300);
}

namespace {

struct Probe : TComponent {
    explicit Probe(TComponent* owner, bool* flag) : TComponent(owner), flag_(flag) {}
    // Reports the destruction through the flag, which must outlive the probe.
    ~Probe() override { *flag_ = true; }
    bool* flag_;
};

}  // namespace

TEST(Components, TheOwnerDestroysWhatItOwnsAndFindsItByName) {
    bool probe_gone = false;
    // A plain pointer, because the form has to be deleted in the middle of the test.
    auto* form = new TForm(nullptr);
    auto* p = new Probe(form, &probe_gone);
    p->Name = "Probe1";
    auto* panel = new TPanel(form);
    panel->Name = "Panel1";
    panel->Parent = form;
    // Names are found whatever their case: Panel1 answers to panel1.
    EXPECT_EQ(form->FindComponent("panel1"), panel);
    EXPECT_EQ(form->FindComponent("Missing"), nullptr);
    // Counts what the form owns, so the probe is included. ControlCount counts the controls inside
    // the form, which is the panel alone.
    EXPECT_EQ(form->ComponentCount, 2);
    EXPECT_EQ(form->Components[0], p);
    EXPECT_EQ(form->ControlCount, 1);
    delete form;
    EXPECT_TRUE(probe_gone);
}

TEST(Components, APopupMenuThatGoesIsForgottenByItsControls) {
    Host h;
    auto* image = h.add<TImage>(0, 0, 10, 10);
    auto* menu = new TPopupMenu(h.form.get());
    image->PopupMenu = menu;
    EXPECT_EQ(image->PopupMenu.get(), menu);
    // The menu goes while the form that owns it lives on, so the image must drop its pointer or
    // the right click below would use a destroyed menu.
    delete menu;
    EXPECT_EQ(image->PopupMenu.get(), nullptr);
    click(image->widget(), {2, 2}, Qt::RightButton);  // no menu: nothing to open
}

TEST(Visibility, AParentlessControlIsNeverAWindow) {
    // Declared before the host, so it outlives the form and is not destroyed by it; it has no
    // owner either.
    TPanel loose(nullptr);
    // Qt would show a widget without a parent as a window of its own, so Visible must wait until
    // the panel has a parent.
    loose.Visible = true;
    EXPECT_FALSE(loose.widget()->isVisible());
    Host h;
    loose.Parent = h.form.get();
    EXPECT_TRUE(loose.widget()->isVisible());
    EXPECT_TRUE(loose.Showing());
    // Taking the parent away hides the panel again and detaches its widget, and does not turn it
    // into a window.
    loose.Parent = nullptr;
    EXPECT_FALSE(loose.widget()->isVisible());
    EXPECT_EQ(loose.widget()->parentWidget(), nullptr);
}

namespace {

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Lets the event go on to the widget, so counting does not prevent the painting.
        return false;
    }
};

}  // namespace

// The drawings before a paint share one request; the paint takes it, so drawing after it
// asks again.
TEST(Image, EveryRoundOfDrawingBetweenPaintsRepaintsIt) {
    Host h;
    auto* image = h.add<TImage>(0, 0, 40, 40);
    TCanvas* canvas = image->Canvas;
    QCoreApplication::processEvents();
    PaintCounter counter;
    image->widget()->installEventFilter(&counter);
    // Works off paints that are still pending, so the counts below come from the drawing alone.
    QCoreApplication::processEvents();
    for (int round = 0; round < 3; ++round) {
        // Taken anew in each round: if a request were never marked as done, the first round would
        // pass and the later ones would stay at this count.
        const int before = counter.paints;
        for (int k = 0; k < 50; ++k) {
            canvas->MoveTo(0, k % 40);
            canvas->LineTo(39, (k * 7) % 40);
        }
        // Paints are delivered only when events are processed, so the 50 drawings above are over
        // before the first one arrives.
        QCoreApplication::processEvents();
        EXPECT_GT(counter.paints, before) << "round " << round;
    }
    // The counter is declared after the host and is destroyed first, so it is taken off the widget
    // beforehand.
    image->widget()->removeEventFilter(&counter);
}

TEST(Image, DrawingOnItsCanvasRepaintsIt_FromAnyThread) {
    Host h;
    auto* image = h.add<TImage>(0, 0, 40, 40);
    TCanvas* canvas = image->Canvas;
    QCoreApplication::processEvents();
    PaintCounter counter;
    image->widget()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    const int before = counter.paints;
    canvas->Pixels[1][1] = clRed;
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, before);

    const int mid = counter.paints;
    // Draws on the canvas outside the GUI thread, while the widget itself may only be repainted in
    // the GUI thread.
    std::thread worker([canvas] {
        canvas->Pen->Color = clBlue;
        canvas->MoveTo(0, 0);
        canvas->LineTo(30, 30);
    });
    // Waits for the drawing to finish, so the two threads do not use the canvas at the same time.
    worker.join();
    // The queued call runs, then the repaint it asks for.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, mid);
    // The line from 0,0 to 30,30 passes through 10,10, so the worker's pen colour must be found
    // there.
    EXPECT_EQ(static_cast<TColor>(canvas->Pixels[10][10]), clBlue);
    image->widget()->removeEventFilter(&counter);
}
