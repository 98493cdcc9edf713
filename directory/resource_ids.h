#pragma once
// The resource and command ids of the directory control, kept at their old values.

#include "platform/user/messages.h"

namespace directory {

using platform::user::UINT;

constexpr UINT IDS_DIRECTORY = 1;      // "Directory Control"
constexpr UINT IDS_DIRECTORY_PPG = 2;  // "Directory Property Page"
constexpr UINT IDS_DIRECTORY_PPG_CAPTION = 200;
constexpr UINT IDB_DIRECTORY = 1;  // toolbox bitmap
constexpr UINT IDI_ABOUTDLL = 1;
constexpr UINT IDD_ABOUTBOX_DIRECTORY = 1;
constexpr UINT IDD_FILEPATH_EX = 102;
constexpr UINT IDR_LIST_MENU = 103;
constexpr UINT IDD_PROPPAGE_DIRECTORY = 200;
constexpr UINT IDI_FILE_SMALL = 209;
constexpr UINT IDI_FILE_LARGE = 210;
constexpr UINT IDD_NEW_DLG = 215;
constexpr UINT IDC_CURSOR_V = 217;
constexpr UINT IDC_CURSOR_H = 218;
constexpr UINT IDR_TOOLBAR = 219;

// Panel controls.
constexpr UINT IDC_TREE = 218;
constexpr UINT IDC_LIST = 219;
constexpr UINT IDC_VSPLIT = 223;
constexpr UINT IDC_HSPLIT = 224;
constexpr UINT IDC_PREVIEW = 1001;

// Property page controls.
constexpr UINT IDC_SHOW_FILELIST = 206;
constexpr UINT IDC_SHOW_SYSHIDE = 207;
constexpr UINT IDC_FILE_EXT = 208;
constexpr UINT IDC_WIDTH_FACT = 209;
constexpr UINT IDC_FILE_PATH = 210;
constexpr UINT IDC_BROWSE = 211;
constexpr UINT IDC_LIST_STYLE = 213;

// Folder picker.
constexpr UINT IDC_PICKER_TREE = 1000;

// Commands.
constexpr UINT ID_VIEW_LARGE = 32769;
constexpr UINT ID_VIEW_SMALL = 32770;
constexpr UINT ID_VIEW_LIST = 32771;
constexpr UINT ID_VIEW_DETAILS = 32772;
constexpr UINT ID_OPEN = 32775;
constexpr UINT ID_SELECT_ALL = 32776;
constexpr UINT ID_INVERT_SELECTION = 32777;
constexpr UINT ID_REFRESH = 32780;
constexpr UINT ID_FILTER_PICTURES = 32781;
constexpr UINT ID_VIEW_THUMBNAILS = 32782;
constexpr UINT ID_FILTER_WAVE = 32783;
constexpr UINT ID_FILTER_MIDI = 32784;
constexpr UINT ID_FILTER_ANIMATION = 32785;
constexpr UINT ID_FILTER_FORMULA = 32786;
constexpr UINT ID_FILTER_ALL = 32787;

// The tree tells its parent of a new folder: wParam points to the path.
constexpr UINT WM_FOLDERCHANGED = platform::user::WM_USER + 1;

}  // namespace directory
