// A bounds-checked cursor over bytes from outside, little-endian unless a read says otherwise.
//
// Every read either takes its bytes from within the data or fails; a failure is sticky, so a
// run of reads can be checked once at its end. A failed read yields zero and moves nothing.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "platform/base/byte_order.h"

namespace platform::base {

static_assert(std::endian::native == std::endian::little, "the stored layouts are little-endian");

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    bool ok() const { return ok_; }
    std::size_t pos() const { return pos_; }
    std::size_t size() const { return data_.size(); }
    std::size_t remaining() const { return data_.size() - pos_; }
    // True when n more bytes are there; does not fail the reader.
    bool has(std::size_t n) const { return ok_ && n <= remaining(); }

    // Marks the reader failed, for a value that is there but not allowed.
    void fail() { ok_ = false; }

    std::uint8_t u8() { return value<std::uint8_t>(); }
    std::uint16_t u16() { return value<std::uint16_t>(); }
    std::int16_t i16() { return value<std::int16_t>(); }
    std::uint32_t u32() { return value<std::uint32_t>(); }
    std::int32_t i32() { return value<std::int32_t>(); }
    double f64() { return value<double>(); }

    // Big-endian, as fonts store their numbers.
    std::uint16_t u16_be() {
        std::uint8_t b[2]{};
        bytes(b, sizeof b);
        return load_be16(b);
    }
    std::int16_t i16_be() { return static_cast<std::int16_t>(u16_be()); }
    std::uint32_t u32_be() {
        std::uint8_t b[4]{};
        bytes(b, sizeof b);
        return load_be32(b);
    }

    // Copies n bytes into dst.
    bool bytes(void* dst, std::size_t n) {
        if (!take(n)) {
            return false;
        }
        if (n != 0) {
            std::memcpy(dst, data_.data() + pos_ - n, n);
        }
        return true;
    }

    // The next n bytes as a view into the data.
    std::span<const std::uint8_t> view(std::size_t n) {
        if (!take(n)) {
            return {};
        }
        return data_.subspan(pos_ - n, n);
    }

    // The next n bytes as a reader of their own; a failed, empty reader when they are not
    // there. A sub-reader that fails leaves this one as it is.
    ByteReader sub(std::size_t n) {
        if (!has(n)) {
            ok_ = false;
            return failed();
        }
        return ByteReader(view(n));
    }

    bool skip(std::size_t n) { return take(n); }

    // Moves to an absolute position within the data (its end included).
    bool seek(std::size_t pos) {
        if (!ok_ || pos > data_.size()) {
            ok_ = false;
            return false;
        }
        pos_ = pos;
        return true;
    }

    // A stored plain block: its first `stored` bytes, the rest of Block left as it was.
    template <typename Block>
    bool block(Block& out, std::size_t stored) {
        static_assert(std::is_trivially_copyable_v<Block>);
        static_assert(std::is_standard_layout_v<Block>);
        if (stored > sizeof(Block) || !has(stored)) {
            ok_ = false;
            return false;
        }
        // Through a local copy: `out` may be the base of a record whose members follow it.
        Block copy = out;
        bytes(&copy, stored);
        out = copy;
        return true;
    }

private:
    static ByteReader failed() {
        ByteReader r;
        r.ok_ = false;
        return r;
    }

    bool take(std::size_t n) {
        if (!has(n)) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }

    template <typename T>
    T value() {
        T v{};
        bytes(&v, sizeof v);
        return v;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace platform::base
