/*
 * Runs the file and colour dialogs, either through Qt or through an answer function set
 * beforehand. Each DoModal tests its hook first and builds the Qt dialog only when the hook is
 * empty; both ways then meet in the same code, which stores the result and returns IDOK. Cancel
 * returns early, so the earlier path or colour stays. The hooks are shared by all dialogs of their
 * kind until they are set again.
 */
#include "platform/mfc/common_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

#include "platform/fs/path_names.h"
#include "platform/gdi/types.h"
#include "platform/mfc/app.h"
#include "platform/text/qtext.h"
#include "platform/user/message_box.h"
#include "platform/user/window_handle.h"

namespace platform::mfc {

namespace user = platform::user;
namespace gdi = platform::gdi;
using platform::text::from_qstring;
using platform::text::to_qstring;

IMPLEMENT_DYNAMIC(CCommonDialog, CWnd)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

namespace {

// A static inside the function is built on first use, so a hook can be set however early the
// caller runs. It starts empty, which means the Qt dialog.
FileDialogAnswer& file_answer() {
    static FileDialogAnswer a;
    return a;
}

ColorDialogAnswer& color_answer() {
    static ColorDialogAnswer a;
    return a;
}

// Without a parent the main window owns the dialog. A window that has no handle yet gives null,
// and the Qt dialog then has no parent.
QWidget* owner_widget(CWnd* parent) {
    CWnd* w = parent ? parent : AfxGetMainWnd();
    return w && w->m_hWnd ? user::widget_of(w->m_hWnd) : nullptr;
}

// "FML Files (*.fml)|*.fml|" as Qt's "FML Files (*.fml)" lines, each with its patterns.
QString qt_filter(const CString& filter) {
    const std::vector<std::string> fields = user::separated_fields(filter.str(), '|');
    QStringList out;
    // Fields go in pairs of text and pattern, and a last field without a partner is dropped. Qt
    // parts patterns with spaces and filters with ";;", so "Pictures|*.bmp;*.jpg" becomes
    // "Pictures (*.bmp *.jpg)".
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        QString patterns = to_qstring(fields[i + 1]);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << to_qstring(fields[i]) + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return out.join(QStringLiteral(";;"));
}

}  // namespace

// Setting an empty function brings the Qt dialog back.
void set_file_dialog_answer(FileDialogAnswer answer) { file_answer() = std::move(answer); }
void set_color_dialog_answer(ColorDialogAnswer answer) { color_answer() = std::move(answer); }

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                         DWORD dwFlags, LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpen(bOpenFileDialog) {
    if (lpszDefExt) m_strDefExt = lpszDefExt;
    if (lpszFilter) m_strFilter = lpszFilter;
    if (lpszFileName) m_strPath = lpszFileName;
    // At most 259 bytes of the name are kept, with the terminator in the last place.
    std::snprintf(m_szFile, sizeof m_szFile, "%s", lpszFileName ? lpszFileName : "");
    // m_ofn points into this object's own buffer and strings, so its pointers are good only while
    // the object lives and the strings stay unchanged. DoModal reads m_szFile, so a name written
    // through lpstrFile before the call is used.
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = sizeof m_szFile;
    m_ofn.Flags = dwFlags;
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strDefExt);
    m_ofn.lpstrFilter = m_strFilter.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strFilter);
}

INT_PTR CFileDialog::DoModal() {
    std::string path;
    bool ok = false;
    if (file_answer()) {
        FileDialogRequest req;
        req.open = m_bOpen;
        req.default_ext = m_strDefExt.str();
        req.file_name = m_szFile;
        req.filter = m_strFilter.str();
        // Flags is the one value taken from m_ofn itself; the filter and the extension come from
        // the members.
        req.flags = m_ofn.Flags;
        ok = file_answer()(req, path);
    } else {
        QFileDialog dialog(owner_widget(m_pParentWnd));
        dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!m_strFilter.IsEmpty()) dialog.setNameFilter(qt_filter(m_strFilter));
        if (!m_strDefExt.IsEmpty()) dialog.setDefaultSuffix(to_qstring(m_strDefExt.str()));
        if (m_szFile[0]) dialog.selectFile(to_qstring(m_szFile));
        // Our own overwrite question, as the system asked it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = from_qstring(dialog.selectedFiles().front());
            ok = true;
        }
    }
    if (!ok) return user::IDCANCEL;
    // The default extension goes on a name that has none.
    if (!m_strDefExt.IsEmpty() && platform::fs::GetExtension(path).empty())
        path += "." + m_strDefExt.str();
    // m_strPath takes the path after the extension is added, and the getters for name, extension
    // and title all work from it. With "fml" as default, "map" is stored as "map.fml".
    m_strPath = path;
    std::snprintf(m_szFile, sizeof m_szFile, "%s", path.c_str());
    return user::IDOK;
}

CString CFileDialog::GetFileName() const {
    return CString(platform::fs::GetNameAndExt(m_strPath.str()));
}

CString CFileDialog::GetFileExt() const {
    CString ext = platform::fs::GetExtension(m_strPath.str());
    if (ext.GetLength() > 0 && ext[0] == '.') ext = ext.Mid(1);
    return ext;
}

CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    // Only the last dot counts: "a.b.fml" gives "a.b", and a name without a dot comes back whole.
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd) {
    m_cc.rgbResult = clrInit;
    m_cc.Flags = dwFlags;
}

INT_PTR CColorDialog::DoModal() {
    // Starts as the current colour, so a hook that accepts without setting a colour keeps it.
    COLORREF chosen = m_cc.rgbResult;
    bool ok = false;
    if (color_answer()) {
        ok = color_answer()(m_cc.rgbResult, chosen);
    } else {
        const QColor initial(gdi::GetRValue(m_cc.rgbResult), gdi::GetGValue(m_cc.rgbResult),
                             gdi::GetBValue(m_cc.rgbResult));
        const QColor c = QColorDialog::getColor(initial, owner_widget(m_pParentWnd));
        // getColor returns an invalid colour when the user cancels.
        if (c.isValid()) {
            chosen = gdi::RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()),
                              static_cast<BYTE>(c.blue()));
            ok = true;
        }
    }
    if (!ok) return user::IDCANCEL;
    // The same field is the starting colour and the answer, so a second DoModal opens on the last
    // choice.
    m_cc.rgbResult = chosen;
    return user::IDOK;
}

}  // namespace platform::mfc
