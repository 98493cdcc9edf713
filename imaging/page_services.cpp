/*
 * Keeps three things for page windows: a stop flag per window that threads look up by handle, the
 * heap reports that travel in a message's lParam, and the player's cursors with its plain child
 * class. A report is filed in a list before its message is posted, and the handler takes it out
 * again by address, which makes the handler its owner. The flag registry and the report lists have
 * their own mutexes; the stopping DC is a single atomic for the whole process.
 */
#include "imaging/page_services.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "platform/user/icons.h"
#include "platform/user/queue.h"

namespace imaging {

namespace user = platform::user;

namespace {

std::mutex& registry_mutex() {
    static std::mutex m;
    return m;
}

// Shares ownership of the flags, so a thread that fetched one can go on reading it after the
// window's object is gone.
std::map<HWND, std::shared_ptr<std::atomic<int>>>& registry() {
    static std::map<HWND, std::shared_ptr<std::atomic<int>>> r;
    return r;
}

std::atomic<const platform::mfc::CDC*> g_stopping_dc{nullptr};

}  // namespace

PageWindowThreads::PageWindowThreads(PageWindowKind kind)
    : kind_(kind), flag_(std::make_shared<std::atomic<int>>(0)) {}

// Closes the handles still held without waiting for their threads; StopThreads is the call that
// waits.
PageWindowThreads::~PageWindowThreads() {
    detach();
    for (HANDLE h : threads_) user::CloseHandle(h);
}

void PageWindowThreads::attach(HWND hwnd) {
    // Drops the entry of the previous window. It must come before the lock below, since detach
    // takes the same non-recursive mutex.
    detach();
    hwnd_ = hwnd;
    if (!hwnd) return;
    std::lock_guard lock(registry_mutex());
    registry()[hwnd] = flag_;
}

void PageWindowThreads::detach() {
    if (!hwnd_) return;
    std::lock_guard lock(registry_mutex());
    auto it = registry().find(hwnd_);
    // The flag is compared as well as the handle: if another object has since attached to the same
    // handle, the entry is that object's and must stay.
    if (it != registry().end() && it->second == flag_) registry().erase(it);
    hwnd_ = nullptr;
}

// Takes over the handle, which StopThreads or the destructor closes; the caller must not close it
// too.
void PageWindowThreads::add_thread(HANDLE thread) {
    if (thread) threads_.push_back(thread);
}

// Raises the flag, publishes the DC, then polls until every added thread has ended. There is no
// time limit, so the threads must end by themselves once the flag is 1. With no threads it returns
// without sleeping.
void PageWindowThreads::StopThreads(const platform::mfc::CDC* client_dc,
                                    const std::function<void(unsigned)>& sleep) {
    flag_->store(1, std::memory_order_release);
    set_stopping_context(client_dc);
    for (;;) {
        // A handle whose exit code cannot be read is closed and dropped as well, so it cannot hold
        // up the loop. A thread must not return STILL_ACTIVE as its own code, or it would count as
        // running for good.
        std::erase_if(threads_, [](HANDLE h) {
            user::DWORD code = 0;
            if (user::GetExitCodeThread(h, &code) && code == user::STILL_ACTIVE) return false;
            user::CloseHandle(h);
            return true;
        });
        if (threads_.empty()) break;
        if (sleep)
            sleep(100);
        else
            user::Sleep(100);
    }
    // Lowered only after the last thread has ended; any earlier and a thread that had not yet
    // looked would miss the stop.
    flag_->store(0, std::memory_order_release);
    set_stopping_context(nullptr);
}

const platform::mfc::CDC* stopping_context() {
    return g_stopping_dc.load(std::memory_order_acquire);
}

void set_stopping_context(const platform::mfc::CDC* dc) {
    g_stopping_dc.store(dc, std::memory_order_release);
}

// Null when no object is attached to the handle. The pointer is copied under the lock, so a detach
// at the same moment cannot free the flag under the caller.
std::shared_ptr<std::atomic<int>> page_window_flag(HWND hwnd) {
    std::lock_guard lock(registry_mutex());
    auto it = registry().find(hwnd);
    return it == registry().end() ? nullptr : it->second;
}

namespace {

// Reports whose message has not been handled yet. One whose window went before it was handled
// stays here, reachable, until newer ones push it out; a report taken after that, or an
// lParam that never was a report, gives nothing.
template <typename T>
class Outstanding {
public:
    using Pointer = typename std::unique_ptr<T>::pointer;

    // The list owns the report; the returned pointer is only its key for the message. With 1024
    // held, the oldest is freed to make room.
    Pointer add(std::unique_ptr<T> report) {
        const std::lock_guard lock(mutex_);
        constexpr std::size_t kKept = 1024;
        if (reports_.size() == kKept) reports_.pop_front();
        reports_.push_back(std::move(report));
        return reports_.back().get();
    }
    // Compares addresses and never reads through p, so any lParam may be passed. A second take of
    // a report already handed out finds nothing.
    std::unique_ptr<T> take(const void* p) {
        const std::lock_guard lock(mutex_);
        for (auto it = reports_.begin(); it != reports_.end(); ++it) {
            if (it->get() != p) continue;
            // Ownership moves out before the erase, which would otherwise destroy the report along
            // with its slot.
            std::unique_ptr<T> out = std::move(*it);
            reports_.erase(it);
            return out;
        }
        return nullptr;
    }
    // The returned owner is discarded at once, which frees the report.
    void drop(const void* p) { take(p); }

private:
    std::mutex mutex_;
    std::deque<std::unique_ptr<T>> reports_;
};

Outstanding<MediaPositionRecord>& position_reports() {
    static Outstanding<MediaPositionRecord> o;
    return o;
}

Outstanding<char[]>& file_reports() {
    static Outstanding<char[]> o;
    return o;
}

}  // namespace

// The copy is filed before posting because the owner's thread may handle the message before
// PostMessage returns. After a successful post it is no longer touched here; after a failed one no
// message will ever fetch it, so it is dropped.
BOOL post_report(HWND owner, UINT message, const MediaPositionRecord& record) {
    MediaPositionRecord* copy =
        position_reports().add(std::make_unique<MediaPositionRecord>(record));
    if (user::PostMessage(owner, message, 0, reinterpret_cast<LPARAM>(copy))) return 1;
    position_reports().drop(copy);
    return 0;
}

std::unique_ptr<MediaPositionRecord> take_report(LPARAM lParam) {
    return position_reports().take(reinterpret_cast<const void*>(lParam));
}

BOOL post_animation_end(HWND owner, const std::string* file) {
    // Without a file the lParam is 0, for which take_file_report gives null, as no filed report
    // has a null address.
    if (!file) return user::PostMessage(owner, WM_ANIMATION_END, 0, 0);
    // One byte more than the name, since string::copy adds no terminator: "a.gif" takes 6 bytes.
    auto copy = std::make_unique<char[]>(file->size() + 1);
    file->copy(copy.get(), file->size());
    copy[file->size()] = '\0';
    char* kept = file_reports().add(std::move(copy));
    if (user::PostMessage(owner, WM_ANIMATION_END, 0, reinterpret_cast<LPARAM>(kept))) return 1;
    file_reports().drop(kept);
    return 0;
}

std::unique_ptr<char[]> take_file_report(LPARAM lParam) {
    return file_reports().take(reinterpret_cast<const void*>(lParam));
}

namespace {

user::LRESULT plain_child_proc(HWND h, UINT m, user::WPARAM w, LPARAM l) {
    return user::DefWindowProc(h, m, w, l);
}

// A 32 x 32 cursor drawn from rows of '#' (black), '.' (white) and ' ' (clear).
HCURSOR cursor_of(const char* const* rows, int count, int hot_x, int hot_y) {
    user::CursorData c;
    c.image.width = 32;
    c.image.height = 32;
    // Everything starts at zero, fully clear, so spaces and the area beyond short rows need no
    // writing.
    c.image.pixels.assign(32 * 32, 0);
    // Rows may differ in length, each ending at its terminator, and anything past 32 is cut off.
    // Column 5 of row 1 lands at pixel 1 * 32 + 5 = 37.
    for (int y = 0; y < count && y < 32; ++y)
        for (int x = 0; rows[y][x] && x < 32; ++x) {
            const char ch = rows[y][x];
            if (ch == '#') c.image.pixels[static_cast<std::size_t>(y * 32 + x)] = 0xFF000000u;
            if (ch == '.') c.image.pixels[static_cast<std::size_t>(y * 32 + x)] = 0xFFFFFFFFu;
        }
    c.hot_spot = {hot_x, hot_y};
    return user::create_cursor(c);
}

// A pointing hand, its tip the hot spot.
const char* const kHand[] = {
    "     ##",          "    #..#",         "    #..#",         "    #..#",
    "    #..###",       "    #..#..###",    "    #..#..#..##",  " ## #..#..#..#.#",
    "#..##........#.#", "#...#..........#", " #.............#", "  #............#",
    "  #...........#",  "   #..........#",  "   #.........#",   "    #........#",
    "    ##########",
};

// Four arrows around a centre, for dragging a thumb.
const char* const kDrag[] = {
    "       #",      "      #.#",     "     #...#",     "    #.....#",     "      #.#",
    "   #  #.#  #",  "  ##  #.#  ##", " #.####.####.#", "#.............#", " #.####.####.#",
    "  ##  #.#  ##", "   #  #.#  #",  "      #.#",      "    #.....#",     "     #...#",
    "      #.#",     "       #",
};

}  // namespace

// The initializer runs once, on the first call, so that call's instance and icon go into the
// window class and later arguments are ignored. Make that call with the real values before
// player_cursor, which passes nulls.
const PlayerResources& LoadPlayerResources(HINSTANCE instance, HICON app_icon) {
    static PlayerResources resources = [&] {
        user::WNDCLASS wc;
        wc.style = 0;
        wc.lpfnWndProc = plain_child_proc;
        wc.hInstance = instance;
        wc.hIcon = app_icon;
        wc.lpszClassName = kPlainChildClass;
        user::RegisterClass(&wc);
        PlayerResources r;
        r.hand = cursor_of(kHand, static_cast<int>(std::size(kHand)), 5, 0);
        // The drawing is 15 columns by 17 rows, so (7, 8) is its exact centre.
        r.drag = cursor_of(kDrag, static_cast<int>(std::size(kDrag)), 7, 8);
        return r;
    }();
    return resources;
}

HCURSOR player_cursor(unsigned id) {
    const PlayerResources& r = LoadPlayerResources(nullptr, nullptr);
    if (id == kIdcHand) return r.hand;
    if (id == kIdcDrag) return r.drag;
    return nullptr;
}

}  // namespace imaging
