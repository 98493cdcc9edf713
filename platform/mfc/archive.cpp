/*
 * Moves values and object graphs between memory and a CFile through one buffer, in the direction
 * the mode's load bit gives. Storing fills the buffer in Write and hands it to the file in Flush;
 * loading drains it in Read and refills it with fill. Object records sit on top: WriteObject calls
 * WriteClass and then the object's Serialize, and ReadObject mirrors that order. Both sides number
 * classes and objects as they first appear, so the two sequences must advance in step. A storing
 * archive needs Close or its destructor to get its last bytes out.
 */
#include "platform/mfc/archive.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform::mfc {

namespace {

constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
// Small indices end at 0x7FFE, so the largest 16-bit class tag is 0xFFFE and can't be mistaken for
// kNewClassTag.
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr int kMinBufSize = 128;
constexpr WORD kMaxClassName = 255;

}  // namespace

// The lower bound on the buffer also keeps Write moving: with an empty buffer its loop would copy
// nothing and never end. The placeholder at index 0 makes the first class read take index 1,
// matching m_nStoreCount, which starts at 1.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*) : m_pFile(pFile), m_nMode(nMode) {
    m_buf.resize(static_cast<std::size_t>(std::max(nBufSize, kMinBufSize)));
    if (IsLoading()) m_loadArray.emplace_back();  // index 0: the null object
}

CArchive::~CArchive() {
    if (m_closed || !m_pFile) return;
    if (IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        // An exception leaving a destructor would end the program, so a failed last write is
        // dropped here. Call Close first where the failure must be noticed.
        try {
            Flush();
        } catch (CException* e) {
            e->Delete();
        }
    }
}

CString CArchive::archive_name() const { return m_pFile ? m_pFile->GetFilePath() : CString(); }

void CArchive::fail(int cause) const { AfxThrowArchiveException(cause, archive_name()); }

void CArchive::require_loading() const {
    if (!IsLoading()) fail(CArchiveException::writeOnly);
}

void CArchive::require_storing() const {
    if (!IsStoring()) fail(CArchiveException::readOnly);
}

void CArchive::fill() {
    m_pos = 0;
    m_end = m_pFile ? m_pFile->Read(m_buf.data(), static_cast<UINT>(m_buf.size())) : 0;
}

// Drains the buffer first, then refills it or bypasses it. With a 4096-byte buffer holding 100
// bytes, a request for 5000 copies the 100 and reads the other 4900 directly.
UINT CArchive::Read(void* lpBuf, UINT nMax) {
    require_loading();
    auto* out = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax) {
        if (m_pos == m_end) {
            // Large reads go straight to the file.
            if (nMax - done >= m_buf.size()) {
                const UINT n = m_pFile ? m_pFile->Read(out + done, nMax - done) : 0;
                done += n;
                break;
            }
            fill();
            if (m_end == 0) break;
        }
        const std::size_t n = std::min<std::size_t>(nMax - done, m_end - m_pos);
        std::memcpy(out + done, m_buf.data() + m_pos, n);
        m_pos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::EnsureRead(void* lpBuf, UINT nMax) {
    if (Read(lpBuf, nMax) != nMax) fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    require_storing();
    const auto* in = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0) {
        // The buffer is emptied when more bytes arrive, not when it becomes full, so a full buffer
        // may wait here for the next Write, Flush or Close.
        if (m_pos == m_buf.size()) Flush();
        const std::size_t n = std::min<std::size_t>(nMax, m_buf.size() - m_pos);
        std::memcpy(m_buf.data() + m_pos, in, n);
        m_pos += n;
        in += n;
        nMax -= static_cast<UINT>(n);
    }
}

void CArchive::Flush() {
    if (IsStoring()) {
        if (m_pos > 0 && m_pFile) m_pFile->Write(m_buf.data(), static_cast<UINT>(m_pos));
        m_pos = 0;
    } else if (m_pos != m_end && m_pFile) {
        // What was read ahead goes back, so the file stands after the last byte taken.
        m_pFile->Seek(-static_cast<LONGLONG>(m_end - m_pos), CFile::current);
        m_pos = m_end = 0;
    }
}

void CArchive::Close() {
    if (m_closed) return;
    Flush();
    m_closed = true;
}

// Drops what is buffered without touching the file; the closed mark keeps the destructor from
// flushing later.
void CArchive::Abort() {
    m_pos = m_end = 0;
    m_closed = true;
}

// With a file of 10000 bytes read up to 4096 and 96 of those taken, 5904 remain in the file and
// 4000 in the buffer, 9904 together.
ULONGLONG CArchive::remaining() const {
    ULONGLONG in_file = 0;
    if (m_pFile) {
        const ULONGLONG length = m_pFile->GetLength();
        const ULONGLONG position = m_pFile->GetPosition();
        in_file = length > position ? length - position : 0;
    }
    return in_file + (m_end - m_pos);
}

void CArchive::check_count(ULONGLONG nCount, ULONGLONG nMinBytes) {
    if (nMinBytes == 0) nMinBytes = 1;
    // Dividing avoids the overflow that nCount * nMinBytes could have with a hostile count. With
    // 100 bytes left and 8 per item, 12 items pass and 13 fail.
    if (nCount > remaining() / nMinBytes) fail(CArchiveException::endOfFile);
}

void CArchive::WriteCount(DWORD_PTR dwCount) {
    // 65534 takes two bytes; 65535 equals the escape value itself and so takes the long form, six
    // bytes.
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(dwCount);
    }
}

DWORD_PTR CArchive::ReadCount() {
    WORD w = 0;
    *this >> w;
    if (w != 0xFFFF) return w;
    DWORD d = 0;
    *this >> d;
    return d;
}

void CArchive::next_store_index() {
    if (m_nStoreCount > kMaxMapCount) fail(CArchiveException::badIndex);
    ++m_nStoreCount;
}

void CArchive::write_tag(DWORD index, bool is_class) {
    if (index < kBigObjectTag) {
        *this << static_cast<WORD>(is_class ? (kClassTag | index) : index);
    } else {
        *this << kBigObjectTag << static_cast<DWORD>(is_class ? (kBigClassTag | index) : index);
    }
}

// A class met before is written as its index alone. A new one is written with its name and takes
// the next index, before the object that caused it gets its own.
void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
    require_storing();
    if (!pClassRef || pClassRef->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
    const auto it = m_storeMap.find(pClassRef);
    if (it != m_storeMap.end()) {
        write_tag(it->second, true);
        return;
    }
    const std::size_t len = std::strlen(pClassRef->m_lpszClassName);
    *this << kNewClassTag << static_cast<WORD>(pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA)
          << static_cast<WORD>(len);
    Write(pClassRef->m_lpszClassName, static_cast<UINT>(len));
    m_storeMap.emplace(pClassRef, m_nStoreCount);
    next_store_index();
}

// The first object of a new class uses two indices, say 1 for the class and 2 for the object; a
// second object of that class is written with tag 0x8001 and becomes 3. Objects are known by
// address, so they must stay alive until storing ends, or a new object at a reused address would
// be written as the old one.
void CArchive::WriteObject(const CObject* pOb) {
    require_storing();
    if (!pOb) {
        *this << kNullTag;
        return;
    }
    const auto it = m_storeMap.find(pOb);
    if (it != m_storeMap.end()) {
        write_tag(it->second, false);
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Listed before Serialize runs, so a cycle leading back to this object writes its index
    // instead of recursing forever.
    m_storeMap.emplace(pOb, m_nStoreCount);
    next_store_index();
    const_cast<CObject*>(pOb)->Serialize(*this);
}

void CArchive::add_load_entry(const CRuntimeClass* cls, CObject* obj) {
    if (m_loadArray.size() > kMaxMapCount) fail(CArchiveException::badIndex);
    m_loadArray.push_back({cls, obj, 0});
}

// Reads one tag and answers the class it names, or null with the tag in *pObTag when it names an
// object or null. Without pObTag such a tag is an error.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                   DWORD* pObTag) {
    require_loading();
    WORD tag = 0;
    *this >> tag;
    DWORD obTag = 0;
    if (tag == kBigObjectTag) {
        *this >> obTag;
    } else {
        // Widens a short tag to the big form, so one test below serves both: 0x8003 becomes
        // 0x80000003.
        obTag = (tag & kClassTag) ? (kBigClassTag | (tag & 0x7FFF)) : tag;
    }

    const CRuntimeClass* cls = nullptr;
    UINT schema = 0;
    // Tested before the class bit, because 0xFFFF has that bit set too.
    if (tag == kNewClassTag) {
        WORD stored_schema = 0;
        WORD len = 0;
        *this >> stored_schema >> len;
        if (len == 0 || len > kMaxClassName) fail(CArchiveException::badClass);
        char name[kMaxClassName + 1];
        EnsureRead(name, len);
        name[len] = '\0';
        cls = CRuntimeClass::FromName(name);
        if (!cls) fail(CArchiveException::badClass);
        // A class without VERSIONABLE_SCHEMA accepts just its own schema; a versionable one gets
        // the stored number and must sort out the differences in Serialize.
        if (!(cls->m_wSchema & VERSIONABLE_SCHEMA) && cls->m_wSchema != stored_schema) {
            fail(CArchiveException::badSchema);
        }
        schema = stored_schema;
        add_load_entry(cls, nullptr);
        m_loadArray.back().schema = schema;
    } else if (obTag & kBigClassTag) {
        const DWORD index = obTag & ~kBigClassTag;
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].cls) {
            fail(CArchiveException::badIndex);
        }
        cls = m_loadArray[index].cls;
        schema = m_loadArray[index].schema;
    } else {
        // An object's tag: the caller reads the object.
        if (!pObTag) fail(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    if (pClassRefRequested && !cls->IsDerivedFrom(pClassRefRequested)) {
        fail(CArchiveException::badClass);
    }
    if (pSchema) {
        *pSchema = schema;
    } else {
        m_nObjectSchema = schema;
    }
    if (pObTag) *pObTag = obTag;
    return const_cast<CRuntimeClass*>(cls);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
    UINT schema = 0;
    DWORD obTag = 0;
    const CRuntimeClass* cls = ReadClass(pClassRefRequested, &schema, &obTag);
    if (!cls) {
        if (obTag == 0) return nullptr;
        // An index that names a class entry has no object and is refused as well.
        if (obTag >= m_loadArray.size() || !m_loadArray[obTag].obj) {
            fail(CArchiveException::badIndex);
        }
        CObject* ob = m_loadArray[obTag].obj;
        if (pClassRefRequested && !ob->IsKindOf(pClassRefRequested)) {
            fail(CArchiveException::badClass);
        }
        // The same pointer as the first time: several fields may share one object, so the owner
        // must not delete it once per reference.
        return ob;
    }

    std::unique_ptr<CObject> ob(cls->CreateObject());
    if (!ob) fail(CArchiveException::badClass);
    // Listed before its fields are read, so that they may refer back to it.
    add_load_entry(nullptr, ob.get());
    const std::size_t entry = m_loadArray.size() - 1;
    // Objects nested in this one bring their own schema; the outer value is put back afterwards.
    const UINT saved_schema = m_nObjectSchema;
    m_nObjectSchema = schema;
    try {
        ob->Serialize(*this);
    } catch (...) {
        // The half-read object is nobody's yet; it goes, and no later record may name it.
        m_loadArray[entry].obj = nullptr;
        m_nObjectSchema = saved_schema;
        throw;
    }
    m_nObjectSchema = saved_schema;
    return ob.release();
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
    if (IsStoring()) {
        WriteClass(pClassRef);
    } else {
        ReadClass(pClassRef);
    }
}

UINT CArchive::GetObjectSchema() {
    const UINT schema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}

CArchive& operator<<(CArchive& ar, const CString& s) {
    const std::size_t len = s.str().size();
    // Lengths to 254 take one byte and lengths from 255 to 65533 a WORD after 0xFF. 65534 already
    // takes the DWORD form, since 0xFFFE after 0xFF marks wide characters to the reader.
    if (len < 0xFF) {
        ar << static_cast<BYTE>(len);
    } else if (len < 0xFFFE) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(len);
    } else {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(len);
    }
    ar.Write(s.str().data(), static_cast<UINT>(len));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s) {
    BYTE b = 0;
    ar >> b;
    DWORD len = b;
    if (b == 0xFF) {
        WORD w = 0;
        ar >> w;
        len = w;
        if (w == 0xFFFE) {
            // The wide-character form; the system never writes one.
            AfxThrowArchiveException(CArchiveException::generic, ar.archive_name());
        }
        if (w == 0xFFFF) {
            DWORD d = 0;
            ar >> d;
            len = d;
        }
    }
    // Checked before the string is allocated, so a corrupt length can't ask for gigabytes.
    ar.check_count(len, 1);
    std::string text(len, '\0');
    ar.EnsureRead(text.data(), len);
    s = CString(std::move(text));
    return ar;
}

CArchive& operator<<(CArchive& ar, const POINT& v) { return ar << v.x << v.y; }
CArchive& operator>>(CArchive& ar, POINT& v) { return ar >> v.x >> v.y; }
CArchive& operator<<(CArchive& ar, const SIZE& v) { return ar << v.cx << v.cy; }
CArchive& operator>>(CArchive& ar, SIZE& v) { return ar >> v.cx >> v.cy; }
CArchive& operator<<(CArchive& ar, const RECT& v) {
    return ar << v.left << v.top << v.right << v.bottom;
}
CArchive& operator>>(CArchive& ar, RECT& v) { return ar >> v.left >> v.top >> v.right >> v.bottom; }

}  // namespace platform::mfc
