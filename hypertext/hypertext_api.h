#pragma once
// What the shared library hypertext exports; everything else in it stays hidden.
#if defined(HYPERTEXT_BUILD)
#define HYPERTEXT_API __attribute__((visibility("default")))
#else
#define HYPERTEXT_API
#endif
