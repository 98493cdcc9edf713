#pragma once
// CDirectoryPropPage: the control's property page "General": the folder with a "..." picker,
// whether to show the file list and system and hidden files, the list's view, the width
// factor (0.0 to 1.0) and the file pattern.

#include "directory/directory_api.h"
#include "directory/mfc_names.h"
#include "platform/com/registry.h"
#include "platform/mfc/prop_page.h"

namespace directory {

class DIRECTORY_API CDirectoryPropPage : public platform::mfc::COlePropertyPage,
                                         public platform::com::Unknown {
public:
    CDirectoryPropPage();

    BOOL m_showFileList = TRUE;
    BOOL m_showSysAndHideFile = FALSE;
    CString m_fileExt = "*.*";
    double m_widthFact = 0.6;
    CString m_filePath;
    int m_listStyle = 3;

    BOOL OnInitDialog() override;
    // The "..." button: the picker at the edit's folder; OK puts its folder into the edit.
    void OnBrowse();
    void OnShowFileList();

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void enable_list_controls(BOOL bEnable);
};

}  // namespace directory
