#pragma once
// What the shared library Sefira exports; everything else in it stays hidden.
#if defined(SEFIRA_BUILD)
#define SEFIRA_API __attribute__((visibility("default")))
#else
#define SEFIRA_API
#endif

// Makes and shows the formula editor's main window with one empty child window.
SEFIRA_API void CreateF();
