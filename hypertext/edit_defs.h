#pragma once
// The page editor's positions, rows and fixed sizes, shared by its model, layout and drawing.

namespace hypertext {

// A value of 60000 in any field of a row or position means past the end.
constexpr int kPastEnd = 60000;
// The row table: at most 127 rows, then the end marker.
constexpr int kRowCount = 128;
constexpr int kEmptyRowHeight = 18;
// Column groups of one main editor, and columns of one group.
constexpr int kMaxGroups = 8;
constexpr int kMaxColumns = 16;
constexpr int kParamSlots = 20;

// The box bitmaps: true (and a right option drawn), false, an option, a choice.
constexpr unsigned kBitmapTrue = 532;
constexpr unsigned kBitmapOption = 533;
constexpr unsigned kBitmapFalse = 534;
constexpr unsigned kBitmapChoice = 438;
constexpr int kBoxWidth = 18;
constexpr int kBoxHeight = 17;
constexpr int kOptionSize = 19;

// A picture or formula that cannot be loaded stands as an empty frame of this size, so the
// rows after it still lay out and the caret measures it as it is drawn.
constexpr int kMissingObjectSize = 32;

// Markup kept from a file inserted as text.
constexpr int kTextFileLimit = 3071;

}  // namespace hypertext

struct ROW {
    int nHeight;
    int nLink;
    int nWord;
    int nChar;
};

struct EDITPOS {
    int nLink;
    int nWord;
    int nChar;
    friend bool operator==(const EDITPOS&, const EDITPOS&) = default;
};
