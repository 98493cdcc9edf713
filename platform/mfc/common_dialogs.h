#pragma once
// The common dialogs: choosing a file to open or a name to save under, and choosing a colour,
// shown through Qt's dialogs. Names and filters are GBK; a filter is the class library's
// "text|pattern|text|pattern|" list. Tests answer the dialogs with the hooks instead.

#include <functional>
#include <string>

#include "platform/mfc/cstring.h"
#include "platform/mfc/wnd.h"

namespace platform::mfc {

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    const char* lpstrFilter = nullptr;
    int nFilterIndex = 1;
    char* lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
    DWORD Flags = 0;
    const char* lpstrDefExt = nullptr;
};

struct CHOOSECOLOR {
    DWORD lStructSize = sizeof(CHOOSECOLOR);
    HWND hwndOwner = nullptr;
    COLORREF rgbResult = 0;
    COLORREF* lpCustColors = nullptr;
    DWORD Flags = 0;
};

// What a file dialog asks, for the hook: the dialog's kind and its texts.
struct FileDialogRequest {
    bool open = true;
    std::string default_ext;
    std::string file_name;
    std::string filter;  // the "text|pattern|" list
    DWORD flags = 0;
};
// Answers TRUE with the chosen path (GBK), or FALSE for Cancel.
using FileDialogAnswer = std::function<bool(const FileDialogRequest&, std::string& path)>;
void set_file_dialog_answer(FileDialogAnswer answer);
// Answers TRUE with the chosen colour, or FALSE for Cancel.
using ColorDialogAnswer = std::function<bool(COLORREF initial, COLORREF& chosen)>;
void set_color_dialog_answer(ColorDialogAnswer answer);

class CCommonDialog : public CWnd {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {}
    virtual INT_PTR DoModal() = 0;

protected:
    CWnd* m_pParentWnd;
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr,
                         LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    OPENFILENAME m_ofn;

    // IDOK with the chosen name, IDCANCEL.
    INT_PTR DoModal() override;
    CString GetPathName() const { return m_strPath; }
    CString GetFileName() const;   // with its extension
    CString GetFileExt() const;    // without the dot
    CString GetFileTitle() const;  // without the extension

private:
    BOOL m_bOpen;
    CString m_strDefExt;
    CString m_strFilter;
    CString m_strPath;
    char m_szFile[260] = {};
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    CHOOSECOLOR m_cc;

    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }
};

}  // namespace platform::mfc
