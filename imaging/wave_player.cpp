/*
 * Plays a WAVE file by passing its data to the wave-out device a block at a time. Play checks the
 * format and opens the device but sends no sound; the posted open event makes OnMessage send the
 * first two blocks, and each finished block then brings on the next. When none are left the device
 * is closed, and its close event clears the state. Stop cuts this short and removes the events
 * still queued.
 */
#include "imaging/wave_player.h"

#include "platform/fs/file_names.h"
#include "platform/user/queue.h"

namespace imaging {

namespace media = platform::media;
namespace user = platform::user;

CWavePlayer::CWavePlayer() {
    // WAVE_MAPPER is an unsigned -1, kept here as a signed number and cast back whenever the
    // device is opened.
    if (media::waveOutGetNumDevs() >= 1) m_nDevice = static_cast<std::int32_t>(media::WAVE_MAPPER);
}

CWavePlayer::~CWavePlayer() { Stop(); }

std::uint32_t CWavePlayer::BlockLength(std::uint32_t n) const {
    if (n < m_nBlocks) return kBlockSize;
    // 250,000 bytes make 250000 / 102400 + 1 = 3 blocks: two full ones and a last one of 250000 -
    // 204800 = 45,200. An exact multiple such as 204,800 also makes 3, the last of length 0.
    return m_dwDataSize - (m_nBlocks - 1) * kBlockSize;
}

int CWavePlayer::Play(const char* lpszFileName) {
    // This comes before the name is looked at, so even a null name ends the sound that is playing.
    if (m_bOpen || m_hWaveOut) Stop();
    if (!lpszFileName) return 0;
    const std::string path = platform::fs::resolve_windows_path(lpszFileName);
    auto fail = [this] {
        m_File.close();
        FreeBuffers();
        return 0;
    };
    if (!m_File.open(path) || !m_File.find_form("WAVE") || !m_File.find_chunk("fmt ") ||
        m_File.chunk_size() < 16) {
        return fail();
    }
    std::uint8_t fmt[16];
    if (m_File.read(fmt, 16) != 16) return fail();
    // The fields are little-endian: the bytes 44 AC hex give 0xAC44, a rate of 44,100.
    auto u16 = [&](int at) { return static_cast<std::uint16_t>(fmt[at] | fmt[at + 1] << 8); };
    auto u32 = [&](int at) { return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16); };
    m_Format = {};
    m_Format.wFormatTag = u16(0);
    m_Format.nChannels = u16(2);
    m_Format.nSamplesPerSec = u32(4);
    m_Format.nAvgBytesPerSec = u32(8);
    m_Format.nBlockAlign = u16(12);
    m_Format.wBitsPerSample = u16(14);
    m_Format.cbSize = 0;  // only the 16-byte PCM record was read
    // A query opens nothing; it turns down an unsupported format before the buffers are allocated.
    if (media::waveOutOpen(nullptr, static_cast<std::uint32_t>(m_nDevice), &m_Format, nullptr,
                           media::WAVE_FORMAT_QUERY) != media::MMSYSERR_NOERROR) {
        return fail();
    }
    if (!m_File.find_chunk("data")) return fail();
    m_dwDataSize = m_File.chunk_size();
    m_nBlocks = m_dwDataSize / kBlockSize + 1;
    for (int i = 0; i < 2; ++i) {
        m_Header[i] = {};
        m_Buffer[i].assign(kBlockSize, 0);
    }
    m_bAllocated = 1;
    // CALLBACK_WINDOW: the events are posted, from the device's pacing thread.
    const user::HWND hwnd = m_hWnd;
    // The lambda runs on the device's thread, so it holds a copy of the window handle and touches
    // no member of the player.
    auto post = [hwnd](std::uint32_t message, media::WAVEHDR* header) {
        user::PostMessage(hwnd, message, 0, reinterpret_cast<user::LPARAM>(header));
    };
    if (media::waveOutOpen(&m_hWaveOut, static_cast<std::uint32_t>(m_nDevice), &m_Format, post,
                           media::CALLBACK_WINDOW) != media::MMSYSERR_NOERROR) {
        m_hWaveOut = nullptr;
        return fail();
    }
    m_bOpen = 1;
    m_bFinishing = false;
    return 1;
}

void CWavePlayer::SendBlock() {
    const std::uint32_t n = m_nNext;
    // Odd blocks use buffer 1 and even ones buffer 0, so block 3 refills the buffer that block 1
    // has just given back.
    const int i = static_cast<int>(n % 2);
    const std::uint32_t length = BlockLength(n);
    if (m_File.read(m_Buffer[i].data(), length) != length) {
        Abort();
        return;
    }
    media::WAVEHDR& h = m_Header[i];
    h = {};
    h.lpData = m_Buffer[i].data();
    h.dwBufferLength = length;
    h.dwFlags = media::WHDR_BEGINLOOP | media::WHDR_ENDLOOP;
    h.dwLoops = 1;
    if (media::waveOutPrepareHeader(m_hWaveOut, &h, sizeof h) != media::MMSYSERR_NOERROR ||
        media::waveOutWrite(m_hWaveOut, &h, sizeof h) != media::MMSYSERR_NOERROR) {
        Abort();
        return;
    }
    ++m_nNext;
}

void CWavePlayer::Abort() {
    // Once streaming has begun the callback window must still get its MM_WOM_CLOSE.
    m_File.close();
    m_bOpen = 0;
    // With m_bOpen already 0, this flag is what keeps OnMessage listening until the device has
    // closed.
    m_bFinishing = true;
    Finish();
}

void CWavePlayer::Finish() {
    if (!m_hWaveOut) return;
    for (auto& h : m_Header) media::waveOutUnprepareHeader(m_hWaveOut, &h, sizeof h);
    // Refused while the other buffer still plays; its return runs this again.
    if (media::waveOutClose(m_hWaveOut) == media::MMSYSERR_NOERROR) {
        m_hWaveOut = nullptr;
        // After an abort or a stop the buffers go at once; at a normal end m_bOpen is still 1 and
        // they stay for the next Play to refill.
        if (!m_bOpen) FreeBuffers();
    }
}

void CWavePlayer::FreeBuffers() {
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    for (auto& b : m_Buffer) std::vector<char>().swap(b);
    m_Header = {};
    m_bAllocated = 0;
}

int CWavePlayer::OnMessage(user::UINT message, user::WPARAM, user::LPARAM) {
    if (!m_bOpen && !m_bFinishing) return 1;
    switch (message) {
        case media::MM_WOM_OPEN:
            if (!m_bOpen) break;
            m_nNext = 1;
            SendBlock();
            // The first send may have aborted and cleared m_bOpen.
            if (m_bOpen) SendBlock();
            break;
        case media::MM_WOM_DONE:
            // With 3 blocks, the end of block 1 sends block 3 and m_nNext becomes 4; the end of
            // block 2 starts finishing, but the close succeeds only after block 3 returns.
            if (m_bFinishing || m_nNext > m_nBlocks) {
                m_bFinishing = true;
                Finish();
            } else {
                SendBlock();
            }
            break;
        case media::MM_WOM_CLOSE:
            m_File.close();
            m_bOpen = 0;
            m_bFinishing = false;
            break;
        default:
            break;
    }
    return 1;
}

void CWavePlayer::Stop() {
    if (!m_bOpen && !m_hWaveOut) return;
    // The reset makes the device hand back both buffers, since it refuses to close while it holds
    // one.
    if (m_hWaveOut) media::waveOutReset(m_hWaveOut);
    // Both flags are cleared before the queue is emptied, so events dispatched below are ignored
    // by OnMessage.
    m_bOpen = 0;
    m_bFinishing = false;
    Finish();
    m_File.close();
    // A stopped sound never reports an end: take its events out of the window's queue.
    user::MSG msg;
    // The loop takes every kind of message for this window, so its other handlers can run inside
    // Stop.
    while (m_hWnd && user::PeekMessage(&msg, m_hWnd, 0, 0, user::PM_REMOVE | user::PM_NOYIELD)) {
        if (msg.message == media::MM_WOM_CLOSE) break;
        if (msg.message == media::MM_WOM_DONE) continue;
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
    FreeBuffers();
}

}  // namespace imaging
