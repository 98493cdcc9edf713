/*
 * Carries values between a control's properties and the fields of a dialog page. While the page
 * loads, a DDP_ call reads its property at once. While it saves, the same call only queues a write
 * on the page, and DDP_PostProcessing runs the queue at the end of the exchange. A refused value
 * can therefore stop the exchange before a property has changed.
 */
#include "platform/mfc/prop_page.h"

#include "platform/user/resources.h"

namespace platform::mfc {

namespace user = platform::user;

IMPLEMENT_DYNAMIC(COlePropertyPage, CDialog)

COlePropertyPage::COlePropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

BOOL COlePropertyPage::Create(CWnd* pParentWnd) {
    return CDialog::Create(m_nIDTemplate, pParentWnd);
}

CString COlePropertyPage::GetCaption() const {
    std::string text;
    user::load_string(m_nIDCaption, text);
    return CString(text.c_str());
}

BOOL COlePropertyPage::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

BOOL COlePropertyPage::Apply() {
    // Drops writes left by an exchange that stopped before DDP_PostProcessing, so they cannot run
    // with this one.
    m_writes.clear();
    return UpdateData(TRUE);
}

void COlePropertyPage::apply_writes() {
    for (auto& write : m_writes) write();
    m_writes.clear();
}

namespace {

// Null when the dialog is not a COlePropertyPage; exchange then does nothing.
COlePropertyPage* page_of(CDataExchange* pDX) {
    return dynamic_cast<COlePropertyPage*>(pDX->m_pDlgWnd);
}

// The read runs before this returns, so it may capture locals by reference. The write outlives the
// call: it copies the page pointer and name but refers to the field, whose value is taken when the
// queue runs, after the DDX_ call has filled it.
template <typename Read, typename Write>
void exchange(CDataExchange* pDX, Read read, Write write) {
    COlePropertyPage* page = page_of(pDX);
    if (page == nullptr || page->GetControl() == nullptr) return;
    if (pDX->m_bSaveAndValidate)
        page->queue_write(write);
    else
        read();
}

}  // namespace

void DDP_Check(CDataExchange* pDX, int, BOOL& member, const char* name) {
    COlePropertyPage* page = page_of(pDX);
    exchange(
        pDX,
        [&] {
            OleVariant v;
            // A property that cannot be read leaves the field as it was.
            if (page->GetControl()->GetProperty(name, v)) COleControl::to_bool(v, member);
        },
        [page, &member, name] { page->GetControl()->SetProperty(name, OleVariant(member != 0)); });
}

void DDP_Text(CDataExchange* pDX, int, CString& member, const char* name) {
    COlePropertyPage* page = page_of(pDX);
    exchange(
        pDX,
        [&] {
            OleVariant v;
            std::string s;
            if (page->GetControl()->GetProperty(name, v) && COleControl::to_string(v, s))
                member = s.c_str();
        },
        [page, &member, name] {
            page->GetControl()->SetProperty(
                name, OleVariant(std::string(static_cast<const char*>(member))));
        });
}

void DDP_Text(CDataExchange* pDX, int, double& member, const char* name) {
    COlePropertyPage* page = page_of(pDX);
    exchange(
        pDX,
        [&] {
            OleVariant v;
            if (page->GetControl()->GetProperty(name, v)) COleControl::to_double(v, member);
        },
        [page, &member, name] { page->GetControl()->SetProperty(name, OleVariant(member)); });
}

void DDP_CBIndex(CDataExchange* pDX, int, int& member, const char* name) {
    COlePropertyPage* page = page_of(pDX);
    exchange(
        pDX,
        [&] {
            OleVariant v;
            // The index travels as a short in both directions.
            short s = 0;
            if (page->GetControl()->GetProperty(name, v) && COleControl::to_short(v, s)) member = s;
        },
        [page, &member, name] {
            page->GetControl()->SetProperty(name, OleVariant(static_cast<short>(member)));
        });
}

void DDP_PostProcessing(CDataExchange* pDX) {
    if (COlePropertyPage* page = page_of(pDX); page != nullptr && pDX->m_bSaveAndValidate)
        page->apply_writes();
}

}  // namespace platform::mfc
