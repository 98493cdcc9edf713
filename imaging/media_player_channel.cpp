/*
 * Gives callers one MPEG player channel: the one put in by set_mpeg_player_channel, or else a
 * shared system channel that finds a top-level window and sends to it.
 */
#include "imaging/media_player_channel.h"

#include "platform/user/queue.h"

namespace imaging {

namespace user = platform::user;

namespace {

class SystemChannel : public MpegPlayerChannel {
public:
    user::HWND FindPlayer() override {
        return user::FindWindowEx(nullptr, nullptr, kMpegPlayerClass, nullptr);
    }
    user::LRESULT Send(user::HWND player, const user::COPYDATASTRUCT& data) override {
        return user::SendMessage(player, user::WM_COPYDATA, 0,
                                 reinterpret_cast<user::LPARAM>(&data));
    }
};

// Not owned: a channel put in here has to outlive its use.
MpegPlayerChannel* g_channel = nullptr;

}  // namespace

MpegPlayerChannel& mpeg_player_channel() {
    static SystemChannel system;
    return g_channel ? *g_channel : system;
}

void set_mpeg_player_channel(MpegPlayerChannel* channel) { g_channel = channel; }

}  // namespace imaging
