#pragma once
// CArchive: the class library's byte stream of values and objects over a CFile, in the
// stored format formula files depend on. All values are little-endian. Reading checks every
// tag, index, class, schema and count against what was read and what remains, and reports a
// bad stream by throwing CArchiveException (never by reading past the file).
//
// Object records: null 0x0000; a new class 0xFFFF, schema, name length (16-bit each) and the
// name; a known class 0x8000 | index; an object already stored its index. Classes and objects
// share one index sequence from 1. Indices from 0x7FFF on take the big form: 0x7FFF and a
// 32-bit value (0x80000000 | index for a class).

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/mfc/cstring.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/file.h"
#include "platform/mfc/object.h"

namespace platform::mfc {

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Flushes a storing archive unless bNoFlushOnDelete; never throws.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsBufferEmpty() const { return m_pos == m_end; }
    CFile* GetFile() const { return m_pFile; }

    // Raw bytes. Read answers how many it got (fewer only at the end of the file).
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // Reads exactly nMax bytes or throws endOfFile.
    void EnsureRead(void* lpBuf, UINT nMax);

    void Flush();
    void Close();
    void Abort();

    void WriteObject(const CObject* pOb);
    // The object, created by its stored class name; pClassRefRequested (null: any) must be
    // a base of its class.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr,
                             UINT* pSchema = nullptr, DWORD* pObTag = nullptr);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // The schema read with the object being loaded, once; (UINT)-1 after.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    void WriteCount(DWORD_PTR dwCount);
    DWORD_PTR ReadCount();
    // Throws endOfFile unless nCount items of at least nMinBytes each can still be read.
    void check_count(ULONGLONG nCount, ULONGLONG nMinBytes);
    // Bytes that remain to be read: in the buffer and in the file.
    ULONGLONG remaining() const;

    // The name used in reports: the file's path.
    CString archive_name() const;

    CArchive& operator<<(BYTE v) { return put(v); }
    CArchive& operator<<(char v) { return put(v); }
    CArchive& operator<<(signed char v) { return put(v); }
    CArchive& operator<<(WORD v) { return put(v); }
    CArchive& operator<<(short v) { return put(v); }
    CArchive& operator<<(int v) { return put(v); }
    CArchive& operator<<(UINT v) { return put(v); }
    CArchive& operator<<(LONGLONG v) { return put(v); }
    CArchive& operator<<(ULONGLONG v) { return put(v); }
    CArchive& operator<<(float v) { return put(v); }
    CArchive& operator<<(double v) { return put(v); }
    CArchive& operator<<(const CObject* pOb) {
        WriteObject(pOb);
        return *this;
    }

    CArchive& operator>>(BYTE& v) { return get(v); }
    CArchive& operator>>(char& v) { return get(v); }
    CArchive& operator>>(signed char& v) { return get(v); }
    CArchive& operator>>(WORD& v) { return get(v); }
    CArchive& operator>>(short& v) { return get(v); }
    CArchive& operator>>(int& v) { return get(v); }
    CArchive& operator>>(UINT& v) { return get(v); }
    CArchive& operator>>(LONGLONG& v) { return get(v); }
    CArchive& operator>>(ULONGLONG& v) { return get(v); }
    CArchive& operator>>(float& v) { return get(v); }
    CArchive& operator>>(double& v) { return get(v); }
    CArchive& operator>>(CObject*& pOb) {
        pOb = ReadObject(nullptr);
        return *this;
    }
    CArchive& operator>>(const CObject*& pOb) {
        pOb = ReadObject(nullptr);
        return *this;
    }

    // The document being stored or loaded, for the code that asks; nothing here uses it.
    void* m_pDocument = nullptr;

    // Highest index the maps take, as the class library limited it.
    static constexpr DWORD kMaxMapCount = 0x3FFFFFFE;

private:
    template <typename T>
    CArchive& put(T v) {
        Write(&v, sizeof v);
        return *this;
    }
    template <typename T>
    CArchive& get(T& v) {
        // Values are read one by one; most lie whole in the buffer.
        if (IsLoading() && m_end - m_pos >= sizeof v) {
            std::memcpy(&v, m_buf.data() + m_pos, sizeof v);
            m_pos += sizeof v;
            return *this;
        }
        EnsureRead(&v, sizeof v);
        return *this;
    }

    [[noreturn]] void fail(int cause) const;
    void require_loading() const;
    void require_storing() const;
    void fill();
    void write_tag(DWORD index, bool is_class);
    void add_load_entry(const CRuntimeClass* cls, CObject* obj);
    void next_store_index();

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buf;
    std::size_t m_pos = 0;  // next byte to read; bytes stored so far
    std::size_t m_end = 0;  // bytes read into the buffer
    bool m_closed = false;
    UINT m_nObjectSchema = static_cast<UINT>(-1);

    // Storing: what has an index. Loading: what each index names (index 0 is null).
    std::unordered_map<const void*, DWORD> m_storeMap;
    DWORD m_nStoreCount = 1;
    struct LoadEntry {
        const CRuntimeClass* cls = nullptr;  // a class entry
        CObject* obj = nullptr;              // an object entry
        UINT schema = 0;
    };
    std::vector<LoadEntry> m_loadArray;
};

CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);

// Geometry values as their fields, 32-bit each.
CArchive& operator<<(CArchive& ar, const POINT& v);
CArchive& operator>>(CArchive& ar, POINT& v);
CArchive& operator<<(CArchive& ar, const SIZE& v);
CArchive& operator>>(CArchive& ar, SIZE& v);
CArchive& operator<<(CArchive& ar, const RECT& v);
CArchive& operator>>(CArchive& ar, RECT& v);

}  // namespace platform::mfc
