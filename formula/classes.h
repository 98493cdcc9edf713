#pragma once
// The formula classes join the class library's by-name registry as the formula library's
// module, so that a formula file's class names create its nodes.

namespace formula {

inline constexpr const char* kModuleName = "Sefira";

// Registers every formula class once; later calls do nothing. Any thread.
void register_formula_classes();

}  // namespace formula
