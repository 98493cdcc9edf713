#pragma once
// The maps from handles to the objects that wrap them: permanent entries for objects that
// attached a handle (any thread), and per-thread temporary wrappers made on demand.

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform::mfc::detail {

template <typename Handle, typename Object>
class HandleMap {
public:
    // False when another object holds the handle already.
    bool attach(Handle h, Object* ob) {
        std::lock_guard lock(mutex_);
        if (const auto it = permanent_.find(h); it != permanent_.end()) return it->second == ob;
        if (spare_.empty()) {
            permanent_.emplace(h, ob);
            return true;
        }
        typename Map::node_type node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = h;
        node.mapped() = ob;
        permanent_.insert(std::move(node));
        return true;
    }
    void detach(Handle h, Object* ob) {
        std::lock_guard lock(mutex_);
        const auto it = permanent_.find(h);
        if (it == permanent_.end() || it->second != ob) return;
        typename Map::node_type node = permanent_.extract(it);
        if (spare_.size() < kSpareNodes) spare_.push_back(std::move(node));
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

    using Map = std::unordered_map<Handle, Object*>;
    // Nodes of detached entries, for the next attach: drawing code attaches and detaches
    // fonts, pens and brushes by the hundred.
    static constexpr std::size_t kSpareNodes = 64;

    std::mutex mutex_;
    Map permanent_;
    std::vector<typename Map::node_type> spare_;
};

}  // namespace platform::mfc::detail
