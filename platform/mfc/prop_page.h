#pragma once
// COlePropertyPage: a page of a host's property sheet, a child dialog over one control. When
// it opens it reads the control's properties into its fields (DDP_ before each DDX_); Apply
// takes the fields back from the controls, validated, and writes them to the control's
// properties. DoDataExchange ends with DDP_PostProcessing.

#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/ddx.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/olectl.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace platform::mfc {

class COlePropertyPage : public CDialog {
    DECLARE_DYNAMIC(COlePropertyPage)
public:
    COlePropertyPage(UINT nIDTemplate, UINT nIDCaption);

    void SetControl(COleControl* pControl) { m_pControl = pControl; }
    COleControl* GetControl() const { return m_pControl; }
    // The page's window as a child of the sheet.
    BOOL Create(CWnd* pParentWnd);
    // The caption string's text ("General").
    CString GetCaption() const;
    // Controls to fields to properties; FALSE when a value was refused (the page keeps it).
    BOOL Apply();
    BOOL OnInitDialog() override;

    // Used by the DDP_ functions.
    void queue_write(std::function<void()> write) { m_writes.push_back(std::move(write)); }
    void apply_writes();

protected:
    UINT m_nIDCaption;
    COleControl* m_pControl = nullptr;

private:
    std::vector<std::function<void()>> m_writes;
};

void DDP_Check(CDataExchange* pDX, int nIDC, BOOL& member, const char* pszPropName);
void DDP_Text(CDataExchange* pDX, int nIDC, CString& member, const char* pszPropName);
void DDP_Text(CDataExchange* pDX, int nIDC, double& member, const char* pszPropName);
void DDP_CBIndex(CDataExchange* pDX, int nIDC, int& member, const char* pszPropName);
void DDP_PostProcessing(CDataExchange* pDX);

}  // namespace platform::mfc

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
