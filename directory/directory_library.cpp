// The shared library's module: its start and end do nothing beyond what the registry and
// the window layer's module table do when the control is first made.
#include "directory/directory_api.h"
