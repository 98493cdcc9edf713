#pragma once
// CArray: elements by value in one block. Indices past the end are a caller's fault that the
// class library asserted on; here they are safe: GetAt answers a default element, SetAt and
// RemoveAt ignore them, ElementAt gives a scratch element that no array holds.

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/mfc/archive.h"
#include "platform/mfc/object.h"

namespace platform::mfc {

// How CArray stores its elements: plain values as their bytes, others (strings) one by one
// with the archive's operators.
template <typename TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
    if (nCount <= 0) return;
    if constexpr (std::is_trivially_copyable_v<TYPE>) {
        const std::size_t bytes = sizeof(TYPE) * static_cast<std::size_t>(nCount);
        if (ar.IsStoring()) {
            ar.Write(pElements, static_cast<UINT>(bytes));
        } else {
            ar.EnsureRead(pElements, static_cast<UINT>(bytes));
        }
    } else {
        for (INT_PTR i = 0; i < nCount; ++i) {
            if (ar.IsStoring()) {
                ar << pElements[i];
            } else {
                ar >> pElements[i];
            }
        }
    }
}

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    ~CArray() override = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    // New elements are value-initialised; nGrowBy -1 keeps the current step.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
        if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
        m_data.resize(nNewSize > 0 ? static_cast<std::size_t>(nNewSize) : 0);
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    TYPE GetAt(INT_PTR nIndex) const { return valid(nIndex) ? m_data[at(nIndex)] : TYPE(); }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) {
        if (valid(nIndex)) m_data[at(nIndex)] = newElement;
    }
    TYPE& ElementAt(INT_PTR nIndex) { return valid(nIndex) ? m_data[at(nIndex)] : scratch(); }
    const TYPE& ElementAt(INT_PTR nIndex) const {
        return valid(nIndex) ? m_data[at(nIndex)] : scratch();
    }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE& operator[](INT_PTR nIndex) const { return ElementAt(nIndex); }
    TYPE* GetData() { return m_data.data(); }
    const TYPE* GetData() const { return m_data.data(); }

    // Grows the array to hold the index; a negative index is ignored.
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
        if (nIndex < 0) return;
        if (nIndex >= GetSize()) SetSize(nIndex + 1);
        m_data[at(nIndex)] = newElement;
    }
    INT_PTR Add(ARG_TYPE newElement) {
        m_data.push_back(newElement);
        return GetSize() - 1;
    }
    INT_PTR Append(const CArray& src) {
        const INT_PTR old = GetSize();
        if (&src == this) {
            const std::vector<TYPE> copy = src.m_data;
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        }
        return old;
    }
    void Copy(const CArray& src) {
        if (&src != this) m_data = src.m_data;
    }
    // At or past the end the array grows to take the elements there.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
        if (nIndex < 0 || nCount <= 0) return;
        const TYPE value = newElement;  // may be an element of this array
        if (nIndex >= GetSize()) SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, static_cast<std::size_t>(nCount), value);
    }
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
        if (!pNewArray || nStartIndex < 0) return;
        const std::vector<TYPE> copy = pNewArray->m_data;
        if (nStartIndex >= GetSize()) SetSize(nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    // Removes what of the range lies inside the array.
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
        if (!valid(nIndex) || nCount <= 0) return;
        const INT_PTR n = std::min(nCount, GetSize() - nIndex);
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + n);
    }

    // The count, then the elements as SerializeElements stores them.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
        } else {
            const DWORD_PTR n = ar.ReadCount();
            // Every stored element takes at least a byte, a plain one its size.
            ar.check_count(n, std::is_trivially_copyable_v<TYPE> ? sizeof(TYPE) : 1);
            SetSize(static_cast<INT_PTR>(n));
        }
        SerializeElements<TYPE>(ar, m_data.data(), GetSize());
    }

protected:
    bool valid(INT_PTR i) const { return i >= 0 && i < GetSize(); }
    static std::size_t at(INT_PTR i) { return static_cast<std::size_t>(i); }
    static TYPE& scratch() {
        static thread_local TYPE s;
        s = TYPE();
        return s;
    }

    std::vector<TYPE> m_data;
    INT_PTR m_nGrowBy = 0;
};

}  // namespace platform::mfc
