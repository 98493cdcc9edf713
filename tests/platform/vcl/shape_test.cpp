// Shapes: outline and fill inside the bounds, the shape types, pens and brushes left out.

#include "platform/vcl/shape.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "platform/vcl/forms.h"

using namespace platform::vcl;

namespace {

// Shows a white, borderless form with one shape on it, grabs the form as an image and compares
// single pixels. The shape is 20 by 10 at (10, 10), so it covers x 10 to 29 and y 10 to 19, and
// pixels outside that must stay white. Tests change pen, brush, bounds or shape type first and
// take a new image after each change, since an earlier image does not follow.
struct ShapeHost {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TShape* shape;
    ShapeHost() {
        form->BorderStyle = bsNone;
        form->SetBounds(0, 0, 100, 100);
        form->Color = clWhite;
        form->AfterConstruction();
        form->Show();
        shape = new TShape(form.get());
        shape->SetBounds(10, 10, 20, 10);
        shape->Parent = form.get();
    }
    QImage shot() const { return form->widget()->grab().toImage(); }
};

// Colours as QImage::pixel returns them: alpha in the top byte, then red, green and blue.
constexpr unsigned kWhite = 0xFFFFFFFFu;
constexpr unsigned kRed = 0xFFFF0000u;
constexpr unsigned kBlue = 0xFF0000FFu;

}  // namespace

TEST(Shape, ARectangleHasItsOutlineOnItsEdgesAndTheBrushInside) {
    ShapeHost h;
    h.shape->Pen->Color = clRed;
    h.shape->Brush->Color = clBlue;
    h.shape->Invalidate();
    const QImage s = h.shot();
    struct Case {
        int x, y;
        unsigned pixel;
    };
    // The corners and edge middles are red, and the pixels one step inside are blue. The right and
    // bottom limits are exclusive, so x 30 and y 20 already belong to the form.
    const Case cases[] = {
        {10, 10, kRed},  {29, 10, kRed},  {10, 19, kRed},  {29, 19, kRed},   {20, 10, kRed},
        {11, 11, kBlue}, {28, 18, kBlue}, {9, 10, kWhite}, {30, 10, kWhite}, {10, 20, kWhite},
        {20, 15, kBlue}, {10, 15, kRed},  {29, 15, kRed},  {20, 9, kWhite},  {31, 15, kWhite},
    };
    for (const Case& c : cases) EXPECT_EQ(s.pixel(c.x, c.y), c.pixel) << c.x << "," << c.y;
}

TEST(Shape, AClearBrushShowsWhatLiesBelowAndAClearPenDrawsNoOutline) {
    ShapeHost h;
    h.shape->Pen->Color = clRed;
    h.shape->Brush->Style = bsClear;
    h.shape->Invalidate();
    QImage s = h.shot();
    EXPECT_EQ(s.pixel(10, 10), kRed);
    // The middle shows the form's white, so a clear brush paints nothing at all.
    EXPECT_EQ(s.pixel(20, 15), kWhite);
    h.shape->Brush->Style = bsSolid;
    h.shape->Brush->Color = clBlue;
    h.shape->Pen->Style = psClear;
    h.shape->Invalidate();
    s = h.shot();
    // Without an outline the fill reaches the edge pixels themselves, from (10, 10) to (29, 19);
    // it is not inset by the missing pen.
    EXPECT_EQ(s.pixel(10, 10), kBlue);
    EXPECT_EQ(s.pixel(29, 19), kBlue);
    EXPECT_EQ(s.pixel(30, 19), kWhite);
}

TEST(Shape, AnEllipseLeavesTheCornersAndACircleKeepsToTheSquareInTheMiddle) {
    ShapeHost h;
    h.shape->SetBounds(10, 10, 40, 20);
    h.shape->Brush->Color = clBlue;
    h.shape->Shape = stEllipse;
    QImage s = h.shot();
    EXPECT_EQ(s.pixel(10, 10), kWhite);
    EXPECT_EQ(s.pixel(30, 20), kBlue);
    // Two pixels from the left end at mid height the ellipse is already filled, so it spans the
    // full 40 pixels. The same point turns white once the shape is a circle.
    EXPECT_EQ(s.pixel(12, 20), kBlue);
    h.shape->Shape = stCircle;
    s = h.shot();
    EXPECT_EQ(s.pixel(12, 20), kWhite);  // the circle is 20 wide, centred: x 20 to 39
    EXPECT_EQ(s.pixel(30, 20), kBlue);
}
