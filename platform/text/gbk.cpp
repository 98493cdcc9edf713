#include "platform/text/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform::text {
namespace {

// One open conversion per direction and thread; iconv descriptors are not thread-safe.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between CP936 and Unicode");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in to out; on a sequence that cannot be converted calls on_bad(in, left),
    // which returns how many input bytes to skip and appends its replacement to out.
    template <typename OnBad>
    void run(const char* in, std::size_t left, std::string& out, OnBad on_bad) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buf[1024];
        while (left > 0) {
            char* in_ptr = const_cast<char*>(in);
            char* out_ptr = buf;
            std::size_t out_left = sizeof buf;
            std::size_t rc = iconv(cd_, &in_ptr, &left, &out_ptr, &out_left);
            int err = errno;
            out.append(buf, out_ptr - buf);
            in = in_ptr;
            if (rc != static_cast<std::size_t>(-1)) break;
            if (err == E2BIG) continue;
            // EILSEQ or EINVAL (truncated at the end): replace and skip.
            std::size_t skip = on_bad(in, left, out);
            if (skip > left) skip = left;
            in += skip;
            left -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
    }

private:
    iconv_t cd_;
};

Converter& to_utf16() {
    thread_local Converter c("UTF-16LE", "CP936");
    return c;
}
Converter& to_utf8() {
    thread_local Converter c("UTF-8", "CP936");
    return c;
}
Converter& from_utf16() {
    thread_local Converter c("CP936", "UTF-16LE");
    return c;
}
Converter& from_utf8() {
    thread_local Converter c("CP936", "UTF-8");
    return c;
}

std::size_t bad_gbk_len(const char* in, std::size_t left) {
    // A lead byte with a trail byte that does not form a character: drop only the lead,
    // so an ASCII trail byte survives.
    (void)in;
    return left > 0 ? 1 : 0;
}

std::size_t utf8_seq_len(const char* in, std::size_t left) {
    auto b = static_cast<unsigned char>(in[0]);
    std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return n > left ? left : n;
}

// Bytes of the well-formed UTF-8 sequence at in, 0 when it is none.
std::size_t utf8_valid_len(const char* in, std::size_t left) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(in[i]); };
    const auto cont = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return i < left && at(i) >= lo && at(i) <= hi;
    };
    if (left == 0) return 0;
    const unsigned b = at(0);
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const bool second = b == 0xE0 ? cont(1, 0xA0) : b == 0xED ? cont(1, 0x80, 0x9F) : cont(1);
        return second && cont(2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const bool second = b == 0xF0 ? cont(1, 0x90) : b == 0xF4 ? cont(1, 0x80, 0x8F) : cont(1);
        return second && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

// Stops at the first sequence the converter refuses and tells why.
template <typename Classify>
ExactText run_exact(Converter& c, std::string_view in, Classify classify) {
    ExactText result;
    c.run(in.data(), in.size(), result.text, [&](const char* at, std::size_t left, std::string&) {
        if (result.fault == ExactText::kNone) {
            result.offset = static_cast<std::size_t>(at - in.data());
            result.fault = classify(at, left);
        }
        return left;
    });
    if (!result.ok()) result.text.clear();
    return result;
}

}  // namespace

std::u16string gbk_to_utf16(std::string_view gbk) {
    std::string bytes;
    bytes.reserve(gbk.size() * 2);
    to_utf16().run(gbk.data(), gbk.size(), bytes,
                   [](const char* in, std::size_t left, std::string& out) {
                       out.append("\xFD\xFF", 2);  // U+FFFD, little-endian
                       return bad_gbk_len(in, left);
                   });
    std::u16string result(bytes.size() / 2, u'\0');
    std::memcpy(result.data(), bytes.data(), result.size() * 2);
    return result;
}

std::string gbk_to_utf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    to_utf8().run(gbk.data(), gbk.size(), out,
                  [](const char* in, std::size_t left, std::string& o) {
                      o.append("\xEF\xBF\xBD");
                      return bad_gbk_len(in, left);
                  });
    return out;
}

std::string utf16_to_gbk(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 2);
    from_utf16().run(reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2, out,
                     [](const char* in, std::size_t left, std::string& o) {
                         o.push_back('?');
                         char16_t unit;
                         std::memcpy(&unit, in, sizeof unit);
                         bool pair = unit >= 0xD800 && unit < 0xDC00 && left >= 4;
                         return static_cast<std::size_t>(pair ? 4 : 2);
                     });
    return out;
}

std::string utf8_to_gbk(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    from_utf8().run(utf8.data(), utf8.size(), out,
                    [](const char* in, std::size_t left, std::string& o) {
                        o.push_back('?');
                        return utf8_seq_len(in, left);
                    });
    return out;
}

ExactText utf8_to_gbk_exact(std::string_view utf8) {
    return run_exact(from_utf8(), utf8, [](const char* at, std::size_t left) {
        return utf8_valid_len(at, left) != 0 ? ExactText::kUnencodable : ExactText::kInvalid;
    });
}

ExactText gbk_to_utf8_exact(std::string_view gbk) {
    return run_exact(to_utf8(), gbk, [](const char*, std::size_t) { return ExactText::kInvalid; });
}

}  // namespace platform::text
