#pragma once
// The channel to the outside MPEG player: the player is found by the class of its top-level
// window and driven by WM_COPYDATA. The system's own channel looks in the window table, where
// no such player lives, so MPEG files take the media window's own path; tests put in a
// recording channel.

#include <string>

#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace imaging {

inline constexpr const char* kMpegPlayerClass = "Holtrim Verodine";

class MpegPlayerChannel {
public:
    virtual ~MpegPlayerChannel() = default;
    // Any top-level window of the player's class; null when there is none.
    virtual platform::user::HWND FindPlayer() = 0;
    // SendMessage(player, WM_COPYDATA, 0, &data): the player's reply.
    virtual platform::user::LRESULT Send(platform::user::HWND player,
                                         const platform::user::COPYDATASTRUCT& data) = 0;
};

// The channel media windows use; null puts back the system's own.
MpegPlayerChannel& mpeg_player_channel();
void set_mpeg_player_channel(MpegPlayerChannel* channel);

}  // namespace imaging
