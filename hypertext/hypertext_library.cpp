// The shared library hypertext: the core's classes, exported as they are.
#include "hypertext/word_analyzer.h"
