// The hot-link dialog: which fields each action enables, the folder field, the typed-address
// history, the position picker's answer, and the dialog driven through the modal driver.
#include "hypertext/htdlg_hotlink.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "hypertext/htdlg_folder.h"
#include "hypertext/htdlg_resources.h"
#include "platform/fs/registry_values.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/mfc/ctrl.h"
#include "tests/hypertext/htdlg_fixture.h"

namespace htdlg_test {
namespace {

using namespace hypertext;
using platform::mfc::CComboBox;
using platform::mfc::CStringArray;

// Checks the hot-link dialog on two levels: first the plain functions behind it, which choose the
// enabled controls, the file filter, the folder text and the picker's numbers, then the dialog
// itself. The dialog tests set the members of a CHotLinkDlg, let run() open it and carry out the
// steps from a timer, and read the members back after DoModal returns. Each of them works on a
// registry kept in the fixture's temporary folder, so stored addresses and the picker's path never
// come from the user's own settings. The steps have to end by pressing OK or Cancel, or run()
// reports a failure and cancels the dialog.
bool has(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(HotLinkDialogFields, EachActionEnablesItsOwnFields) {
    // show_page and connect are the states of the two check boxes, which change the result for the
    // same code. Code 21 with the box clear enables only the box, while 22 with it set adds the
    // page and the rectangle. Code 13 with connect set trades the file fields for the media list
    // and the positions.
    struct Case {
        int code;
        bool show_page, connect;
        std::vector<int> enabled;
    };
    const std::vector<int> rect = {IDC_HL_PAGE, IDC_HL_LEFT, IDC_HL_TOP, IDC_HL_RIGHT,
                                   IDC_HL_BOTTOM};
    std::vector<int> score_shown = {IDC_HL_SHOWPAGE};
    score_shown.insert(score_shown.end(), rect.begin(), rect.end());
    const Case cases[] = {
        {0, false, false, {IDC_HL_PAGE}},
        {4, false, false, {IDC_HL_PAGE}},
        {1, false, false, rect},
        {2, false, false, {IDC_HL_PAGE, IDC_HL_RIGHT, IDC_HL_BOTTOM}},
        {3, false, false, {IDC_HL_PAGE, IDC_HL_SUBPAGE}},
        {10, false, false, {IDC_HL_FILE, IDC_HL_FILE_BROWSE, IDC_HL_CONNECT}},
        {13, false, true, {IDC_HL_CONNECT, IDC_HL_MEDIA, IDC_HL_START, IDC_HL_END}},
        {21, false, false, {IDC_HL_SHOWPAGE}},
        {22, true, false, score_shown},
        {23,
         false,
         false,
         {IDC_HL_FILE, IDC_HL_FILE_BROWSE, IDC_HL_PARAMETERS, IDC_HL_FOLDER, IDC_HL_FOLDER_BROWSE,
          IDC_HL_RUNMODE, IDC_HL_SETPATH}},
        {30, false, false, {IDC_HL_ADDRESS}},
        {20, true, true, {}},
        {31, true, true, {}},
        {100, true, true, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> got = hotlink_enabled_controls(c.code, c.show_page, c.connect);
        std::vector<int> want = c.enabled;
        // The order of the ids carries no meaning, but comparing vectors depends on it, so both
        // sides are sorted. An id listed twice would still fail.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.code;
        // A control that some action enables must also appear in hotlink_field_controls, so the
        // two have to be extended together.
        for (int id : got) EXPECT_TRUE(has(hotlink_field_controls(), id)) << id;
    }
}

TEST(HotLinkDialogFields, TheFolderFieldKeepsItsSeparatorOnlyForARoot) {
    // For a root the separator is part of the name: "C:" alone means the current folder of that
    // drive, and "/" without it would be empty.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/课件/", "/home/u/课件"}, {"/", "/"},   {"C:\\", "C:\\"},
        {"D:\\Course\\", "D:\\Course"},    {"/a", "/a"}, {"", ""},
    };
    for (const auto& [chosen, field] : cases) EXPECT_EQ(folder_field_of(chosen), field) << chosen;
}

TEST(HotLinkDialogFields, ThePickerAnswersWithALineOfTwoNumbers) {
    int start = -1, end = -1;
    EXPECT_FALSE(parse_picker_answer("12 3", start, end));  // not yet a whole line
    EXPECT_FALSE(parse_picker_answer("x y\n", start, end));
    EXPECT_FALSE(parse_picker_answer("1 2 3\n", start, end));
    // The failed parses must leave the outputs alone, so the dialog can hand over its variables
    // before it knows whether the answer is complete.
    EXPECT_EQ(start, -1);
    // Only the first line counts; whatever follows the line break is ignored.
    ASSERT_TRUE(parse_picker_answer("120 4500\nmore", start, end));
    EXPECT_EQ(start, 120);
    EXPECT_EQ(end, 4500);
}

TEST(HotLinkDialogFields, EachMediaActionBrowsesItsOwnKindOfFile) {
    struct Case {
        int code;
        // Only the beginning of the filter is compared. For code 12 the text stops right after
        // *.avi, which leaves the rest of that filter open.
        const char* filter_start;
        const char* ext;
    };
    const Case cases[] = {
        {10, "声音文件 (*.wav)", "wav"}, {11, "音乐文件 (*.mid)", "mid"},
        {12, "影像文件 (*.avi", "avi"},  {13, "动画文件 (*.flc)", "flc"},
        {23, "可执行文件", ""},
    };
    for (const Case& c : cases) {
        std::string filter, ext;
        ASSERT_TRUE(hotlink_file_filter(c.code, filter, ext)) << c.code;
        // rfind with position 0 can match only at the very start, so this is a test for a prefix.
        EXPECT_EQ(filter.rfind(c.filter_start, 0), 0u) << filter;
        EXPECT_EQ(ext, c.ext);
    }
    std::string filter, ext;
    // These actions take no file, and the function says so by returning false.
    for (int code : {0, 1, 20, 30}) EXPECT_FALSE(hotlink_file_filter(code, filter, ext));
    // The program filter offers every kind the author may run or open.
    ASSERT_TRUE(hotlink_file_filter(23, filter, ext));
    for (const char* p : {"*.exe", "*.doc", "*.txt", "*.bmp", "*.wav", "*.mid", "*.htm", "*.*"})
        EXPECT_NE(filter.find(p), std::string::npos) << p;
}

// The dialog over a registry of its own.
class HotLinkDialog : public DialogTest {
protected:
    void SetUp() override {
        // The base class creates the folder that dir names, so it has to run before the registry
        // path is built from it.
        DialogTest::SetUp();
        setenv("SUITE_REGISTRY_DIR", (dir + "registry").c_str(), 1);
        media.Add("7,Media\\a.wav");
        media.Add("8,C:\\b.wav");
        pages.Add("P1");
        pages.Add("P2");
        subpages.Add("3 第三");
    }
    void TearDown() override {
        // The variable is cleared before the base class deletes the folder it points into.
        unsetenv("SUITE_REGISTRY_DIR");
        DialogTest::TearDown();
    }
    static bool enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != 0; }
    // SetCurSel changes the selection without notifying the parent, so the CBN_SELCHANGE a user's
    // choice would cause is sent by hand. Without it the dialog would not update its fields. index
    // is the place in the list, not the action code: 5 selects code 10.
    static void choose(CDialog& d, int id, int index) {
        auto* box = static_cast<CComboBox*>(d.GetDlgItem(id));
        box->SetCurSel(index);
        d.SendMessage(u::WM_COMMAND, u::MAKEWPARAM(static_cast<u::WORD>(id), u::CBN_SELCHANGE),
                      reinterpret_cast<u::LPARAM>(box->m_hWnd));
    }
    // The dialogs receive pointers to these lists, so they are members that outlive each dialog of
    // a test.
    CStringArray media, pages, subpages;
};

TEST_F(HotLinkDialog, AScoreActionWithAPageOpensWithTheShowPageBoxSet) {
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    dlg.m_nAction = 21;
    // The page is what sets the box: code 21 on its own would enable only IDC_HL_SHOWPAGE, but
    // with "P1" present the page and rectangle fields are enabled as well.
    dlg.m_strPage = "P1";
    bool checked = false;
    const auto result = run<CHotLinkDlg>(
        dlg, {[&](CHotLinkDlg& d) {
            checked = true;
            EXPECT_TRUE(d.IsDlgButtonChecked(IDC_HL_SHOWPAGE));
            for (int id : {IDC_HL_SHOWPAGE, IDC_HL_PAGE, IDC_HL_LEFT, IDC_HL_BOTTOM})
                EXPECT_TRUE(enabled(d, id)) << id;
            for (int id : {IDC_HL_FILE, IDC_HL_ADDRESS, IDC_HL_MEDIA, IDC_HL_PICK})
                EXPECT_FALSE(enabled(d, id)) << id;
            press(d, u::IDOK);
        }});
    EXPECT_TRUE(checked);
    EXPECT_EQ(result, u::IDOK);
    // The action stays 21 even though the box is set; the box does not turn it into 22.
    EXPECT_EQ(dlg.m_nAction, 21);
    EXPECT_EQ(dlg.m_strPage, "P1");
}

TEST_F(HotLinkDialog, ChoosingAPopupEnablesThePageAndTheWholeScreen) {
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    const int w = platform::gdi::GetSystemMetrics(platform::gdi::SM_CXSCREEN);
    const int h = platform::gdi::GetSystemMetrics(platform::gdi::SM_CYSCREEN);
    const auto result = run<CHotLinkDlg>(
        dlg, {[&](CHotLinkDlg& d) {
            // No action was preset, so the page field is disabled until one is chosen.
            EXPECT_FALSE(enabled(d, IDC_HL_PAGE));
            choose(d, IDC_HL_ACTION, 1);
            for (int id : {IDC_HL_PAGE, IDC_HL_LEFT, IDC_HL_TOP, IDC_HL_RIGHT, IDC_HL_BOTTOM})
                EXPECT_TRUE(enabled(d, id)) << id;
            EXPECT_FALSE(enabled(d, IDC_HL_SHOWPAGE));
            d.SetDlgItemText(IDC_HL_PAGE, "P2");
            press(d, u::IDOK);
        }});
    ASSERT_EQ(result, u::IDOK);
    EXPECT_EQ(dlg.m_nAction, 1);
    // The steps never type a rectangle. These four values are the dialog's own preset, from 0, 0
    // to the screen's width and height.
    EXPECT_EQ(dlg.m_nLeft, 0);
    EXPECT_EQ(dlg.m_nTop, 0);
    EXPECT_EQ(dlg.m_nRight, w);
    EXPECT_EQ(dlg.m_nBottom, h);
    EXPECT_EQ(dlg.m_strPage, "P2");
}

TEST_F(HotLinkDialog, AConnectedMediaEntryReturnsNoFileAndItsEntry) {
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    const auto result =
        run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) {
                             // A sound without a file of its own takes the course's media at once.
                             choose(d, IDC_HL_ACTION, 5);
                             EXPECT_TRUE(d.IsDlgButtonChecked(IDC_HL_CONNECT));
                             EXPECT_TRUE(enabled(d, IDC_HL_MEDIA));
                             EXPECT_FALSE(enabled(d, IDC_HL_FILE));
                             // Entry 0 is relative, so its file gets the project folder in front;
                             // entry 1 names a drive and is used as it stands.
                             choose(d, IDC_HL_MEDIA, 0);
                             EXPECT_EQ(d.m_strMediaFile, "D:\\Course\\Media\\a.wav");
                             EXPECT_TRUE(enabled(d, IDC_HL_PICK));
                             choose(d, IDC_HL_MEDIA, 1);
                             EXPECT_EQ(d.m_strMediaFile, "C:\\b.wav");
                             d.SetDlgItemText(IDC_HL_START, "10");
                             d.SetDlgItemText(IDC_HL_END, "20");
                             press(d, u::IDOK);
                         }});
    ASSERT_EQ(result, u::IDOK);
    EXPECT_EQ(dlg.m_nAction, 10);
    EXPECT_EQ(dlg.m_bConnectMedia, 1);
    EXPECT_EQ(dlg.m_strFile, "");
    EXPECT_EQ(dlg.m_strMedia, "8,C:\\b.wav");
    EXPECT_EQ(dlg.m_nStart, 10);
    EXPECT_EQ(dlg.m_nEnd, 20);
    LINKVALUE args[18];
    // The dialog's result goes on to the slot writer, which keeps only the number in front of
    // "8,C:\\b.wav". The file name is not stored in the slots.
    write_hotlink(dlg.fields(), args);
    EXPECT_EQ(args[1].nType, 0);
    EXPECT_EQ(args[1].nValue, 8);
}

TEST_F(HotLinkDialog, AFileInTheProjectComesBackRelativeWithItsOwnSpelling) {
    CHotLinkDlg dlg("/home/u/Course/", &media, &pages, &subpages, &owner);
    dlg.m_nAction = 23;
    // The project folder is matched without regard to case, so "/HOME/U/course/" counts as
    // "/home/u/Course/" and is cut off. The remainder keeps its capitals, and its slash becomes a
    // backslash: "Tools\\Run Me.sh".
    dlg.m_strFile = "/HOME/U/course/Tools/Run Me.sh";
    ASSERT_EQ(run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) { press(d, u::IDOK); }}), u::IDOK);
    EXPECT_EQ(dlg.m_strFile, "Tools\\Run Me.sh");
    CHotLinkDlg outside("D:\\Course\\", &media, &pages, &subpages, &owner);
    outside.m_nAction = 10;
    // Another drive cannot be made relative, so the full path comes back. Having a file of its own
    // also leaves the connect box clear, where a media action without one would set it.
    outside.m_strFile = "E:\\Sound\\A.wav";
    ASSERT_EQ(run<CHotLinkDlg>(outside, {[&](CHotLinkDlg& d) { press(d, u::IDOK); }}), u::IDOK);
    EXPECT_EQ(outside.m_strFile, "E:\\Sound\\A.wav");
    EXPECT_EQ(outside.m_bConnectMedia, 0);
}

TEST_F(HotLinkDialog, ClearingTheHotLinkBoxReturnsNoAction) {
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    dlg.m_nAction = 0;
    dlg.m_strPage = "P1";
    ASSERT_EQ(run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) {
                                   // The click reaches the button as BM_CLICK, so the box toggles
                                   // and the dialog reacts as it would to the mouse.
                                   click(d, IDC_HL_ENABLE);
                                   EXPECT_FALSE(enabled(d, IDC_HL_ACTION));
                                   EXPECT_FALSE(enabled(d, IDC_HL_PAGE));
                                   press(d, u::IDOK);
                               }}),
              u::IDOK);
    // -1 is not an action code; write_hotlink turns it into kNoHotLink, which removes the hot link
    // from the slots.
    EXPECT_EQ(dlg.m_nAction, -1);
}

TEST_F(HotLinkDialog, TheAddressListOffersTheTypedAddressesUpToTheFirstGap) {
    const char* key = "Software\\Microsoft\\Internet Explorer\\TypedURLs";
    ASSERT_TRUE(platform::fs::write_registry_string(key, "url1", "http://a.example/"));
    ASSERT_TRUE(platform::fs::write_registry_string(key, "url2", "http://b.example/"));
    // url3 is missing here, so reading stops after url2 and url4 is never reached.
    ASSERT_TRUE(platform::fs::write_registry_string(key, "url4", "http://d.example/"));
    EXPECT_EQ(typed_addresses(),
              (std::vector<std::string>{"http://a.example/", "http://b.example/"}));
    // This closes the gap with a value of 1024 characters. The count stays at 2, so an oversized
    // value ends the list just as a missing one does, and url4 remains out of reach.
    ASSERT_TRUE(platform::fs::write_registry_string(key, "url3", std::string(1024, 'x')));
    EXPECT_EQ(typed_addresses().size(), 2u);  // too long for its room: the list stops there
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    dlg.m_nAction = 30;
    ASSERT_EQ(run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) {
                                   auto* box =
                                       static_cast<CComboBox*>(d.GetDlgItem(IDC_HL_ADDRESS));
                                   EXPECT_EQ(box->GetCount(), 2);
                                   EXPECT_TRUE(enabled(d, IDC_HL_ADDRESS));
                                   // The chosen list entry has to come back as the address
                                   // although nothing was typed: index 1 is the value of url2.
                                   choose(d, IDC_HL_ADDRESS, 1);
                                   press(d, u::IDOK);
                               }}),
              u::IDOK);
    EXPECT_EQ(dlg.m_strAddress, "http://b.example/");
    unsetenv("SUITE_REGISTRY_DIR");
}

TEST_F(HotLinkDialog, ThePickerGetsTheMediaFileAndItsAnswerFillsThePositions) {
    // A stand-in for the picker that prints its argument count and answers.
    const std::string picker = dir + "pick er";
    const std::string args_file = dir + "args";
    // The script first writes its argument count and first argument to args_file and only then
    // prints its answer. The temporary stream closes at the end of this statement, so the script
    // is complete and no longer open for writing when it is started.
    std::ofstream(picker) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << args_file
                          << "\"\necho 120 4500\n";
    // A file made by a stream is not executable, and the picker could not be started without this.
    chmod(picker.c_str(), 0755);
    ASSERT_TRUE(platform::fs::write_registry_string("Software\\EduSuite\\Hypertext", "MediaPicker",
                                                    picker));
    std::filesystem::create_directories(dir + "Course/Media");
    // The file is created with a space and a capital extension, because the path handed to the
    // picker must match it exactly on a file system that distinguishes case.
    std::ofstream(dir + "Course/Media/Clip One.WAV") << "RIFF";
    // The entry uses a backslash while the folder uses slashes; the command checked below must
    // contain the path with slashes throughout.
    media.SetAt(0, "7,Media\\Clip One.WAV");
    CHotLinkDlg dlg((dir + "Course/").c_str(), &media, &pages, &subpages, &owner);
    dlg.m_nAction = 10;
    bool answered = false;
    ASSERT_EQ(run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) {
                                   choose(d, IDC_HL_MEDIA, 0);
                                   click(d, IDC_HL_PICK);
                                   // A failed ASSERT leaves only this lambda, so OK is never
                                   // pressed. The guard in run() then cancels the dialog after ten
                                   // idle seconds.
                                   ASSERT_EQ(d.picker_command().size(), 2u);
                                   EXPECT_EQ(d.picker_command()[1],
                                             dir + "Course/Media/Clip One.WAV");
                                   // The picker is a separate process whose answer comes in
                                   // through the event loop, so the loop has to be pumped while
                                   // waiting. With a pause of one millisecond per turn, it gives
                                   // up after roughly five seconds or somewhat more.
                                   for (int i = 0; i < 5000 && !answered; ++i) {
                                       pump();
                                       answered = d.GetDlgItemInt(IDC_HL_START) == 120;
                                       if (!answered) usleep(1000);
                                   }
                                   press(d, u::IDOK);
                               }}),
              u::IDOK);
    EXPECT_TRUE(answered);
    EXPECT_EQ(dlg.m_nStart, 120);
    EXPECT_EQ(dlg.m_nEnd, 4500);
    // An answer in the dialog means the script has already written this file, since it does so
    // before printing the numbers.
    std::ifstream in(args_file);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    // A count of 1 shows that the path with its space arrived as a single argument.
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, dir + "Course/Media/Clip One.WAV");
}

TEST_F(HotLinkDialog, WithoutAPickerThePositionsKeepTheirValues) {
    // The folder is new for each test, so this path names no existing program.
    ASSERT_TRUE(platform::fs::write_registry_string("Software\\EduSuite\\Hypertext", "MediaPicker",
                                                    dir + "no-picker"));
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    dlg.m_nAction = 10;
    dlg.m_bConnectMedia = 1;
    dlg.m_strMedia = "7,Media\\a.wav";
    dlg.m_nStart = 5;
    ASSERT_EQ(run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) {
                                   click(d, IDC_HL_PICK);
                                   EXPECT_TRUE(d.picker_command().empty());
                                   // Gives an answer that should not exist the chance to arrive
                                   // before OK reads the fields.
                                   pump();
                                   press(d, u::IDOK);
                               }}),
              u::IDOK);
    EXPECT_EQ(dlg.m_nStart, 5);
    EXPECT_EQ(dlg.m_strMedia, "7,Media\\a.wav");
}

TEST_F(HotLinkDialog, BrowsingFillsTheFileAndTheFolder) {
    platform::mfc::FileDialogRequest seen;
    // The hook stays installed until it is replaced and refers to the local variable seen, so it
    // must be removed before this test returns.
    platform::mfc::set_file_dialog_answer(
        [&](const platform::mfc::FileDialogRequest& r, std::string& path) {
            seen = r;
            path = "/home/u/My Programs/run";
            return true;
        });
    // The chooser's folder ends with a slash, while the dialog is expected to return it without
    // one, as folder_field_of does.
    set_folder_chooser_answer([](std::string& folder) {
        folder = "/home/u/My Programs/";
        return true;
    });
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    dlg.m_nAction = 23;
    ASSERT_EQ(run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) {
                                   click(d, IDC_HL_FILE_BROWSE);
                                   click(d, IDC_HL_FOLDER_BROWSE);
                                   press(d, u::IDOK);
                               }}),
              u::IDOK);
    platform::mfc::set_file_dialog_answer(nullptr);
    set_folder_chooser_answer(nullptr);
    // Code 23 must ask with the program filter from the dialog strings, not with one of the media
    // filters.
    EXPECT_EQ(seen.filter, dialog_string(IDS_FILTER_PROGRAM));
    EXPECT_EQ(dlg.m_strFile, "/home/u/My Programs/run");  // no extension forced on a program
    EXPECT_EQ(dlg.m_strFolder, "/home/u/My Programs");
}

TEST_F(HotLinkDialog, ADisabledComboDisablesItsTypingFieldToo) {
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    dlg.m_nAction = 23;
    ASSERT_EQ(run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) {
                                   for (int id : {IDC_HL_PAGE, IDC_HL_SUBPAGE, IDC_HL_MEDIA}) {
                                       // A combo box with a typing field holds that field as a
                                       // child window. IsWindowEnabled reports a window's own
                                       // state, so disabling just the combo box would leave the
                                       // field enabled.
                                       const u::HWND field =
                                           u::GetWindow(d.GetDlgItem(id)->m_hWnd, u::GW_CHILD);
                                       ASSERT_NE(field, nullptr) << id;
                                       EXPECT_FALSE(u::IsWindowEnabled(field)) << id;
                                   }
                                   // Index 0 is code 0, which uses the page, so the typing field
                                   // must be enabled again together with its combo box.
                                   choose(d, IDC_HL_ACTION, 0);
                                   EXPECT_TRUE(u::IsWindowEnabled(u::GetWindow(
                                       d.GetDlgItem(IDC_HL_PAGE)->m_hWnd, u::GW_CHILD)));
                                   press(d, u::IDCANCEL);
                               }}),
              u::IDCANCEL);
}

TEST_F(HotLinkDialog, Screenshot) {
    CHotLinkDlg dlg("D:\\Course\\", &media, &pages, &subpages, &owner);
    dlg.m_nAction = 23;
    dlg.m_strFile = "C:\\Prog\\run.exe";
    QImage shot;
    ASSERT_EQ(run<CHotLinkDlg>(dlg, {[&](CHotLinkDlg& d) {
                                   // The picture is taken inside the step because the window no
                                   // longer exists once DoModal has returned.
                                   shot = screenshot(d.m_hWnd, "hotlink_dialog");
                                   press(d, u::IDCANCEL);
                               }}),
              u::IDCANCEL);
    // The bounds are loose so that fonts and styles may change the size. A window without a widget
    // gives an empty image of width 0, which fails here.
    EXPECT_GT(shot.width(), 400);
    EXPECT_GT(shot.height(), 400);
}

}  // namespace
}  // namespace htdlg_test
