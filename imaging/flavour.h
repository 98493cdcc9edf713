#pragma once
// Which deliverable a piece of the shared imaging code is built into. The three builds differ
// in a few details (default face, arrow heads, transparent drawing, traces); the caller names
// its own, since one process may load more than one of them.

namespace imaging {

enum class Flavour { kQuillon32, kHypertext, kDirectory };

constexpr int flavour_index(Flavour f) { return static_cast<int>(f); }
constexpr int kFlavourCount = 3;

}  // namespace imaging
