#pragma once
// CWavePlayer: one RIFF/WAVE file streamed to the wave-out device in blocks of 102,400 bytes
// through two buffers that take turns. It has no window of its own: the callback window
// named by SetWindow hands MM_WOM_OPEN, MM_WOM_DONE and MM_WOM_CLOSE to OnMessage, and
// MM_WOM_CLOSE reaching that window tells it the sound has ended.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/media/riff_file.h"
#include "platform/media/wave_out.h"
#include "platform/user/messages.h"

namespace imaging {

class CWavePlayer {
public:
    static constexpr std::uint32_t kBlockSize = 102400;

    CWavePlayer();
    ~CWavePlayer();
    CWavePlayer(const CWavePlayer&) = delete;
    CWavePlayer& operator=(const CWavePlayer&) = delete;

    void SetWindow(platform::user::HWND hWnd) { m_hWnd = hWnd; }
    // 1 when the device opened; 0 on any failure, with nothing posted.
    int Play(const char* lpszFileName);
    // Always 1.
    int OnMessage(platform::user::UINT message, platform::user::WPARAM wParam,
                  platform::user::LPARAM lParam);
    void Stop();

    int IsOpen() const { return m_bOpen; }
    std::uint32_t GetDataSize() const { return m_dwDataSize; }
    std::uint32_t GetBlockCount() const { return m_nBlocks; }
    const platform::media::WAVEFORMATEX& GetFormat() const { return m_Format; }
    // Length of block n (1 to the block count).
    std::uint32_t BlockLength(std::uint32_t n) const;

private:
    void SendBlock();
    void Finish();
    void FreeBuffers();
    void Abort();  // a failed write or a short read: close the file and finish the device

    int m_bOpen = 0;
    platform::user::HWND m_hWnd = nullptr;
    platform::media::WAVEFORMATEX m_Format;
    int m_bAllocated = 0;
    std::int32_t m_nDevice = 0;
    platform::media::HWAVEOUT m_hWaveOut = nullptr;
    std::array<platform::media::WAVEHDR, 2> m_Header{};
    std::array<std::vector<char>, 2> m_Buffer;
    platform::media::RiffFile m_File;
    std::uint32_t m_dwDataSize = 0;
    std::uint32_t m_nBlocks = 0;
    std::uint32_t m_nNext = 0;
    bool m_bFinishing = false;
};

}  // namespace imaging
