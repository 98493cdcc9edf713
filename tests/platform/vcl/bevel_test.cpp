// Bevels: the frame and line pixels of each shape and style, drawn behind their siblings,
// and the mouse passing through to what lies under them.

#include "platform/vcl/bevel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "platform/vcl/checkbox.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tests/platform/vcl/input.h"

using namespace platform::vcl;

namespace {

// Renders bevels on a real form and compares single pixels of the grabbed image with the expected
// edge colours. BevelHost shows a borderless yellow form, so pixels the bevel leaves alone are
// easy to recognise, and puts one bevel on it that the table test restyles again and again. The
// last test builds its own form, because it needs controls created both before and after the
// bevel, and sends clicks to find out which widget receives them.
struct BevelHost {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TBevel* bevel;
    BevelHost() {
        form->BorderStyle = bsNone;
        form->SetBounds(0, 0, 100, 100);
        form->Color = clYellow;
        form->AfterConstruction();
        form->Show();
        bevel = new TBevel(form.get());
        bevel->SetBounds(10, 10, 20, 10);
        bevel->Parent = form.get();
    }
    QImage shot() const { return form->client_widget()->grab().toImage(); }
};

// Resolves system colours such as clBtnShadow to RGB first, then to the form QImage::pixel
// returns.
unsigned argb(TColor c) { return platform::gdi::to_argb(ColorToRGB(c)); }

}  // namespace

TEST(Bevel, StartsAsALoweredBoxOfFiftyPixels) {
    // No owner, no parent and no form: the defaults must come from construction alone.
    TBevel b(nullptr);
    EXPECT_EQ(b.Shape, bsBox);
    EXPECT_EQ(b.Style, bsLowered);
    EXPECT_EQ(b.Width, 50);
    EXPECT_EQ(b.Height, 50);
}

// The bevel covers x 10..29, y 10..19. H: highlight, S: shadow, F: the form below.
TEST(Bevel, EachShapeAndStyleDrawsItsEdgesInHighlightAndShadow) {
    const unsigned H = argb(clBtnHighlight);
    const unsigned S = argb(clBtnShadow);
    const unsigned F = argb(clYellow);
    // With equal colours a raised and a lowered edge would look the same and the table would prove
    // nothing.
    ASSERT_NE(H, S);
    // One probe point and the colour expected there in each style. Points the bevel must not touch
    // have F in both.
    struct Pixel {
        int x, y;
        unsigned raised, lowered;
    };
    // For the box, width 20 from x 10 ends at 29 and height 10 from y 10 ends at 19, so (29, 19)
    // is its last corner and (30, 15) lies just outside. The frame is two nested one-pixel boxes
    // of opposite shading: when raised, (20, 10) is highlight and (20, 11) shadow.
    const struct {
        TBevelShape shape;
        const char* name;
        std::vector<Pixel> pixels;
    } cases[] = {
        {bsBox,
         "box",
         {{10, 10, H, S},
          {20, 10, H, S},
          {10, 15, H, S},
          {29, 15, S, H},
          {20, 19, S, H},
          {29, 19, S, H},
          {11, 11, F, F},
          {20, 15, F, F},
          {9, 10, F, F},
          {30, 15, F, F}}},
        {bsFrame,
         "frame",
         {{10, 10, H, S},
          {20, 10, H, S},
          {20, 11, S, H},
          {11, 15, S, H},
          {28, 15, H, S},
          {29, 15, S, H},
          {20, 18, H, S},
          {20, 19, S, H},
          {15, 15, F, F}}},
        {bsTopLine, "top line", {{10, 10, H, S}, {29, 11, S, H}, {20, 12, F, F}, {20, 19, F, F}}},
        {bsBottomLine,
         "bottom line",
         {{10, 18, H, S}, {29, 19, S, H}, {20, 17, F, F}, {20, 10, F, F}}},
        {bsLeftLine, "left line", {{10, 10, H, S}, {11, 19, S, H}, {12, 15, F, F}, {29, 15, F, F}}},
        {bsRightLine,
         "right line",
         {{28, 10, H, S}, {29, 19, S, H}, {27, 15, F, F}, {10, 15, F, F}}},
        {bsSpacer, "spacer", {{10, 10, F, F}, {29, 19, F, F}, {20, 15, F, F}}},
    };
    BevelHost h;
    for (const auto& c : cases) {
        // The same bevel changes shape and style throughout, so the F points also show that the
        // previous shape left nothing behind.
        h.bevel->Shape = c.shape;
        for (TBevelStyle style : {bsRaised, bsLowered}) {
            h.bevel->Style = style;
            const QImage s = h.shot();
            for (const Pixel& p : c.pixels)
                EXPECT_EQ(s.pixel(p.x, p.y), style == bsRaised ? p.raised : p.lowered)
                    << c.name << (style == bsRaised ? " raised " : " lowered ") << p.x << ","
                    << p.y;
        }
    }
}

TEST(Bevel, SiblingsShowOverItAndTakeTheMouseAsIfItWereNotThere) {
    auto form = std::make_unique<TForm>(nullptr);
    form->BorderStyle = bsNone;
    form->SetBounds(0, 0, 200, 120);
    form->AfterConstruction();
    // A label and a panel put on the form before the bevel, across its top edge, and a check
    // box put on after it, inside it.
    auto* panel = new TPanel(form.get());
    panel->Parent = form.get();
    panel->SetBounds(150, 4, 30, 20);
    // Without an edge of its own the panel shows plain red at the tested pixel.
    panel->BevelOuter = bvNone;
    panel->Color = clRed;
    auto* label = new TLabel(form.get());
    label->Parent = form.get();
    // Otherwise the caption could resize the label, and (90, 10) has to lie inside its 80 pixels
    // of width.
    label->AutoSize = false;
    label->SetBounds(20, 4, 80, 16);
    label->Caption = "WW";
    auto* bevel = new TBevel(form.get());
    bevel->Parent = form.get();
    // Spans x 10..189 and y 10..109, so its top edge at y 10 runs under the label and the panel.
    bevel->SetBounds(10, 10, 180, 100);
    bevel->Style = bsRaised;
    auto* check = new TCheckBox(form.get());
    check->Parent = form.get();
    check->SetBounds(20, 60, 100, 17);
    check->Caption = "box";
    int form_clicks = 0;
    int label_clicks = 0;
    form->OnClick = [&](TObject*) { ++form_clicks; };
    label->OnClick = [&](TObject*) { ++label_clicks; };
    form->Show();

    const QImage s = form->client_widget()->grab().toImage();
    EXPECT_EQ(s.pixel(10, 10), argb(clBtnHighlight));
    EXPECT_EQ(s.pixel(189, 109), argb(clBtnShadow));
    // One pixel left of the label, which starts at x 20, so the edge still shows.
    EXPECT_EQ(s.pixel(19, 10), argb(clBtnHighlight));
    // The label's background and the panel hide the edge.
    EXPECT_EQ(s.pixel(90, 10), argb(clBtnFace));
    EXPECT_EQ(s.pixel(165, 10), argb(clRed));
    // Glyph shapes depend on the font, so one black pixel anywhere in the label's first 20 columns
    // is enough.
    bool label_text_shows = false;
    for (int x = 20; x < 40; ++x)
        for (int y = 4; y < 20; ++y) label_text_shows |= s.pixel(x, y) == argb(clBlack);
    EXPECT_TRUE(label_text_shows);

    // The window system hands a press to the topmost widget under it that takes the mouse.
    QWidget* client = form->client_widget();
    auto click_at = [client](QPoint p) {
        // childAt answers null where it finds no child, and the client widget itself then gets the
        // click.
        QWidget* target = client->childAt(p);
        if (target == nullptr) target = client;
        vcl_test::click(target, target->mapFrom(client, p));
        return target;
    };
    EXPECT_EQ(click_at(QPoint(30, 12)), label->widget());
    EXPECT_EQ(label_clicks, 1);
    EXPECT_EQ(click_at(QPoint(30, 68)), check->widget());
    EXPECT_TRUE(check->Checked);
    // Inside the bevel but on no other control, so the press must reach the form.
    EXPECT_EQ(click_at(QPoint(150, 90)), client);
    EXPECT_EQ(form_clicks, 1);
    // On the bevel's drawn corner, which must not take the mouse either.
    EXPECT_EQ(click_at(QPoint(10, 10)), client);
    EXPECT_EQ(form_clicks, 2);
}
