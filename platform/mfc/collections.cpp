/*
 * Gives the collection classes their runtime class data, and moves the object array and the object
 * list to and from an archive as a count followed by the elements in order.
 */
#include "platform/mfc/collections.h"

namespace platform::mfc {

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_SERIAL(CUIntArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)

void CObArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
        for (CObject* ob : m_data) ar << ob;
        return;
    }
    const DWORD_PTR n = ar.ReadCount();
    // A record takes at least its two-byte tag.
    ar.check_count(n, 2);
    // Loading replaces what the array held, once the count has been checked.
    RemoveAll();
    for (DWORD_PTR i = 0; i < n; ++i) {
        CObject* ob = nullptr;
        ar >> ob;
        Add(ob);
    }
}

void CObList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
        for (POSITION p = GetHeadPosition(); p;) ar << GetNext(p);
        return;
    }
    const DWORD_PTR n = ar.ReadCount();
    ar.check_count(n, 2);
    // AddTail keeps the stored head-to-tail order. Elements already in the list stay in front of
    // the loaded ones.
    for (DWORD_PTR i = 0; i < n; ++i) {
        CObject* ob = nullptr;
        ar >> ob;
        AddTail(ob);
    }
}

}  // namespace platform::mfc
