#pragma once
// The page object list: one CLink per text run or object of a page. hypertext and Quillon32
// compile against this one definition and read and write the fields directly.

class CMultiPicture;
class CFormula;

#include <cstddef>
#include <string>

#include "hypertext/hypertext_api.h"

struct LINKVALUE {
    int nType = 0;  // 0 number, 1 text, 2 absent
    int nValue = 0;
    std::string strText;
};

struct HYPERTEXT_API CLink {
    CLink();
    ~CLink();
    CLink(const CLink&) = delete;
    CLink& operator=(const CLink&) = delete;
    // Records come from a pool: a page makes thousands of them (see record_pool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    int m_nKind = 0;
    LINKVALUE m_Font[5];      // face, size, italic, bold, underline
    LINKVALUE m_Color[3];     // red, green, blue
    LINKVALUE m_FootNote;     // 0 superscript, 1 subscript, 2 normal
    LINKVALUE m_HotLink[18];  // [0] action code (100 none), [1..16] its arguments
    LINKVALUE m_Param[20];
    CMultiPicture* m_pPicture = nullptr;  // owned
    CFormula* m_pFormula = nullptr;       // owned
    CLink* m_pNext = nullptr;
};

// The element kinds.
enum : int {
    kLinkText = 0,
    kLinkImage = 1,
    kLinkFormula = 2,
    kLinkEdit = 3,
    kLinkCheck = 4,
    kLinkChoice = 5,
    kLinkPageTotalScore = 6,
    kLinkPageScore = 7,
    kLinkTotalScore = 8,
    kLinkMultiColumn = 13,
    kLinkStartColumn = 14,
    kLinkEndColumn = 15,
    kLinkColumnGroup = 16,
};

constexpr int kNoHotLink = 100;

// Singly linked list with a sentinel head; the current element is the link after m_pCurr.
class HYPERTEXT_API CMyList {
public:
    CMyList();
    ~CMyList();
    // Lists own their links; a copy would delete them twice.
    CMyList(const CMyList&) = delete;
    CMyList& operator=(const CMyList&) = delete;

    void First();
    void Next();
    void Prev();
    CLink* GetCurr() const;
    int IsInList() const;
    int IsEmpty() const;
    void Append(CLink* pLink);
    void Insert(CLink* pLink);
    CLink* Remove();

    CLink* m_pHead;
    CLink* m_pTail;
    CLink* m_pCurr;
};

namespace hypertext {

// The picture and formula objects belong to libraries that hypertext cannot see yet; they
// install these so an element can delete its objects and the HTML writer can size a picture.
struct ElementObjectHooks {
    void (*delete_picture)(CMultiPicture*) = nullptr;
    void (*delete_formula)(CFormula*) = nullptr;
    // False when the picture is not loaded.
    bool (*picture_size)(const CMultiPicture*, int* width, int* height) = nullptr;
};

HYPERTEXT_API ElementObjectHooks& element_object_hooks();

}  // namespace hypertext
