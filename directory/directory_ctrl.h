#pragma once
// CDirectoryCtrl: the directory control. A host creates it through the component registry
// (ProgID DIRECTORY.DirectoryCtrl.1), places it, sets its six properties, reads the chosen
// files with GetCount and GetFileName and hears of every folder change through the event
// FilePathChanged. The control creates its browser panel on its first draw.

#include <memory>
#include <string>
#include <vector>

#include "directory/directory_api.h"
#include "directory/mfc_names.h"
#include "directory/new_dlg.h"
#include "platform/com/registry.h"
#include "platform/mfc/olectl.h"

namespace directory {

class DIRECTORY_API CDirectoryCtrl : public platform::mfc::COleControl,
                                     public platform::com::Unknown {
public:
    CDirectoryCtrl();
    ~CDirectoryCtrl() override;

    // Properties.
    std::string GetFileExt() const { return m_fileExt; }
    void SetFileExt(const std::string& value);
    std::string GetFilePath() const { return m_filePath; }
    void SetFilePath(const std::string& value);
    short GetListStyle() const { return m_listStyle; }
    void SetListStyle(short value);
    BOOL GetShowFileList() const { return m_showFileList; }
    void SetShowFileList(BOOL value);
    BOOL GetShowSysAndHideFile() const { return m_showSysAndHideFile; }
    void SetShowSysAndHideFile(BOOL value);
    double GetWidthFact() const { return m_widthFact; }
    void SetWidthFact(double value);

    // Methods.
    short GetCount();
    std::string GetFileName(short nIndex) const;

    // The control's framework overrides.
    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) override;
    DWORD GetControlFlags() override;
    DWORD GetMiscStatus() override;
    std::string GetClassID() const override;
    std::vector<std::string> GetPropPageIDs() const override;
    UINT GetUserTypeNameID() const override;
    const std::vector<platform::mfc::DispatchMember>& dispatch_members() const override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                  platform::mfc::AFX_CMDHANDLERINFO* pHandlerInfo) override;

    NewDlg* panel() const { return m_pPanel.get(); }
    int tree_width() const { return m_nTreeWidth; }
    int list_width() const { return m_nListWidth; }
    int min_pane() const { return m_nMinPane; }
    // The split of a width between tree and list (the rule of the first and every draw).
    void SplitWidth(int w);

protected:
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnFolderChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ApplyListParams();
    void ResizePanel(int cx, int cy);
    void UpdateToolbar();

    std::unique_ptr<NewDlg> m_pPanel;
    short m_nSelCount = 0;
    std::vector<std::string> m_selNames;
    std::vector<int> m_selIndexes;
    int m_nMinPane = 0;
    int m_nTreeWidth = 0;
    int m_nListWidth = 0;
    std::string m_fileExt = "*.*";
    std::string m_filePath;
    short m_listStyle = 3;
    BOOL m_showFileList = TRUE;
    BOOL m_showSysAndHideFile = FALSE;
    double m_widthFact = 0.4;
};

}  // namespace directory
