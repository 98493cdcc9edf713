#pragma once
// The maps from handles to the objects that wrap them: permanent entries for objects that
// attached a handle (any thread), and per-thread temporary wrappers made on demand.

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform::mfc::detail {

template <typename Handle, typename Object>
class HandleMap {
public:
    // False when another object holds the handle already.
    bool attach(Handle h, Object* ob) {
        std::lock_guard lock(mutex_);
        return permanent_.emplace(h, ob).second || permanent_[h] == ob;
    }
    void detach(Handle h, Object* ob) {
        std::lock_guard lock(mutex_);
        const auto it = permanent_.find(h);
        if (it != permanent_.end() && it->second == ob) permanent_.erase(it);
    }
    // The attached object, else this thread's temporary one; make builds a new temporary
    // wrapper and fits tells whether a kept one still suits the handle.
    Object* from_handle(Handle h, const std::function<Object*(Handle)>& make,
                        const std::function<bool(Object*)>& fits) {
        if (!h) return nullptr;
        {
            std::lock_guard lock(mutex_);
            const auto it = permanent_.find(h);
            if (it != permanent_.end()) return it->second;
        }
        auto& temps = temporaries();
        auto it = temps.find(h);
        if (it != temps.end() && fits(it->second.get())) return it->second.get();
        Object* ob = make(h);
        temps[h] = Temp(ob);
        return ob;
    }
    void delete_temporaries() { temporaries().clear(); }

private:
    // A temporary wrapper gives its handle up before it goes, as it owns nothing.
    struct Release {
        void operator()(Object* ob) const {
            ob->Detach();
            delete ob;
        }
    };
    using Temp = std::unique_ptr<Object, Release>;

    std::unordered_map<Handle, Temp>& temporaries() {
        static thread_local std::unordered_map<Handle, Temp> temps;
        return temps;
    }

    std::mutex mutex_;
    std::unordered_map<Handle, Object*> permanent_;
};

}  // namespace platform::mfc::detail
