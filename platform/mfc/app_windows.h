#pragma once
// The window side of the class library in one include, beside afx.h: the application, windows
// and their message maps, dialogs with data exchange, controls, frames and bars, the window DCs
// and the common dialogs. The window layer's Windows names come with it.

#include "platform/mfc/afx.h"
#include "platform/mfc/app.h"
#include "platform/mfc/bar.h"
#include "platform/mfc/cmdui.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/mfc/ctrl.h"
#include "platform/mfc/ctrl_common.h"
#include "platform/mfc/dc_windows.h"
#include "platform/mfc/ddx.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/frame.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/wnd.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/timers.h"
