#pragma once
// What the shared imaging code needs of the course engine's page windows: their stop flags
// and the published stopping context (read by drawing threads), their lists of drawing
// threads, the page-window messages, the line-move record, the course folder and the player's
// window class and cursors.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/geometry.h"
#include "platform/user/messages.h"
#include "platform/user/threads.h"
#include "platform/user/window.h"

namespace platform::mfc {
class CWnd;
}

namespace imaging {

using platform::user::BOOL;
using platform::user::HANDLE;
using platform::user::HCURSOR;
using platform::user::HICON;
using platform::user::HINSTANCE;
using platform::user::HWND;
using platform::user::LPARAM;
using platform::user::UINT;
using platform::user::WM_USER;

// Page-window messages.
constexpr UINT WM_PAGE_PALETTE_CHANGED = WM_USER + 100;  // sent to every child of a page
constexpr UINT WM_ANIMATION_END = WM_USER + 120;         // lParam 0 or a FileReport
constexpr UINT WM_MEDIA_END = WM_USER + 121;             // wParam 0, lParam 0
constexpr UINT WM_SLIDER_MOVED = WM_USER + 123;     // slider id, value | phase << 16; to the owner
constexpr UINT WM_BUTTON_CLICKED = WM_USER + 124;   // button id, 0; to the owner
constexpr UINT WM_MEDIA_POSITION = WM_USER + 127;   // lParam a MediaPositionRecord
constexpr UINT WM_ANIMATION_FRAME = WM_USER + 128;  // lParam a MediaPositionRecord

// The kinds of page window the stop predicate tells apart.
enum class PageWindowKind { kMainWnd, kAnalyzeWnd };

// The stop flag and the drawing threads of one page window (CMainWnd or CAnalyzeWnd embed
// one). While attached to a window handle, the stop predicate finds the flag through it.
class PageWindowThreads {
public:
    explicit PageWindowThreads(PageWindowKind kind);
    ~PageWindowThreads();
    PageWindowThreads(const PageWindowThreads&) = delete;
    PageWindowThreads& operator=(const PageWindowThreads&) = delete;

    PageWindowKind kind() const { return kind_; }
    void attach(HWND hwnd);
    void detach();
    HWND hwnd() const { return hwnd_; }

    int stop_flag() const { return flag_->load(std::memory_order_acquire); }

    // The list takes the handle and closes it when its thread has ended.
    void add_thread(HANDLE thread);
    std::size_t thread_count() const { return threads_.size(); }

    // StopThreads: sets the flag, publishes client_dc as the stopping context, polls the list
    // every 100 ms (through sleep) closing the handles of ended threads until none is left,
    // then clears both. GUI thread.
    void StopThreads(const platform::mfc::CDC* client_dc,
                     const std::function<void(unsigned)>& sleep = nullptr);

private:
    PageWindowKind kind_;
    HWND hwnd_ = nullptr;
    std::shared_ptr<std::atomic<int>> flag_;
    std::vector<HANDLE> threads_;
};

// The stopping context: the client DC object of the page window that is stopping its
// threads, null while none is.
const platform::mfc::CDC* stopping_context();
void set_stopping_context(const platform::mfc::CDC* dc);

// The stop flag of the page window with this handle; null for any other window. Any thread.
std::shared_ptr<std::atomic<int>> page_window_flag(HWND hwnd);

// The record a WM_MEDIA_POSITION or WM_ANIMATION_FRAME points to: the window's file name, its
// media id and the position reached (frames or milliseconds as the media window's time format
// says; the frame for an animation). A record belongs to its message: post_report copies it,
// file name included, and the page window's handler takes it back (and frees it) with
// take_report, so no message points into a window that is gone. A record whose message is
// never handled is let go after enough newer ones; taking it then, or taking an lParam that is
// no record, gives null.
struct MediaPositionRecord {
    std::string file;
    std::int32_t id = -1;
    std::uint32_t position = 0;
};
BOOL post_report(HWND owner, UINT message, const MediaPositionRecord& record);
std::unique_ptr<MediaPositionRecord> take_report(LPARAM lParam);

// WM_ANIMATION_END of a closed animation: lParam points to a copy of the file name (a NUL
// terminated GBK string) that the message owns; take_file_report frees it. 0 stays 0.
BOOL post_animation_end(HWND owner, const std::string* file);
std::unique_ptr<char[]> take_file_report(LPARAM lParam);

// One straight-path move, for the LineDDA step routines.
struct LineMoveData {
    platform::mfc::CWnd* m_pWnd = nullptr;      // page window
    platform::mfc::CDC* m_pWindowDC = nullptr;  // the page on screen
    platform::mfc::CDC* m_pPageDC = nullptr;    // the page without the moving thing
    platform::mfc::CDC* m_pWorkDC = nullptr;    // where a step is composed
    platform::mfc::CDC* m_pBlockDC = nullptr;   // the moving picture, or its mask and image
    platform::mfc::CBitmap* m_pMask = nullptr;
    platform::mfc::CBitmap* m_pImage = nullptr;
    platform::mfc::CRect m_rcLast;  // where the thing was drawn last; its size is the thing's
    int m_bMoveCursor = 0;
    int m_bRunning = 0;  // set by the caller; cleared by a step that was interrupted
    int m_nCount = 0;
    int m_nDelay = 0;
    int m_nEvery = 1;  // never 0
};

// The player's window class and cursors, made once at start-up.
inline constexpr const char* kPlainChildClass = "QuillonPlainChild";
constexpr unsigned kIdcHand = 155;  // over picture buttons
constexpr unsigned kIdcDrag = 148;  // over slider thumbs
struct PlayerResources {
    const char* child_class = kPlainChildClass;
    HCURSOR hand = nullptr;
    HCURSOR drag = nullptr;
};
// Registers the plain child class (style 0, no cursor, no background, the icon) and makes the
// two cursors; later calls give the same.
const PlayerResources& LoadPlayerResources(HINSTANCE instance, HICON app_icon);
// The cursor of the id 155 or 148 (null for others), once the resources are loaded.
HCURSOR player_cursor(unsigned id);

}  // namespace imaging
