#include "platform/user/beep.h"

#include <QApplication>
#include <mutex>

namespace platform::user {

namespace {

struct Beeps {
    std::mutex mutex;
    BeepObserver observer;
};

Beeps& beeps() {
    static Beeps b;
    return b;
}

}  // namespace

BOOL MessageBeep(UINT type) {
    Beeps& b = beeps();
    BeepObserver observer;
    {
        std::lock_guard lock(b.mutex);
        observer = b.observer;
    }
    if (observer) {
        observer(type);
        return TRUE;
    }
    if (QApplication::instance() != nullptr) QApplication::beep();
    return TRUE;
}

void set_beep_observer(BeepObserver observer) {
    Beeps& b = beeps();
    std::lock_guard lock(b.mutex);
    b.observer = std::move(observer);
}

}  // namespace platform::user
