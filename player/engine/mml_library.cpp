#include "player/engine/mml_library.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/byte_reader.h"
#include "platform/base/letter_case.h"
#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/fs/path_names.h"
#include "platform/fs/replacing_file.h"
#include "platform/text/gbk.h"

namespace player {

namespace {

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string ProgramFolder() {
    const platform::base::ProgramPath self = platform::base::program_path();
    if (!self.ok) return {};
    return platform::fs::GetFolder(platform::text::utf8_to_gbk(self.path));
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenRead(const std::string& gbk) {
    return File(std::fopen(platform::fs::resolve_windows_path(gbk).c_str(), "rb"));
}

}  // namespace

void SetField(char* field, std::size_t size, std::string_view s) {
    std::memset(field, 0, size);
    std::size_t end = 0;
    while (end < s.size()) {
        const std::size_t next = platform::text::gbk_next(s, end);
        if (next > size - 1) break;
        end = next;
    }
    std::memcpy(field, s.data(), end);
}

std::string_view FieldText(const char* field, std::size_t size) {
    return std::string_view(field, strnlen(field, size));
}

void CMMLLibrary::SetFolder(std::string folder_gbk) {
    m_strFolder = std::move(folder_gbk);
    if (!m_strFolder.empty() && m_strFolder.back() != '\\' && m_strFolder.back() != '/') {
        m_strFolder += '\\';
    }
    m_bFolderSet = true;
}

const std::string& CMMLLibrary::IndexPath() {
    if (!m_bFolderSet) SetFolder(ProgramFolder());
    m_strIndexPath = m_strFolder + "MML.idx";
    return m_strIndexPath;
}

const std::string& CMMLLibrary::DataPath() {
    if (!m_bFolderSet) SetFolder(ProgramFolder());
    m_strDataPath = m_strFolder + "MML.dat";
    return m_strDataPath;
}

int CMMLLibrary::ReadIndex() {
    DataPath();
    // The largest index: 65,535 records; a longer file is read no further.
    const std::size_t limit = kHeaderSize + 2 + kRecordSize * 65535;
    const platform::base::FileBytes file =
        platform::base::read_file_start(platform::fs::resolve_windows_path(IndexPath()), limit);
    if (!file.ok()) return 0;
    return ParseIndex(file.text());
}

int CMMLLibrary::ParseIndex(std::string_view bytes) {
    platform::base::ByteReader in(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    MMLIndexHeader header;
    in.bytes(header.title, kTitleSize);
    header.title[kTitleSize - 1] = '\0';
    header.width = in.i32();
    header.height = in.i32();
    header.style = in.i32();
    const std::size_t count = in.u16();
    if (!in.ok() || in.remaining() / kRecordSize < count) return 0;

    std::vector<MMLIndexRecord> records(count);
    for (MMLIndexRecord& r : records) {
        in.bytes(r.source, kSourceSize);
        r.source[kSourceSize - 1] = '\0';
        in.bytes(r.name, kNameSize);
        r.name[kNameSize - 1] = '\0';
        r.offset = in.u32();
        r.length = in.u32();
    }
    m_header = header;
    m_records = std::move(records);
    return 1;
}

bool CMMLLibrary::Find(std::string_view name, int& index) const {
    const int count = GetCount();
    const auto cmp = [&](int i) {
        return platform::base::compare_no_case(name, FieldText(m_records[i].name, kNameSize));
    };
    // Where the binary search misses, an index sorted by another rule may still hold it.
    const auto scan = [&](int miss) {
        for (int i = 0; i < count; ++i) {
            if (cmp(i) == 0) {
                index = i;
                return true;
            }
        }
        index = miss;
        return false;
    };
    if (count == 0) {
        index = 0;
        return false;
    }
    if (count == 1) {
        const int c = cmp(0);
        index = c > 0 ? 1 : 0;
        return c == 0;
    }
    int lo = 0, hi = count - 1;
    while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        const int c = cmp(mid);
        if (c == 0) {
            index = mid;
            return true;
        }
        (c < 0 ? hi : lo) = mid;
    }
    const int clo = cmp(lo);
    if (clo <= 0) {
        index = lo;
        return clo == 0 || scan(lo);
    }
    const int chi = cmp(hi);
    if (chi == 0) {
        index = hi;
        return true;
    }
    return scan(chi < 0 ? hi : hi + 1);
}

int CMMLLibrary::LoadPage(std::string_view name, std::string& text) {
    int index;
    if (!Find(name, index)) return 0;
    File f = OpenRead(DataPath());
    if (!f) return 0;
    const MMLIndexRecord& r = m_records[index];
    const std::size_t length = r.length < kPageReadLimit ? r.length : kPageReadLimit;
    std::string body(length, '\0');
    if (std::fseek(f.get(), static_cast<long>(r.offset), SEEK_SET) != 0) return 0;
    if (std::fread(body.data(), 1, length, f.get()) != length) return 0;
    text = std::move(body);
    return 1;
}

const MMLIndexRecord* CMMLLibrary::GetRecord(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_records[index];
}

int CMMLLibrary::WriteLibrary(const CCourseInfo& info, std::string* message) {
    const auto refuse = [&](const std::string& what) {
        if (message) *message += "无法写入页面库：" + what + "\r\n";
        return 0;
    };
    if (m_records.size() > 65535) return refuse("页面超过 65535 个");
    platform::fs::ReplacingFile idx(platform::fs::resolve_windows_path(IndexPath()));
    platform::fs::ReplacingFile dat(platform::fs::resolve_windows_path(DataPath()));
    if (!idx.IsOpen() || !dat.IsOpen()) return refuse(m_strIndexPath);

    std::string out;
    char title[kTitleSize];
    SetField(title, kTitleSize, info.m_strTitle);
    out.append(title, kTitleSize);
    PutU32(out, static_cast<uint32_t>(info.m_nWidth));
    PutU32(out, static_cast<uint32_t>(info.m_nHeight));
    PutU32(out, static_cast<uint32_t>(info.m_nBorder));
    out += static_cast<char>(m_records.size() & 0xFF);
    out += static_cast<char>(m_records.size() >> 8);

    std::vector<char> block(512000);
    uint64_t offset = 0;
    for (const MMLIndexRecord& r : m_records) {
        if (offset + r.length > 0xFFFFFFFFu) return refuse("页面库超过 4 GB");
        out.append(r.source, kSourceSize);
        out.append(r.name, kNameSize);
        PutU32(out, static_cast<uint32_t>(offset));
        PutU32(out, r.length);
        // The whole body or no library: a short body would shift every later page.
        const std::string source(FieldText(r.source, kSourceSize));
        if (const auto kept = m_sourceTexts.find(source); kept != m_sourceTexts.end()) {
            const std::string& text = kept->second;
            if (r.offset > text.size() || r.length > text.size() - r.offset) return refuse(source);
            if (!dat.Write(text.data() + r.offset, r.length)) return refuse(m_strDataPath);
            offset += r.length;
            continue;
        }
        File src = OpenRead(source);
        if (!src || std::fseek(src.get(), static_cast<long>(r.offset), SEEK_SET) != 0) {
            return refuse(source);
        }
        for (uint32_t left = r.length; left > 0;) {
            const std::size_t want = left < block.size() ? left : block.size();
            if (std::fread(block.data(), 1, want, src.get()) != want) return refuse(source);
            if (!dat.Write(block.data(), want)) return refuse(m_strDataPath);
            left -= static_cast<uint32_t>(want);
        }
        offset += r.length;
    }
    if (!idx.Write(out.data(), out.size())) return refuse(m_strIndexPath);
    if (!dat.Commit() || !idx.Commit()) return refuse(m_strIndexPath);
    return 1;
}

CMMLLibrary& GetLibrary() {
    static CMMLLibrary theLibrary;
    return theLibrary;
}

}  // namespace player
