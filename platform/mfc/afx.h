#pragma once
// The whole of the class library that needs no window: `#include "platform/mfc/afx.h"` and
// `using namespace platform::mfc;`. The drawing layer's and the window layer's Windows names
// (PS_SOLID, MB_OK, ...) come with it.

#include "platform/gdi/api.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/afx_types.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/file.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/geometry.h"
#include "platform/mfc/message_box.h"
#include "platform/mfc/object.h"
#include "platform/user/message_box.h"

namespace platform::mfc {
using namespace platform::gdi;   // NOLINT: the Windows drawing vocabulary
using namespace platform::user;  // NOLINT: the Windows integer and message-box vocabulary
}  // namespace platform::mfc
