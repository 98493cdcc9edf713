// The page editor's window and drawing on small surfaces: text pieces and their styles,
// pictures, box bitmaps, column groups, and what Edit makes.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "hypertext/htedit.h"
#include "platform/user/queue.h"
#include "platform/user/resources.h"
#include "tests/hypertext/edit_fixture.h"
#include "tests/support/formula_fixtures.h"

namespace hypertext_test {
namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;
using platform::mfc::CClientDC;
using platform::mfc::COLORREF;

// This folder's tests run without a QApplication; the windows here need one.
class QtEnvironment : public ::testing::Environment {
public:
    // Makes an application only if the process has none yet. Otherwise app_ stays null and the
    // delete in TearDown does nothing, so an application owned elsewhere is left alone.
    void SetUp() override {
        if (!QCoreApplication::instance()) {
            // QApplication refers to argc and argv for its whole life, so they must outlive this
            // call and are static. The null after the name ends the list, as in main.
            static int argc = 1;
            static char name[] = "hypertext_test";
            static char* argv[] = {name, nullptr};
            app_ = new QApplication(argc, argv);
        }
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};
// Initialised before the tests run, which is how the environment gets registered without a main of
// its own here. googletest takes ownership of the object, so it must not be deleted.
[[maybe_unused]] const auto* const qt_environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

void pump() {
    user::MSG msg;
    // A null window takes the messages of all this thread's windows. PeekMessage returns at once
    // when the queue is empty, which ends the loop, where GetMessage would wait.
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
}

constexpr COLORREF kWhite = gdi::RGB(255, 255, 255);
constexpr COLORREF kRed = gdi::RGB(255, 0, 0);
constexpr COLORREF kBlue = gdi::RGB(0, 0, 255);

// Bounds of the pixels found, with right and bottom included. It starts inside out, from 1048576
// down and -1 up, so the first pixel sets all four sides through min and max. A right side still
// below 0 means nothing was found.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

class EditWindowTest : public FixedMetrics {
protected:
    // The base is set up first here and taken down last in TearDown, so the windows live wholly
    // within its settings. The host must exist before open, which hands its handle to the editor.
    void SetUp() override {
        FixedMetrics::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", user::WS_POPUP | user::WS_VISIBLE, 0, 0, 300,
                                  200, nullptr, 0));
        dir = testing::TempDir() + "ht_drawXXXXXX";
        // mkdtemp writes the new name over the six X's in place, so dir holds the real path from
        // here on.
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
    }
    void TearDown() override {
        // The editor goes before the window it stands in. Further down, the files go before the
        // directory, since std::remove cannot delete a directory that still has entries.
        editor.reset();
        host.DestroyWindow();
        pump();
        for (const std::string& f : files) std::remove(f.c_str());
        std::remove(dir.c_str());
        FixedMetrics::TearDown();
    }

    // Opens the page in a new editor and drops the one before, so an earlier reference ends with
    // the next call. SetDirPrj comes before Edit, so that file names in the page, such as 'p.bmp',
    // can be found in dir.
    CHTEdit& open(const std::string& page, int width = 200, int height = 100,
                  COLORREF hot = kBlue) {
        editor = std::make_unique<CHTEdit>();
        editor->SetDirPrj(dir);
        EXPECT_EQ(
            editor->Edit(host.m_hWnd, CRect(0, 0, width, height), hot, page.c_str(), 0, 2, 1.0), 1);
        return *editor;
    }

    // SetRow must come first, because DrawMyList works from the rows in m_Row. A failed ASSERT in
    // here ends draw() but not the test that called it.
    void draw() {
        CClientDC dc(editor.get());
        editor->SetRow();
        ASSERT_EQ(
            editor->DrawMyList(&dc, editor->m_pList, editor->m_Row, CRect(editor->m_rcClient)), 1);
    }

    COLORREF pixel(CWnd& wnd, int x, int y) {
        CClientDC dc(&wnd);
        return dc.GetPixel(x, y);
    }

    // Where pixels of one colour are, in the rectangle given.
    Box find(CWnd& wnd, COLORREF colour, int w, int h) {
        // Only the exact colour matches, so smoothed pixels at the edge of a stroke do not count.
        // With no match the box stays empty.
        Box b;
        CClientDC dc(&wnd);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (dc.GetPixel(x, y) == colour) {
                    b.left = std::min(b.left, x);
                    b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }

    // Writes a BMP of a single colour, given as alpha, red, green and blue: 0xFFFF0000 is opaque
    // red. The path is noted so that TearDown deletes the file.
    std::string picture(const std::string& name, int w, int h, std::uint32_t argb) {
        user::ArgbImage image;
        image.width = w;
        image.height = h;
        image.pixels.assign(static_cast<std::size_t>(w * h), argb);
        const std::vector<std::uint8_t> bytes = user::bmp_of(image);
        const std::string path = dir + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a page can load it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        files.push_back(path);
        return path;
    }

    CWnd host;
    std::unique_ptr<CHTEdit> editor;
    std::string dir;
    std::vector<std::string> files;
};

TEST_F(EditWindowTest, EditMakesTheWindowMenuAndEmptyPage) {
    CHTEdit& e = open("");
    EXPECT_TRUE(e.m_hWnd);
    EXPECT_EQ(e.GetWinHeight(), 18);
    EXPECT_EQ(e.m_Caret, (EDITPOS{0, 0, 0}));
    // A page's own editor has the id -1, while the second column's editor in the next test has 1.
    EXPECT_EQ(e.m_nEditID, -1);
    EXPECT_NE(g_nClipFormat, 0u);
    EXPECT_EQ(e.m_Menu.GetMenuItemCount(), 5);
    EXPECT_EQ(e.m_Menu.GetMenuItemID(0), 53004u);
    EXPECT_EQ(e.m_Menu.GetMenuItemID(4), 53018u);
    // The tool window, when the editor's dialogs give one, stands 20 pixels above the
    // editor, its left edge on the editor's.
    if (e.m_pToolBar) {
        CRect bar, edit;
        e.m_pToolBar->GetWindowRect(&bar);
        e.GetWindowRect(&edit);
        EXPECT_EQ(bar.left, edit.left);
        EXPECT_EQ(bar.bottom, edit.top - 20);
        EXPECT_TRUE(e.m_pToolBar->IsWindowVisible());
    }
    EXPECT_TRUE(e.GetExStyle() & user::WS_EX_TRANSPARENT);
}

TEST_F(EditWindowTest, ColumnEditorsAreHiddenChildren) {
    CHTEdit& e =
        open("A<MultiColumn(2,10,80,0)><StartColumn>x<EndColumn><StartColumn>y<EndColumn>B");
    CHTEdit* first = e.column_editor(0, 0);
    CHTEdit* second = e.column_editor(0, 1);
    ASSERT_TRUE(first && second);
    // The page is opened but not drawn: the column windows exist after Edit and stay hidden until
    // drawing gives them their place.
    EXPECT_TRUE(first->m_hWnd);
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_EQ(first->GetParent(), &e);
    // The page is 200 wide, the first column 80 and the gap 10, which leaves 200 - 80 - 10 = 110
    // for the second column.
    EXPECT_EQ(second->m_rcClient.right, 110);
    EXPECT_EQ(second->m_nEditID, 1);
}

TEST_F(EditWindowTest, SuperscriptRaisedSubscriptLowered) {
    // Row: 28 + 2 = 30 high. The superscript (14 high) tops at 30 - 28, the subscript at 16.
    open(
        "<Font('Arial',28)>W<Color(255,0,0)><FootNote(0)>W</FootNote></Color>"
        "<Color(0,0,255)><FootNote(1)>W</FootNote></Color>");
    draw();
    const Box up = find(*editor, kRed, 200, 40);
    const Box down = find(*editor, kBlue, 200, 40);
    ASSERT_FALSE(up.empty());
    ASSERT_FALSE(down.empty());
    // The raised mark may use pixel rows 2 to 15 and the lowered one 16 to 29. The bounds include
    // the last pixel, so each bottom is compared with less than.
    EXPECT_GE(up.top, 2);
    EXPECT_LT(up.bottom, 16);
    EXPECT_GE(down.top, 16);
    EXPECT_LT(down.bottom, 30);
    EXPECT_LT(up.left, down.left);
}

TEST_F(EditWindowTest, HotLinkRunTakesTheHotLinkColour) {
    open("<HotLink(0,'P')><Color(255,0,0)><Font('Arial',20)>link</Font></Color></HotLink>", 200,
         100, kBlue);
    draw();
    EXPECT_FALSE(find(*editor, kBlue, 100, 30).empty());
    // The run sets red for itself inside the link, so finding no red shows that the link's colour
    // wins over one set within it.
    EXPECT_TRUE(find(*editor, kRed, 100, 30).empty());
}

TEST_F(EditWindowTest, SelectedRunIsWhiteOnBlack) {
    CHTEdit& e = open("<Font('Arial',20)>abc");
    draw();
    CClientDC dc(&e);
    int x = 0, height = e.m_Row[0].nHeight;
    // x goes in as the left edge and comes back as the right end of the run, which limits the
    // checks below. The last argument, 1, asks for the selected look.
    e.ShowMyListOneLine(&dc, e.m_pList, x, 0, height, 0, 0, 0, hypertext::kPastEnd, 0, 0, 1);
    EXPECT_GT(x, 0);
    const Box black = find(e, gdi::RGB(0, 0, 0), 100, 30);
    ASSERT_FALSE(black.empty());
    EXPECT_FALSE(find(e, kWhite, x, 20).empty());
    // Beyond the run nothing changed.
    EXPECT_EQ(pixel(e, x + 5, 10), kWhite);
}

TEST_F(EditWindowTest, ImageStretchedAndInvertedWhenSelected) {
    picture("p.bmp", 4, 4, 0xFFFF0000);
    // Zoom 200 gives 4 * 200 / 100 = 8 pixels a side. The row is 2 higher than its content, so the
    // picture fills x 0 to 7 and y 2 to 9, and (8,9) and (0,1) lie just outside.
    CHTEdit& e = open("<Image('p.bmp',0,200)>");
    draw();
    // 8 x 8 on a row of 10, its bottom on the row's bottom.
    EXPECT_EQ(pixel(e, 0, 2), kRed);
    EXPECT_EQ(pixel(e, 7, 9), kRed);
    EXPECT_EQ(pixel(e, 8, 9), kWhite);
    EXPECT_EQ(pixel(e, 0, 1), kWhite);
    CClientDC dc(&e);
    int x = 0, height = e.m_Row[0].nHeight;
    e.ShowMyListOneLine(&dc, e.m_pList, x, 0, height, 0, 0, 0, hypertext::kPastEnd, 0, 0, 1);
    // Inverting takes each channel from 255, so red (255,0,0) becomes (0,255,255).
    EXPECT_EQ(pixel(e, 3, 5), gdi::RGB(0, 255, 255));
    EXPECT_EQ(x, 8);
}

TEST_F(EditWindowTest, ZoomZeroIsDrawnAtNaturalSizeAndStoredAs100) {
    picture("p.bmp", 6, 5, 0xFFFF0000);
    CHTEdit& e = open("<Image('p.bmp',0,0)>");
    draw();
    // Drawing changes the page's data here: the zoom is written back to the element, so text taken
    // afterwards says 100 instead of 0.
    EXPECT_EQ(e.element_at(0)->m_Param[2].nValue, 100);
    std::string text;
    e.GetEditText(text);
    EXPECT_NE(text.find("100"), std::string::npos) << text;
    draw();
    // The second layout works from the stored 100: a height of 5 plus 2 gives 7, and (5,6) is the
    // picture's bottom right pixel.
    EXPECT_EQ(e.m_Row[0].nHeight, 7);
    EXPECT_EQ(pixel(e, 5, 6), kRed);
}

TEST_F(EditWindowTest, MissingPictureIsAnEmptyFrameAndTheRowsGoOn) {
    // The page text holds a backslash and an n, which the editor reads as a line break; the C++
    // string has to double the backslash.
    CHTEdit& e = open("<Image('none.bmp',0,100)><Font('Arial',20)>\\nab");
    draw();
    EXPECT_EQ(e.m_Row[0].nHeight, hypertext::kMissingObjectSize + 2);
    // Grey at the left edge and white inside make a frame without filling. The black found last is
    // the text of the following row, so a missing file stops neither the layout nor the drawing.
    EXPECT_EQ(pixel(e, 0, 33), gdi::RGB(128, 128, 128));
    EXPECT_EQ(pixel(e, 10, 20), kWhite);
    EXPECT_FALSE(find(e, gdi::RGB(0, 0, 0), 100, 60).empty());
}

TEST_F(EditWindowTest, BoxBitmaps) {
    CHTEdit& e = open("<Check(1)><Check(0)><Choice(1,1)><Check(101)>");
    draw();
    // Row height: the option measured 19 high, + 2. Boxes: 18, 18, 18 wide, the option 18.
    ASSERT_EQ(e.m_Row[0].nHeight, 21);
    // Looks for a colour anywhere in one box's slot, 18 pixels wide and as high as the row. The
    // boxes follow each other without a gap, so the slots start at 0, 18, 36 and 54.
    auto has = [&](int left, COLORREF c) {
        for (int y = 0; y < 21; ++y)
            for (int x = left; x < left + 18; ++x)
                if (pixel(e, x, y) == c) return true;
        return false;
    };
    const COLORREF tick = gdi::RGB(0, 128, 0), cross = gdi::RGB(192, 0, 0);
    EXPECT_TRUE(has(0, tick));
    EXPECT_FALSE(has(0, cross));
    EXPECT_TRUE(has(18, cross));
    EXPECT_TRUE(has(36, gdi::RGB(0, 0, 128)));
    // A right option is drawn with the true box.
    EXPECT_TRUE(has(54, tick));
    // Each box's bottom stands on the row's bottom: the tick box is 17 high.
    EXPECT_EQ(pixel(e, 2, 3), kWhite);
}

TEST_F(EditWindowTest, BoxBitmapsHaveTheirSizes) {
    const std::pair<unsigned, int> sizes[] = {{hypertext::kBitmapTrue, 18},
                                              {hypertext::kBitmapFalse, 18},
                                              {hypertext::kBitmapOption, 19},
                                              {hypertext::kBitmapChoice, 18}};
    for (const auto& [id, width] : sizes) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.Attach(user::LoadBitmap(hypertext::edit_resource_module(), id)));
        gdi::BITMAP info{};
        bitmap.GetBitmap(&info);
        EXPECT_EQ(info.bmWidth, width) << id;
        // The option is 19 by 19 and the others are 18 by 17, so the width is enough to pick the
        // expected height. A new bitmap with another pairing would need its height in the table.
        EXPECT_EQ(info.bmHeight, width == 19 ? 19 : 17) << id;
    }
}

TEST_F(EditWindowTest, ScoreCaptionStoresItsExtentForTheNextLayout) {
    CHTEdit& e = open("<Font('Arial',20)><Color(255,0,0)><PageScore('P1')>");
    const CLink* score = e.element_at(0);
    draw();
    // Read only after draw, which measures the caption and stores its width and height in these
    // two parameters.
    const int w = score->m_Param[2].nValue, h = score->m_Param[3].nValue;
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // Laid out again because the rows in m_Row were made before the caption had been measured;
    // this time the stored height counts.
    e.SetRow();
    EXPECT_EQ(e.m_Row[0].nHeight, h + 2);
    draw();
    const Box red = find(e, kRed, 200, 40);
    ASSERT_FALSE(red.empty());
    // The box includes its last pixel, so a caption of width w may reach w - 1 at most.
    EXPECT_LT(red.right, w);
    // Selected, the caption is inverted: red becomes cyan.
    CClientDC dc(&e);
    int x = 0, height = e.m_Row[0].nHeight;
    e.ShowMyListOneLine(&dc, e.m_pList, x, 0, height, 0, 0, 0, hypertext::kPastEnd, 0, 0, 1);
    EXPECT_EQ(x, w);
    EXPECT_TRUE(find(e, kRed, 200, 40).empty());
    EXPECT_FALSE(find(e, gdi::RGB(0, 255, 255), 200, 40).empty());
}

TEST_F(EditWindowTest, CaretBitmapIsBlackWithAWhiteLeftEdge) {
    CHTEdit& e = open("");
    CClientDC dc(&e);
    CBitmap bitmap;
    ASSERT_EQ(CHTEdit::CreateCaretBmp(&dc, 10, &bitmap), 1);
    gdi::BITMAP info{};
    bitmap.GetBitmap(&info);
    EXPECT_EQ((std::vector<int>{info.bmWidth, info.bmHeight}), (std::vector<int>{3, 10}));
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    CBitmap* old = mem.SelectObject(&bitmap);
    EXPECT_EQ(mem.GetPixel(0, 5), kWhite);
    EXPECT_EQ(mem.GetPixel(2, 5), gdi::RGB(0, 0, 0));
    // Puts the old bitmap back before the objects are destroyed, since GDI does not delete a
    // bitmap that is still selected into a device context.
    mem.SelectObject(old);
}

TEST_F(EditWindowTest, TwoColumnGroupPlacesItsColumns) {
    CHTEdit& e = open(
        "<Font('Arial',20)>A<MultiColumn(2,10,80,0)><StartColumn><Color(255,0,0)>x<EndColumn>"
        "<StartColumn><Color(0,0,255)>y<EndColumn>");
    draw();
    CHTEdit* first = e.column_editor(0, 0);
    CHTEdit* second = e.column_editor(0, 1);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsWindowVisible());
    CRect a, b;
    first->GetWindowRect(&a);
    second->GetWindowRect(&b);
    e.ScreenToClient(&a);
    e.ScreenToClient(&b);
    auto edges = [](const CRect& r) { return std::vector<int>{r.left, r.top, r.right, r.bottom}; };
    // The first row is 20 + 2 = 22 high, so the group starts at 22, and its own single row ends at
    // 44. Across, the first column takes 80, the gap 10, and the second the rest up to 200.
    EXPECT_EQ(edges(a), (std::vector<int>{0, 22, 80, 44}));
    EXPECT_EQ(edges(b), (std::vector<int>{90, 22, 200, 44}));
    // The columns are windows of their own and paint themselves, so their text is sure to be there
    // only after these updates. The searches below then use each column's own coordinates,
    // starting at 0.
    pump();
    first->UpdateWindow();
    second->UpdateWindow();
    EXPECT_FALSE(find(*first, kRed, 80, 22).empty());
    EXPECT_FALSE(find(*second, kBlue, 110, 22).empty());
    EXPECT_TRUE(find(*first, kBlue, 80, 22).empty());
}

TEST_F(EditWindowTest, WhereAMovedColumnStoodIsPaintedAgain) {
    CHTEdit& e = open(
        "<Font('Arial',20)>A<MultiColumn(2,10,80,0)><StartColumn>x<EndColumn>"
        "<StartColumn>y<EndColumn>");
    // This paint puts the columns at their first place, directly under the row with A. Without it
    // the move would leave no old place behind to be painted again.
    e.UpdateWindow();
    pump();
    // A row typed above the group moves its columns down, off where the new row now is.
    e.m_Caret = {0, 1, 0};
    // The text added next takes its colour from these fields, and no other text on the page is
    // blue.
    e.m_nRed = 0;
    e.m_nBlue = 255;
    e.AddStringInCur("\nBBBB");
    e.Invalidate();
    e.UpdateWindow();
    pump();
    // The columns move during the paint before, and the ground they uncover can only be painted
    // after that, so the page is updated once more.
    e.UpdateWindow();
    CHTEdit* first = e.column_editor(0, 0);
    ASSERT_TRUE(first);
    CRect moved;
    first->GetWindowRect(&moved);
    e.ScreenToClient(&moved);
    // The rows A and BBBB take 2 * 22 = 44 pixels, so the group cannot start higher. The search
    // for blue covers the 80 by 44 pixels above it, where the first column used to stand.
    EXPECT_GE(moved.top, 44);
    EXPECT_FALSE(find(e, kBlue, 80, 44).empty());
}

TEST_F(EditWindowTest, ViewportFollowsTheCaret) {
    std::string page = "<Font('Arial',20)>";
    for (int i = 0; i < 10; ++i) page += "a\\n";
    CHTEdit& e = open(page, 200, 50);
    // Each a and its line break count as two positions, so 8 is the start of the fifth row. That
    // row ends at 5 * 22 = 110 and the window shows 50, so the page moves up by 110 - 50 = 60.
    e.m_Caret = {0, 8, 0};
    CClientDC dc(&e);
    EXPECT_EQ(e.SetMyViewPort(&dc), 1);
    EXPECT_EQ(dc.GetViewportOrg().y, -60);
    // With the caret unmoved the origin already fits, and the 0 says that nothing changed.
    EXPECT_EQ(e.SetMyViewPort(&dc), 0);
}

TEST_F(EditWindowTest, FormulaDrawnWholeInItsFrame) {
    // A formula file of our own: x squared with an index, an overline, a root and a fraction,
    // laid out and drawn in the real fonts, as a page shows it.
    use_real_metrics();
    {
        formula_fixtures::FormulaCanvas canvas(400, 200);
        auto demo = formula_fixtures::demo_formula(canvas.dc());
        ASSERT_TRUE(
            formula_fixtures::write_file(dir + "/f.fml", formula_fixtures::formula_bytes(*demo)));
        files.push_back(dir + "/f.fml");
    }
    // Each pass opens a new editor on the same file, once at natural size and once reduced.
    for (int zoom : {100, 60}) {
        CHTEdit& e = open("<Formula('f.fml'," + std::to_string(zoom) + ",0,0)>", 300, 150);
        draw();
        const CLink* f = e.element_at(0);
        // The page gives both sizes as 0, and draw stores the unzoomed ones. The zoom is applied
        // in whole numbers and rounds down: 51 * 60 / 100 = 30.
        const int w = f->m_Param[2].nValue * zoom / 100;
        const int h = f->m_Param[3].nValue * zoom / 100;
        ASSERT_GT(w, 10);
        ASSERT_GT(h, 10);
        // Ink inside the frame, none right of it, and none on its last column: nothing cut.
        Box ink;
        CClientDC dc(&e);
        // Ink is whatever is not white, since smoothed strokes have many shades, so find with its
        // single colour would not do. The scan covers the window's full 300 pixels, so ink to the
        // right of the frame is seen too.
        for (int y = 0; y < e.m_Row[0].nHeight; ++y)
            for (int x = 0; x < 300; ++x)
                if (dc.GetPixel(x, y) != kWhite) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
        ASSERT_FALSE(ink.empty()) << zoom;
        // The frame's columns are 0 to w - 1, and the last must stay blank: a formula cut at the
        // edge would leave ink there.
        EXPECT_LT(ink.right, w - 1) << zoom;
        // The frame stands on the row's bottom, so its top is the row height less h.
        EXPECT_GE(ink.top, e.m_Row[0].nHeight - h) << zoom;
        // Ink over more than half the width shows that the formula fills its frame and is not just
        // a fragment at the left.
        EXPECT_GT(ink.right - ink.left, w / 2) << zoom;
    }
}

}  // namespace
}  // namespace hypertext_test
