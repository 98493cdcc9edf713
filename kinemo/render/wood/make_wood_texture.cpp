// Writes the wood texture of the block images: make_wood_texture FILE.
// A procedural grain (bent rings with fine streaks) as a 24-bit Windows bitmap, so the
// program has an asset of our own making.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 128;

void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& b, unsigned v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_wood_texture FILE\n");
        return 2;
    }
    const unsigned row = (kWidth * 3 + 3) / 4 * 4;
    const unsigned pixels = row * kHeight;
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    put32(b, 54 + pixels);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, kWidth);
    put32(b, kHeight);
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, pixels);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            // Rings around a centre far below the board, bent by a slow wave.
            const double bend = 6.0 * std::sin(x * 0.045) + 3.0 * std::sin(x * 0.13 + 1.0);
            const double r =
                std::sqrt(std::pow(x - 90.0, 2) * 0.02 + std::pow(y + 160.0 + bend, 2));
            const double ring = 0.5 + 0.5 * std::sin(r * 0.9);
            const double streak = 0.5 + 0.5 * std::sin(x * 1.7 + y * 0.3) * std::sin(y * 2.3);
            const double t = 0.7 * ring + 0.3 * streak;
            const int red = static_cast<int>(150 + 70 * t);
            const int green = static_cast<int>(95 + 50 * t);
            const int blue = static_cast<int>(45 + 25 * t);
            b.push_back(static_cast<std::uint8_t>(blue));
            b.push_back(static_cast<std::uint8_t>(green));
            b.push_back(static_cast<std::uint8_t>(red));
        }
        for (unsigned pad = kWidth * 3; pad < row; ++pad) b.push_back(0);
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "make_wood_texture: cannot write %s\n", argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    return std::fclose(f) == 0 && ok ? 0 : 1;
}
