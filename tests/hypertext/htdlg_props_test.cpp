// The element property dialogs: their checks as tables, each dialog driven offscreen (fields
// filled, OK pressed, the values read back), the editor's questions answered by them, and a
// picture of each.
#include "hypertext/htdlg_props.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "hypertext/htdlg_objects.h"
#include "hypertext/htdlg_resources.h"
#include "hypertext/htedit_dialogs.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/mfc/ctrl.h"
#include "tests/hypertext/htdlg_fixture.h"

namespace htdlg_test {
namespace {

using namespace hypertext;
using platform::mfc::CComboBox;
using platform::mfc::CString;

// The text of the chosen list entry, or an empty string when nothing is selected. The id must
// belong to a combo box, as the cast is not checked.
std::string selected_text(CDialog& d, int id) {
    auto* box = static_cast<CComboBox*>(d.GetDlgItem(id));
    const int sel = box->GetCurSel();
    if (sel < 0) return {};
    CString text;
    box->GetLBText(sel, text);
    return text.str();
}

bool visible(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != 0; }

// Tells the dialog that an edit field has lost the focus. SetDlgItemText does not move the focus,
// so work the dialog does on leaving a field has to be set off by this message. The id travels in
// the low word, the notification in the high word and the control's handle in the other parameter.
void leave(CDialog& d, int id) {
    d.SendMessage(u::WM_COMMAND, u::MAKEWPARAM(static_cast<u::WORD>(id), u::EN_KILLFOCUS),
                  reinterpret_cast<u::LPARAM>(d.GetDlgItem(id)->m_hWnd));
}

// Selects an entry as a user would. SetCurSel by itself sends no CBN_SELCHANGE, so the
// notification is sent by hand to let the dialog react to the new choice.
void choose(CDialog& d, int id, int index) {
    auto* box = static_cast<CComboBox*>(d.GetDlgItem(id));
    box->SetCurSel(index);
    d.SendMessage(u::WM_COMMAND, u::MAKEWPARAM(static_cast<u::WORD>(id), u::CBN_SELCHANGE),
                  reinterpret_cast<u::LPARAM>(box->m_hWnd));
}

// An empty string means the answer is accepted, and both ends of the range count as valid. With no
// options even answer 1 is refused, and the message then names the empty range 1-0.
TEST(PropertyChecks, TheChoiceAnswerMustLieAmongTheOptions) {
    const struct {
        int answer, count;
        const char* error;
    } cases[] = {
        {5, 4, "答案必须在1-4"}, {0, 4, "答案必须在1-4"},        {1, 4, ""}, {4, 4, ""},
        {1, 0, "答案必须在1-0"}, {-3, 6000, "答案必须在1-6000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choice_answer_error(c.answer, c.count), c.error) << c.answer << "/" << c.count;
}

// The height is judged before the width: 5x15 fails both limits and is reported as too low. The
// first accepted size is 10x16, one step above the narrow 9x16.
TEST(PropertyChecks, EditBoxesBelowSixteenHighAreRefusedNarrowOnesWarned) {
    const struct {
        int width, height;
        EditBoxSize size;
    } cases[] = {
        {50, 15, EditBoxSize::kTooLow},   {5, 15, EditBoxSize::kTooLow},
        {5, 20, EditBoxSize::kTooNarrow}, {9, 16, EditBoxSize::kTooNarrow},
        {10, 16, EditBoxSize::kOk},       {50, 16, EditBoxSize::kOk},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit_box_size(c.width, c.height), c.size) << c.width << "x" << c.height;
}

// The result is the id of a message, or 0 when the input is fine. The name is checked first, so an
// empty name with scale 5 reports the name and not the scale.
TEST(PropertyChecks, FormulasNeedAFileAndAScaleOfAtLeastTwenty) {
    EXPECT_EQ(formula_refusal("", 100), IDS_FILE_NAME_EMPTY);
    EXPECT_EQ(formula_refusal("", 5), IDS_FILE_NAME_EMPTY);
    EXPECT_EQ(formula_refusal("a.fml", 19), IDS_SCALE_TOO_SMALL);
    EXPECT_EQ(formula_refusal("a.fml", 20), 0u);
    EXPECT_EQ(dialog_string(IDS_SCALE_TOO_SMALL), "缩放比例太小！");
    EXPECT_EQ(dialog_string(IDS_FILE_NAME_EMPTY), "文件名为空，请重新输入！");
}

TEST(PropertyChecks, TheColumnListHasOnePromptPerColumnUpToSixteen) {
    EXPECT_TRUE(column_prompts(0).empty());
    EXPECT_EQ(column_prompts(2),
              (std::vector<std::string>{"输入分栏第1项的宽度:", "输入分栏第2项的宽度:"}));
    // Forty columns are cut to sixteen prompts. The size is asserted because back() on an empty
    // list would be undefined.
    ASSERT_EQ(column_prompts(40).size(), 16u);
    EXPECT_EQ(column_prompts(40).back(), "输入分栏第16项的宽度:");
}

TEST(PropertyChecks, TheEditorsUsesPickTheTrueFalseDialogsModes) {
    EXPECT_EQ(true_false_mode_of(CheckMode::kQuestion), kModeTrueFalse);
    EXPECT_EQ(true_false_mode_of(CheckMode::kPageScore), kModePageScore);
    EXPECT_EQ(true_false_mode_of(CheckMode::kPageTotal), kModePageTotalScore);
}

using PropertyDialog = DialogTest;

TEST_F(PropertyDialog, AChoiceAnswerOutsideTheOptionsKeepsTheDialogOpen) {
    CChoiceDlg dlg(&owner);
    EXPECT_EQ(dlg.m_nAnswer, 1);
    EXPECT_EQ(dlg.m_nCount, 4);
    // The steps run in order on one dialog, so the second and third depend on a refused OK leaving
    // it open. Answers 5 and 0 lie just outside 1-4, one on each side.
    const auto result = run<CChoiceDlg>(dlg, {[&](CChoiceDlg& d) {
                                                  EXPECT_EQ(d.GetDlgItemInt(IDC_CH_COUNT), 4u);
                                                  d.SetDlgItemText(IDC_CH_ANSWER, "5");
                                                  press(d, u::IDOK);
                                              },
                                              [&](CChoiceDlg& d) {
                                                  d.SetDlgItemText(IDC_CH_ANSWER, "0");
                                                  press(d, u::IDOK);
                                              },
                                              [&](CChoiceDlg& d) {
                                                  d.SetDlgItemText(IDC_CH_ANSWER, "3");
                                                  press(d, u::IDOK);
                                              }});
    EXPECT_EQ(result, u::IDOK);
    // One message for each refused answer and none for the accepted 3.
    EXPECT_EQ(messages, (std::vector<std::string>{"答案必须在1-4", "答案必须在1-4"}));
    EXPECT_EQ(dlg.m_nAnswer, 3);
    EXPECT_EQ(dlg.m_nCount, 4);
}

TEST_F(PropertyDialog, TheEditBoxRefusesALowBoxAndWarnsOfANarrowOne) {
    CEditBoxDlg dlg(&owner);
    // Set before the dialog opens, to show that the style and the text colour are loaded from the
    // members and written back by OK.
    dlg.m_nStyle = 3;
    dlg.m_crText = 0x0000FF;
    const auto result = run<CEditBoxDlg>(
        dlg, {[&](CEditBoxDlg& d) {
                  EXPECT_EQ(selected_text(d, IDC_EB_STYLE), "嵌入式");
                  auto* styles = static_cast<CComboBox*>(d.GetDlgItem(IDC_EB_STYLE));
                  EXPECT_EQ(styles->GetCount(), 5);
                  EXPECT_EQ(d.GetDlgItemInt(IDC_EB_WIDTH), 50u);
                  EXPECT_EQ(d.GetDlgItemInt(IDC_EB_HEIGHT), 16u);
                  // One below the lowest accepted height, with the width left at 50, so the height
                  // alone causes the refusal.
                  d.SetDlgItemText(IDC_EB_HEIGHT, "15");
                  press(d, u::IDOK);
              },
              [&](CEditBoxDlg& d) {
                  EXPECT_EQ(messages, (std::vector<std::string>{"编辑框高度太小！"}));
                  // A width of 5 brings up a message too, but as a warning: this OK still closes
                  // the dialog and 5 is returned.
                  d.SetDlgItemText(IDC_EB_WIDTH, "5");
                  d.SetDlgItemText(IDC_EB_HEIGHT, "20");
                  d.SetDlgItemText(IDC_EB_ANSWER, "答案");
                  press(d, u::IDOK);
              }});
    EXPECT_EQ(result, u::IDOK);
    EXPECT_EQ(messages, (std::vector<std::string>{"编辑框高度太小！", "编辑框宽度太小！"}));
    EXPECT_EQ(dlg.m_nWidth, 5);
    EXPECT_EQ(dlg.m_nHeight, 20);
    EXPECT_EQ(dlg.m_nStyle, 3);
    EXPECT_EQ(dlg.m_strAnswer, "答案");
    EXPECT_EQ(dlg.m_crText, 0x0000FFu);  // the colours come back from their buttons
    // The background colour was never set here, so this is the dialog's own starting value.
    EXPECT_EQ(dlg.m_crBack, 0xFFFFFFu);
}

TEST_F(PropertyDialog, TheTrueFalseDialogShowsOnlyItsBoxAsAQuestion) {
    CTrueFalseDlg dlg(kModeTrueFalse, &owner);
    ASSERT_EQ(run<CTrueFalseDlg>(dlg, {[&](CTrueFalseDlg& d) {
                                     EXPECT_TRUE(visible(d, IDC_TF_ANSWER));
                                     EXPECT_FALSE(visible(d, IDC_TF_PAGE));
                                     EXPECT_FALSE(visible(d, IDC_TF_CAPTION));
                                     // A single click turns the answer into 1, so the box must
                                     // have started unchecked.
                                     click(d, IDC_TF_ANSWER);
                                     press(d, u::IDOK);
                                 }}),
              u::IDOK);
    EXPECT_EQ(dlg.m_bTrue, 1);
}

TEST_F(PropertyDialog, ThePageScoreDialogSelectsThePresetPageOrTheFirst) {
    platform::mfc::CStringArray pages;
    // Added in reverse order on purpose: the fallback in the cases below is P1, the first page
    // after sorting and not the first one added.
    pages.Add("P2");
    pages.Add("P1");
    const struct {
        int mode;
        const char* preset;
        const char* chosen;
        const char* title;
    } cases[] = {
        {kModePageScore, "P2", "P2", "页面得分"},
        {kModePageScore, "x", "P1", "页面得分"},
        {kModePageTotalScore, "p2", "P1", "页面总分"},  // exactly as written
    };
    for (const auto& c : cases) {
        CTrueFalseDlg dlg(c.mode, &owner);
        // The dialog is handed a pointer to the list, so the list has to outlive it; it is
        // declared outside the loop and shared by the three cases.
        dlg.m_pPages = &pages;
        dlg.m_strPage = c.preset;
        ASSERT_EQ(run<CTrueFalseDlg>(dlg, {[&](CTrueFalseDlg& d) {
                                         EXPECT_FALSE(visible(d, IDC_TF_ANSWER));
                                         EXPECT_TRUE(visible(d, IDC_TF_PAGE));
                                         EXPECT_EQ(selected_text(d, IDC_TF_PAGE), c.chosen);
                                         CString caption, title;
                                         d.GetDlgItemText(IDC_TF_CAPTION, caption);
                                         d.GetWindowText(title);
                                         EXPECT_EQ(caption, c.title);
                                         EXPECT_EQ(title, c.title);
                                         press(d, u::IDOK);
                                     }}),
                  u::IDOK);
        // OK stores the page shown in the list even when nobody touched it, so an unknown preset
        // such as "x" is replaced by P1.
        EXPECT_EQ(dlg.m_strPage, c.chosen) << c.preset;
    }
}

TEST_F(PropertyDialog, TheColumnCountStartsAtOneAndRefusesZero) {
    CMColumnDlg dlg(&owner);
    const auto result = run<CMColumnDlg>(
        dlg, {[&](CMColumnDlg& d) {
                  EXPECT_EQ(d.GetDlgItemInt(IDC_MC_COUNT), 1u);
                  EXPECT_EQ(d.GetDlgItemInt(IDC_MC_HEIGHT), 50u);
                  d.SetDlgItemText(IDC_MC_COUNT, "0");
                  press(d, u::IDOK);
              },
              [&](CMColumnDlg& d) {
                  EXPECT_EQ(messages.size(), 1u);  // the range message
                  d.SetDlgItemText(IDC_MC_COUNT, "3");
                  // Leaving the count field rebuilds the column list for three columns and selects
                  // the first one.
                  leave(d, IDC_MC_COUNT);
                  auto* list = static_cast<CComboBox*>(d.GetDlgItem(IDC_MC_COLUMN));
                  EXPECT_EQ(list->GetCount(), 3);
                  EXPECT_EQ(selected_text(d, IDC_MC_COLUMN), "输入分栏第1项的宽度:");
                  d.SetDlgItemText(IDC_MC_WIDTH, "120");
                  // The single width field serves whichever column is selected. Leaving it files
                  // 120 under the first column before the selection moves on.
                  leave(d, IDC_MC_WIDTH);
                  choose(d, IDC_MC_COLUMN, 2);
                  // The third column has not been edited yet, so its starting width of 50 replaces
                  // the 120 in the field.
                  EXPECT_EQ(d.GetDlgItemInt(IDC_MC_WIDTH), 50u);
                  d.SetDlgItemText(IDC_MC_WIDTH, "80");
                  d.SetDlgItemText(IDC_MC_GAP, "12");
                  // The width field is not left this time, so OK itself has to store 80 for the
                  // selected third column.
                  press(d, u::IDOK);
              }});
    ASSERT_EQ(result, u::IDOK);
    EXPECT_EQ(dlg.m_nCount, 3);
    EXPECT_EQ(dlg.m_nGap, 12);
    EXPECT_EQ(dlg.m_nWidths[0], 120);
    // The second column was never selected and keeps its starting width.
    EXPECT_EQ(dlg.m_nWidths[1], 50);
    EXPECT_EQ(dlg.m_nWidths[2], 80);
}

// 9 is refused and 400 accepted on the same open dialog, which explains the single message. The
// exact limits are not fixed by this test.
TEST_F(PropertyDialog, AColumnWidthOutsideItsRangeIsRefused) {
    CMColumnDlg dlg(&owner);
    ASSERT_EQ(run<CMColumnDlg>(dlg, {[&](CMColumnDlg& d) {
                                         d.SetDlgItemText(IDC_MC_WIDTH, "9");
                                         press(d, u::IDOK);
                                     },
                                     [&](CMColumnDlg& d) {
                                         d.SetDlgItemText(IDC_MC_WIDTH, "400");
                                         press(d, u::IDOK);
                                     }}),
              u::IDOK);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(dlg.m_nWidths[0], 400);
}

// ---- Pictures and formulas ------------------------------------------------------------------

class ObjectDialog : public DialogTest {
protected:
    // The base set-up has to come first because the paths below are built from dir. The project's
    // Image and Formula folders are left out, so tests that need one in advance make it
    // themselves.
    void SetUp() override {
        DialogTest::SetUp();
        project = dir + "Course/";
        std::filesystem::create_directories(project);
        std::filesystem::create_directories(dir + "Work");
        std::ofstream(dir + "Work/f1.fml") << "formula";
        // Two bytes are no complete bitmap; the picture test copies the file without needing it to
        // decode.
        std::ofstream(dir + "Work/Sun Set.BMP") << "BM";
    }
    // Ends with a slash, so names are appended to it directly.
    std::string project;
};

TEST_F(ObjectDialog, AFormulaFromOutsideIsCopiedIntoTheProjectWithItsOwnSpelling) {
    CFormulaDlg dlg(project.c_str(), &owner);
    dlg.m_strFile = (dir + "Work/f1.fml").c_str();
    ASSERT_EQ(run<CFormulaDlg>(dlg, {[&](CFormulaDlg& d) {
                                         EXPECT_EQ(d.GetDlgItemInt(IDC_OBJ_SCALE), 100u);
                                         // One below the lowest accepted scale. The dialog stays
                                         // open, and the second step corrects the value to 20.
                                         d.SetDlgItemText(IDC_OBJ_SCALE, "19");
                                         press(d, u::IDOK);
                                     },
                                     [&](CFormulaDlg& d) {
                                         d.SetDlgItemText(IDC_OBJ_SCALE, "20");
                                         press(d, u::IDOK);
                                     }}),
              u::IDOK);
    EXPECT_EQ(messages, (std::vector<std::string>{"缩放比例太小！"}));
    // OK replaces the full path given above with the copy's name inside the project. The Formula
    // folder did not exist before, so it was made on the way.
    EXPECT_EQ(dlg.m_strFile, "Formula\\f1.fml");
    EXPECT_EQ(dlg.m_nScale, 20);
    std::ifstream copy(project + "Formula/f1.fml");
    std::string text;
    std::getline(copy, text);
    EXPECT_EQ(text, "formula");
}

TEST_F(ObjectDialog, AFormulaInsideTheProjectIsNamedRelativeWithoutACopy) {
    std::filesystem::create_directories(project + "Formula");
    std::ofstream(project + "Formula/F2.fml") << "x";
    CFormulaDlg dlg(project.c_str(), &owner);
    dlg.m_strFile = (dir + "Course/Formula/F2.fml").c_str();
    ASSERT_EQ(run<CFormulaDlg>(dlg, {[&](CFormulaDlg& d) { press(d, u::IDOK); }}), u::IDOK);
    EXPECT_EQ(dlg.m_strFile, "Formula\\F2.fml");
    // Counts the entries in the folder: a second file beside F2.fml would mean that a copy had
    // been made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project + "Formula"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ObjectDialog, AnEmptyFormulaNameIsRefused) {
    CFormulaDlg dlg(project.c_str(), &owner);
    // The refused OK leaves the dialog open, so a second step has to cancel it for run to finish.
    ASSERT_EQ(run<CFormulaDlg>(dlg, {[&](CFormulaDlg& d) { press(d, u::IDOK); },
                                     [&](CFormulaDlg& d) { press(d, u::IDCANCEL); }}),
              u::IDCANCEL);
    EXPECT_EQ(messages, (std::vector<std::string>{"文件名为空，请重新输入！"}));
}

TEST_F(ObjectDialog, EditingAMissingFormulaAsksAndMakesItOnlyWhenTold) {
    CFormulaDlg dlg(project.c_str(), &owner);
    dlg.m_strFile = "Formula\\new.fml";
    // The reply given to the dialog's yes/no question. It is changed to yes between the two clicks
    // below.
    answer = u::IDNO;
    ASSERT_EQ(
        run<CFormulaDlg>(dlg, {[&](CFormulaDlg& d) {
                             click(d, IDC_FML_EDIT);
                             EXPECT_FALSE(std::filesystem::exists(project + "Formula/new.fml"));
                             // An empty command shows that no editor was started for a file that
                             // does not exist.
                             EXPECT_TRUE(d.editor_command().empty());
                             // The folder is missing: making the file fails.
                             answer = u::IDYES;
                             click(d, IDC_FML_EDIT);
                             EXPECT_TRUE(d.editor_command().empty());
                             press(d, u::IDCANCEL);
                         }}),
        u::IDCANCEL);
    // The first click asks and is told no. The second asks again, is told yes and then reports
    // that the file could not be created, which makes three messages.
    EXPECT_EQ(messages,
              (std::vector<std::string>{"指定文件不存在！\n是否生成新的公式？",
                                        "指定文件不存在！\n是否生成新的公式？", "创建文件失败！"}));
}

TEST_F(ObjectDialog, APictureIsCopiedIntoImageAndReturnsItsFields) {
    CPictureDlg dlg(project.c_str(), &owner);
    platform::mfc::FileDialogRequest seen;
    // Stands in for the file chooser: it records the request, supplies a path and returns true as
    // if the user had picked a file.
    platform::mfc::set_file_dialog_answer(
        [&](const platform::mfc::FileDialogRequest& r, std::string& path) {
            seen = r;
            path = dir + "Work/Sun Set.BMP";
            return true;
        });
    ASSERT_EQ(run<CPictureDlg>(dlg, {[&](CPictureDlg& d) {
                                   click(d, IDC_PIC_BROWSE);
                                   CString file;
                                   d.GetDlgItemText(IDC_PIC_FILE, file);
                                   // Browsing just puts the full path in the field; the name
                                   // inside the project appears after OK.
                                   EXPECT_EQ(file.str(), dir + "Work/Sun Set.BMP");
                                   click(d, IDC_PIC_TRANSPARENT);
                                   d.SetDlgItemText(IDC_OBJ_SCALE, "5");  // no check of the scale
                                   press(d, u::IDOK);
                               }}),
              u::IDOK);
    // The hook outlives the dialog and refers to local variables of this test, so it is taken out
    // before they go away.
    platform::mfc::set_file_dialog_answer(nullptr);
    EXPECT_EQ(seen.filter, picture_filter());
    EXPECT_EQ(dlg.m_strFile, "Image\\Sun Set.BMP");
    EXPECT_EQ(dlg.m_bTransparent, 1);
    EXPECT_EQ(dlg.m_nScale, 5);
    EXPECT_TRUE(std::filesystem::exists(project + "Image/Sun Set.BMP"));
    EXPECT_TRUE(messages.empty());
}

// ---- The editor's questions -----------------------------------------------------------------

class EditorQuestion : public DialogTest {};

TEST_F(EditorQuestion, TheEditorsQuestionsAreAnsweredByTheDialogs) {
    EditorDialogs fresh;
    install_editor_dialogs(fresh);
    EXPECT_TRUE(fresh.picture && fresh.formula && fresh.edit_box && fresh.check && fresh.choice &&
                fresh.columns && fresh.hot_link);
    // A host's own answer stays.
    EditorDialogs host;
    bool asked = false;
    // Sets the flag and returns true in one expression, so the checks below can tell the host's
    // answer from the built-in dialog. It is assigned before the install call, which fills in the
    // questions still unanswered.
    host.choice = [&](CWnd*, ChoiceProps&) { return asked = true; };
    install_editor_dialogs(host);
    ChoiceProps props;
    EXPECT_TRUE(host.choice(&owner, props));
    EXPECT_TRUE(asked);
}

TEST_F(EditorQuestion, AnEditBoxsPropertiesGoThroughTheDialogBothWays) {
    // In order: width, height, answer, text colour, background colour and style. Width and style
    // are changed in the dialog; the other four must come back as they went in.
    EditBoxProps props{30, 24, "ok", 0x00FF00, 0x102030, 4};
    answer_next([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemInt(IDC_EB_WIDTH), 30u);
        EXPECT_EQ(d.GetDlgItemInt(IDC_EB_HEIGHT), 24u);
        EXPECT_EQ(selected_text(d, IDC_EB_STYLE), "阴影式");
        CString answer;
        d.GetDlgItemText(IDC_EB_ANSWER, answer);
        EXPECT_EQ(answer, "ok");
        d.SetDlgItemText(IDC_EB_WIDTH, "44");
        choose(d, IDC_EB_STYLE, 1);
        press(d, u::IDOK);
    });
    ASSERT_TRUE(ask_edit_box(&owner, props));
    EXPECT_EQ(props.width, 44);
    EXPECT_EQ(props.height, 24);
    EXPECT_EQ(props.answer, "ok");
    EXPECT_EQ(props.style, 1);
    EXPECT_EQ(props.text_colour, 0x00FF00);
    EXPECT_EQ(props.back_colour, 0x102030);
}

TEST_F(EditorQuestion, ACancelledDialogLeavesThePropsAsTheyWere) {
    ChoiceProps props{6, 2};
    answer_next([](CDialog& d) {
        // 5 would be a valid answer among six options, so it is the cancel and not a failed check
        // that keeps it out of the props.
        d.SetDlgItemText(IDC_CH_ANSWER, "5");
        press(d, u::IDCANCEL);
    });
    EXPECT_FALSE(ask_choice(&owner, props));
    EXPECT_EQ(props.count, 6);
    EXPECT_EQ(props.answer, 2);
}

TEST_F(EditorQuestion, ThePageScoreGetsTheEditorsPages) {
    CheckProps props{0, "Two"};
    answer_next([](CDialog& d) {
        EXPECT_EQ(selected_text(d, IDC_TF_PAGE), "Two");
        // Entry 0 is "One", although the pages were passed with "Two" first and "Two" was the
        // preset.
        choose(d, IDC_TF_PAGE, 0);
        press(d, u::IDOK);
    });
    ASSERT_TRUE(ask_check(&owner, CheckMode::kPageTotal, {"Two", "One"}, props));
    EXPECT_EQ(props.page, "One");  // the list is sorted
}

TEST_F(EditorQuestion, AColumnGroupComesBackWithOneWidthPerColumn) {
    ColumnProps props;
    answer_next([](CDialog& d) {
        d.SetDlgItemText(IDC_MC_COUNT, "2");
        // The list has to learn of the second column before OK, or there would be no second width
        // to return.
        leave(d, IDC_MC_COUNT);
        d.SetDlgItemText(IDC_MC_WIDTH, "250");
        d.SetDlgItemText(IDC_MC_GAP, "20");
        press(d, u::IDOK);
    });
    ASSERT_TRUE(ask_columns(&owner, props));
    EXPECT_EQ(props.count, 2);
    EXPECT_EQ(props.gap, 20);
    // 250 went to the first column, which was selected; the second was not touched and keeps 50.
    // The vector is as long as the column count.
    EXPECT_EQ(props.widths, (std::vector<int>{250, 50}));
}

TEST_F(EditorQuestion, AHotLinkWithoutCoordinatesStartsOnTheWholeScreen) {
    HotLinkFields fields;
    fields.action = 100;  // none yet
    // Starts below zero, so the check after the dialog also fails if the step never ran.
    int right = -1;
    answer_next([&](CDialog& d) {
        right = static_cast<int>(d.GetDlgItemInt(2113));
        press(d, u::IDOK);
    });
    ASSERT_TRUE(ask_hot_link(&owner, "D:\\Course\\", {}, {"P1"}, {}, fields));
    // Asks for a positive value only, because the size of the screen depends on where the test
    // runs.
    EXPECT_GT(right, 0);
    // The starting value 100 does not come back: with no action chosen, OK returns -1.
    EXPECT_EQ(fields.action, -1);

    // With coordinates and a page already given, pressing OK without a change must return them as
    // they are, not the whole screen.
    HotLinkFields popup;
    popup.action = 1;
    popup.left = 10;
    popup.top = 20;
    popup.right = 300;
    popup.bottom = 200;
    popup.page = "P1";
    // Each question uses up one prepared answer, so the second dialog needs its own.
    answer_next([](CDialog& d) { press(d, u::IDOK); });
    ASSERT_TRUE(ask_hot_link(&owner, "D:\\Course\\", {}, {"P1"}, {}, popup));
    EXPECT_EQ(popup.action, 1);
    EXPECT_EQ(popup.right, 300);
    EXPECT_EQ(popup.bottom, 200);
    EXPECT_EQ(popup.page, "P1");
}

// ---- Pictures -----------------------------------------------------------------------------------

TEST_F(PropertyDialog, Screenshots) {
    platform::mfc::CStringArray pages;
    pages.Add("第一页");
    pages.Add("P2");
    // Takes any of the dialog classes. The parameter is a reference, so the reference is stripped
    // from its type before it is used for run and for the step.
    auto shoot = [&](auto& dlg, const char* name) {
        using Dlg = std::remove_reference_t<decltype(dlg)>;
        QImage shot;
        // A failed assertion here returns from this lambda alone, so the dialogs after it still
        // get their pictures.
        ASSERT_EQ(run<Dlg>(dlg, {[&](Dlg& d) {
                               // The picture is taken while the dialog is open. Cancelling
                               // afterwards avoids the checks and the copying that OK would start.
                               shot = screenshot(d.m_hWnd, name);
                               press(d, u::IDCANCEL);
                           }}),
                  u::IDCANCEL);
        // An image that was never filled in has a size of 0x0 and fails both checks.
        EXPECT_GT(shot.width(), 200) << name;
        EXPECT_GT(shot.height(), 80) << name;
    };
    CTrueFalseDlg question(kModeTrueFalse, &owner);
    shoot(question, "truefalse_dialog");
    CTrueFalseDlg score(kModePageScore, &owner);
    // The page dialog takes its entries from this list; the question dialog above hides its page
    // box and needs none.
    score.m_pPages = &pages;
    shoot(score, "pagescore_dialog");
    CChoiceDlg choice(&owner);
    shoot(choice, "choice_dialog");
    CMColumnDlg columns(&owner);
    shoot(columns, "mcolumn_dialog");
    CEditBoxDlg edit(&owner);
    shoot(edit, "editbox_dialog");
    CFormulaDlg formula("/home/u/Course/", &owner);
    formula.m_strFile = "Formula\\F1.FML";
    shoot(formula, "formula_dialog");
    CPictureDlg picture("/home/u/Course/", &owner);
    picture.m_strFile = "Image\\sun.bmp";
    shoot(picture, "picture_dialog");
}

}  // namespace
}  // namespace htdlg_test
