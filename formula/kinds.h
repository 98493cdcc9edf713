/*
 * Names the numbers that identify node kinds; since files hold these values, changing one would
 * make stored formulas read as something else.
 */
#pragma once
// Kind codes of the formula nodes, as files store them.

namespace formula {

constexpr int kText = 0;
constexpr int kRootIndex = 1111127;
constexpr int kRootSquare = 1111128;
// The same value as kIntegral in integrate.h, whose codes run from here up to 1111123.
constexpr int kIntegrateFirst = 1111111;
constexpr int kDivideFraction = 1111129;
constexpr int kDivide2 = 1111130;
constexpr int kSuper = 1111131;
constexpr int kSub = 1111132;
// Shares 1111133 with kOverline, so the code alone does not tell the two apart and one switch
// cannot list both.
constexpr int kSuperSub = 1111133;
constexpr int kOverline = 1111133;
constexpr int kOverline2 = 1111134;
constexpr int kUnderline = 1111135;
constexpr int kUnderline2 = 1111136;
constexpr int kArrowRightAbove = 1111137;
constexpr int kArrowLeftAbove = 1111138;
constexpr int kArrowBothAbove = 1111139;
constexpr int kArrowRightBelow = 1111140;
constexpr int kArrowLeftBelow = 1111141;
constexpr int kArrowBothBelow = 1111142;
constexpr int kLabelRightAbove = 1111143;
constexpr int kLabelLeftAbove = 1111144;
constexpr int kLabelBothAbove = 1111145;
constexpr int kLabelRightBelow = 1111146;
constexpr int kLabelLeftBelow = 1111147;
constexpr int kLabelBothBelow = 1111148;
constexpr int kMatrix = 1111149;

}  // namespace formula
