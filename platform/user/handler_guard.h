#pragma once
// The guard every message and event handler runs in: an exception a handler lets out goes to
// the application's report, as the old message loop did, and the loop goes on. The report is
// called inside the catch, so it may rethrow to tell the exception's kind.

#include <utility>

namespace platform::user {

template <class Handler, class Report>
void run_guarded(Handler&& handler, Report&& report) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        std::forward<Report>(report)();
    }
}

}  // namespace platform::user
