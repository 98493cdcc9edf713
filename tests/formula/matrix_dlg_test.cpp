/*
 * Tests the matrix dialog in two layers. The first tests call the plain functions behind it, for
 * stepping a rule style, sizing the preview, finding the bands that take clicks and limiting the
 * cell count. The later ones create the real dialog and drive it with edit texts, clicks and
 * commands, then read its members or a picture of it. Rule styles are kept per direction in a list
 * one longer than the count, with -1 for no rule.
 */
#include "formula/matrix_dlg.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "formula_test_util.h"
#include "platform/text/qtext.h"
#include "platform/user/icons.h"
#include "platform/user/message_box.h"
#include "platform/user/window_handle.h"

namespace formula_test {
namespace {

using platform::user::widget_of;

// Each step feeds the last result back in: -1, 0, 1, 2, 3 and again -1. A value outside the cycle,
// such as 9, also falls back to -1.
TEST(MatrixDialogSteps, RuleStylesCycleThroughFiveStates) {
    int style = -1;
    for (int expected : {0, 1, 2, 3, -1}) {
        style = next_rule_style(style);
        EXPECT_EQ(style, expected);
    }
    EXPECT_EQ(next_rule_style(9), -1);
}

TEST(MatrixDialogSteps, PreviewShowsFewerCellsThanALargeCountAsks) {
    // The area lies 12 in from the group's left, 16 from its top and 4 from its right and bottom.
    // Three columns get 144 / 3 = 48 each and two rows 140 / 2 = 70.
    const CRect g(10, 20, 170, 180);  // area (22, 36, 166, 176): 144 x 140
    const MatrixPreview small = matrix_preview(g, 2, 3);
    EXPECT_EQ(small.shown_rows, 2);
    EXPECT_EQ(small.cell_width, 48);
    EXPECT_EQ(small.cell_height, 70);
    // 144 / 8 = 18: from 20 columns on only 16 are drawn.
    EXPECT_EQ(matrix_preview(g, 1, 19).shown_cols, 19);
    EXPECT_EQ(matrix_preview(g, 1, 20).shown_cols, 16);
    EXPECT_EQ(matrix_preview(g, 1, 20).cell_width, 9);  // 144 / 16 = 9
    // A cell of exactly 8 is drawn 9 high.
    EXPECT_EQ(matrix_preview(CRect(0, 0, 100, 100), 10, 1).cell_height, 9);
    // The bands of the full counts stay: the last reaches the group's bottom and right.
    EXPECT_EQ(row_band(g, 2, 2, 70).bottom, 180);
    // Bands are numbered from 0 to the count inclusive, so 20 is the one after the last column. It
    // is asked for although only 16 columns are drawn.
    EXPECT_EQ(col_band(g, 20, 20, 9).right, 170);
    EXPECT_EQ(col_band(g, 1, 20, 9).left, 10 + 9 + 4);
}

// The dialog makes no matrix of more cells than a formula file may hold.
TEST(MatrixDialogSteps, MatricesAreLimitedToWhatAFileHolds) {
    EXPECT_TRUE(matrix_size_allowed(1, 1));
    EXPECT_TRUE(matrix_size_allowed(100, 100));
    EXPECT_TRUE(matrix_size_allowed(1, 10000));
    EXPECT_FALSE(matrix_size_allowed(100, 101));
    // The product, 10,000,000,000, does not fit a 32-bit int, and the answer must still be no.
    EXPECT_FALSE(matrix_size_allowed(100000, 100000));
    // No rows would give a product of 0, which is under the limit, so counts below one need their
    // own refusal.
    EXPECT_FALSE(matrix_size_allowed(0, 4));
}

// Lets pending work finish: Qt's events, then the message queue until it is empty, then Qt's
// events again, because handling the messages can cause new ones.
void pump() {
    QCoreApplication::processEvents();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    QCoreApplication::processEvents();
}

// Creates the dialog modeless from its in-memory template, so the test body goes on running while
// the window is up. Each test gets a fresh dialog and destroys it afterwards.
class MatrixDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.CreateIndirect(&CMatrixDlg::dialog_template()));
        dlg.ShowWindow(SW_SHOW);
        dlg.UpdateWindow();
    }
    void TearDown() override { dlg.DestroyWindow(); }
    // The preview group in the dialog's client coordinates, which click() and the picture's pixels
    // use; GetWindowRect alone gives screen coordinates.
    CRect group() const {
        CRect g;
        dlg.GetDlgItem(IDC_MATRIX_PREVIEW)->GetWindowRect(&g);
        dlg.ScreenToClient(&g);
        return g;
    }
    CMatrixDlg dlg;
};

TEST_F(MatrixDialog, StartsWithFourByFourAndNoRules) {
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_MATRIX_COLS), 4u);
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_MATRIX_ROWS), 4u);
    EXPECT_EQ(dlg.m_spinRows.GetPos(), 4);
    // Four rows have five places for a rule: above the first, between each two and below the last.
    ASSERT_EQ(dlg.m_pRowLines.size(), 5u);
    for (int s : dlg.m_pRowLines) EXPECT_EQ(s, -1);
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, CString("矩阵模板定义"));
}

TEST_F(MatrixDialog, FiveClicksOnABandReturnItToNoRule) {
    const CRect g = group();
    ASSERT_GT(dlg.m_nCellHeight, 0);
    // 20 from the left misses the column bands, so only the row's style steps.
    const CPoint row1(g.left + 20, g.top + dlg.m_nCellHeight + 12);
    dlg.click(row1);
    EXPECT_EQ(dlg.m_pRowLines[1], 0);
    for (int i = 0; i < 4; ++i) dlg.click(row1);
    EXPECT_EQ(dlg.m_pRowLines[1], -1);
    // A point in a row band and a column band steps both.
    dlg.click(CPoint(g.left + dlg.m_nCellWidth + 6, g.top + dlg.m_nCellHeight + 12));
    EXPECT_EQ(dlg.m_pRowLines[1], 0);
    EXPECT_EQ(dlg.m_pColLines[1], 0);
}

TEST_F(MatrixDialog, AChangedCountResetsItsRulesAndZeroShowsOne) {
    dlg.m_pColLines[2] = 3;
    dlg.m_pRowLines[1] = 0;
    // Changing the text is enough to make the dialog react; nothing else is sent. The 0 is
    // replaced by 1 in the edit, the member and the spin control alike.
    dlg.SetDlgItemText(IDC_MATRIX_COLS, "0");
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_MATRIX_COLS), 1u);
    EXPECT_EQ(dlg.m_nCols, 1);
    ASSERT_EQ(dlg.m_pColLines.size(), 2u);
    EXPECT_EQ(dlg.m_pColLines[0], -1);
    EXPECT_EQ(dlg.m_pRowLines[1], 0);  // the other direction keeps its rules
    EXPECT_EQ(dlg.m_spinCols.GetPos(), 1);
}

TEST_F(MatrixDialog, OkRefusesAMatrixNoFileCouldHold) {
    std::vector<std::string> boxes;
    // Answers the message box in code and keeps its text, so the test does not wait for a user.
    platform::user::set_message_box_answer([&](const std::string& text, const std::string&, UINT) {
        boxes.push_back(text);
        return static_cast<int>(IDOK);
    });
    dlg.SetDlgItemText(IDC_MATRIX_ROWS, "200");
    // 200 * 51 = 10200 cells, just over the limit of 10000.
    dlg.SetDlgItemText(IDC_MATRIX_COLS, "51");
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    // The answer function refers to the local vector, so it has to go before the test returns. It
    // goes before the ASSERT too, since a failing ASSERT returns at once.
    platform::user::set_message_box_answer(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "矩阵最多只能有10000个单元!");
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_TRUE(dlg.IsWindowVisible());
}

TEST_F(MatrixDialog, ScreenshotShowsTheCellsAndTheRules) {
    dlg.SetDlgItemText(IDC_MATRIX_ROWS, "2");
    dlg.SetDlgItemText(IDC_MATRIX_COLS, "3");
    dlg.UpdateWindow();
    const CRect g = group();
    // One click on each of the three row bands takes it from -1 to style 0. The next click does
    // the same for the column band left of the first cell.
    for (int r : {0, 1, 2}) dlg.click(CPoint(g.left + 20, g.top + r * dlg.m_nCellHeight + 12));
    dlg.click(CPoint(g.left + 6, g.top + 30));
    dlg.UpdateWindow();
    pump();
    const QImage shot = widget_of(dlg.m_hWnd)->grab().toImage();
    // The picture is written to disk only when this variable names a directory; the checks run
    // either way.
    if (const char* dir = std::getenv("FORMULA_PICTURE_DIR")) {
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/matrix_dialog.png"));
    }
    const MatrixPreview p = matrix_preview(g, 2, 3);
    // The middle of every cell is black.
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Samples 4 pixels short of the exact centre: in a cell 48 wide that is 20 in, not 24.
            const int x = p.area.left + c * p.cell_width + (p.cell_width - 8) / 2;
            const int y = p.area.top + r * p.cell_height + (p.cell_height - 8) / 2;
            // The mask drops the alpha byte, leaving red, green and blue.
            EXPECT_EQ(shot.pixel(x, y) & 0xFFFFFF, 0u) << r << " " << c;
        }
    }
    // The rule above the first row, in the gap above the cells.
    const int y = p.area.top - 4;
    EXPECT_EQ(shot.pixel(p.area.left + 10, y) & 0xFFFFFF, 0u);
    // OK shows its green tick and Cancel its red cross, inside the buttons.
    auto count = [&shot, this](int id, bool green) {
        CRect r;
        dlg.GetDlgItem(id)->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        int n = 0;
        for (int yy = r.top; yy < r.bottom; ++yy) {
            for (int xx = r.left; xx < r.right; ++xx) {
                const QRgb c = shot.pixel(xx, yy);
                const int main = green ? qGreen(c) : qRed(c);
                const int other = green ? qRed(c) : qGreen(c);
                // A pixel counts when one channel is strong and the other two are weak, so grey,
                // black and white never do.
                n += main > 100 && other < 60 && qBlue(c) < 60;
            }
        }
        return n;
    };
    EXPECT_GT(count(IDOK, true), 12);
    // Counting the other colour as well shows that the two icons are not swapped.
    EXPECT_EQ(count(IDOK, false), 0);
    EXPECT_GT(count(IDCANCEL, false), 12);
    EXPECT_EQ(count(IDCANCEL, true), 0);
}

TEST_F(MatrixDialog, ButtonsAreTheLibrarysIconButtons) {
    for (controls::CButtonST* b : {&dlg.m_btnOK, &dlg.m_btnCancel}) {
        EXPECT_EQ(b->variant(), controls::ButtonStVariant::kSefira);
        ASSERT_NE(b->active_icon(), nullptr);
        ASSERT_NE(b->inactive_icon(), nullptr);
        // One icon used for both states would pass the two null checks above.
        EXPECT_NE(b->active_icon(), b->inactive_icon());
        CString text;
        b->GetWindowText(text);
        EXPECT_TRUE(text.IsEmpty());
        platform::user::IconInfo info;
        ASSERT_TRUE(platform::user::icon_info(b->inactive_icon(), info));
        EXPECT_EQ(info.width, 32);
        EXPECT_EQ(info.height, 32);
    }
}

}  // namespace
}  // namespace formula_test
