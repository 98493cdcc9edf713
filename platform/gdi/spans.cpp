/*
 * Builds pixel sets from horizontal runs and combines them with set operations. Adding may leave
 * the runs out of order; a query that goes through spans() then sorts and merges them in place,
 * even on a const set. The set operations share one sweep over two sorted run lists, which emits
 * its result already in order.
 */
#include "platform/gdi/spans.h"

#include <algorithm>
#include <climits>

namespace platform::gdi {

SpanSet SpanSet::rect(int left, int top, int right, int bottom) {
    SpanSet s;
    for (int y = top; y < bottom; ++y) s.add(y, left, right);
    return s;
}

void SpanSet::add(int y, int x0, int x1) {
    // Stored runs thus hold at least one pixel, which lets empty() answer without sorting.
    if (x0 >= x1) return;
    // With x1 exclusive, a last run of 2..5 grows to 2..9 when 4..9 or 5..9 is added on its row,
    // while 7..9 becomes a new run. Once order is lost, runs are just appended until normalize().
    if (normalized_ && !spans_.empty()) {
        const Span& last = spans_.back();
        // Rasterisers add in row order mostly; keep that cheap.
        if (last.y == y && x0 <= last.x1 && x0 >= last.x0) {
            spans_.back().x1 = std::max(last.x1, x1);
            return;
        }
        if (last.y > y || (last.y == y && x0 <= last.x1)) normalized_ = false;
    }
    spans_.push_back({y, x0, x1});
}

void SpanSet::add(const SpanSet& other) {
    for (const Span& s : other.spans()) add(s.y, s.x0, s.x1);
}

void SpanSet::normalize() const {
    if (normalized_) return;
    std::sort(spans_.begin(), spans_.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    // out never passes i, so compacting in place overwrites no run still to be read. Runs 0..4,
    // 2..6 and 6..8 of one row become 0..8.
    std::size_t out = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const Span& s = spans_[i];
        if (out > 0 && spans_[out - 1].y == s.y && s.x0 <= spans_[out - 1].x1) {
            spans_[out - 1].x1 = std::max(spans_[out - 1].x1, s.x1);
        } else {
            spans_[out++] = s;
        }
    }
    spans_.resize(out);
    normalized_ = true;
}

const std::vector<Span>& SpanSet::spans() const {
    normalize();
    return spans_;
}

bool SpanSet::empty() const { return spans_.empty(); }

bool SpanSet::contains(int x, int y) const {
    const std::vector<Span>& v = spans();
    // The first run after (y, x); the one before it is the only candidate.
    auto it = std::upper_bound(v.begin(), v.end(), Span{y, x, x}, [](const Span& a, const Span& b) {
        return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
    });
    if (it == v.begin()) return false;
    --it;
    return it->y == y && x >= it->x0 && x < it->x1;
}

std::size_t SpanSet::pixel_count() const {
    std::size_t n = 0;
    for (const Span& s : spans()) n += static_cast<std::size_t>(s.x1 - s.x0);
    return n;
}

RECT SpanSet::bounds() const {
    const std::vector<Span>& v = spans();
    if (v.empty()) return {};
    // Sorting puts the extreme rows at the two ends, but the extreme columns can be in any run.
    RECT r{INT_MAX, v.front().y, INT_MIN, v.back().y + 1};
    for (const Span& s : v) {
        r.left = std::min(r.left, s.x0);
        r.right = std::max(r.right, s.x1);
    }
    return r;
}

void SpanSet::translate(int dx, int dy) {
    // An equal shift keeps the order and the gaps, so normalized_ needs no update.
    for (Span& s : spans_) {
        s.y += dy;
        s.x0 += dx;
        s.x1 += dx;
    }
}

namespace {

// Row-by-row sweep of two normalised sets, keeping the runs where keep(in_a, in_b) holds.
template <class Keep>
SpanSet combine(const std::vector<Span>& a, const std::vector<Span>& b, Keep keep) {
    SpanSet out;
    std::vector<int> xs;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        int y;
        if (i == a.size())
            y = b[j].y;
        else if (j == b.size())
            y = a[i].y;
        else
            y = std::min(a[i].y, b[j].y);
        std::size_t ie = i, je = j;
        xs.clear();
        for (; ie < a.size() && a[ie].y == y; ++ie) {
            xs.push_back(a[ie].x0);
            xs.push_back(a[ie].x1);
        }
        for (; je < b.size() && b[je].y == y; ++je) {
            xs.push_back(b[je].x0);
            xs.push_back(b[je].x1);
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        std::size_t pa = i, pb = j;
        // Membership cannot change between neighbouring edges, so the left edge decides the whole
        // piece. Subtracting 4..6 from 0..10 gives edges 0, 4, 6, 10 and keeps 0..4 and 6..10.
        for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
            const int x = xs[k];
            while (pa < ie && a[pa].x1 <= x) ++pa;
            while (pb < je && b[pb].x1 <= x) ++pb;
            const bool in_a = pa < ie && a[pa].x0 <= x;
            const bool in_b = pb < je && b[pb].x0 <= x;
            // Touching pieces are joined again by add. keep must return false for two false
            // inputs, because gaps between runs reach it too.
            if (keep(in_a, in_b)) out.add(y, x, xs[k + 1]);
        }
        i = ie;
        j = je;
    }
    return out;
}

}  // namespace

SpanSet SpanSet::united(const SpanSet& other) const {
    return combine(spans(), other.spans(), [](bool a, bool b) { return a || b; });
}
SpanSet SpanSet::intersected(const SpanSet& other) const {
    return combine(spans(), other.spans(), [](bool a, bool b) { return a && b; });
}
SpanSet SpanSet::subtracted(const SpanSet& other) const {
    return combine(spans(), other.spans(), [](bool a, bool b) { return a && !b; });
}
SpanSet SpanSet::xored(const SpanSet& other) const {
    return combine(spans(), other.spans(), [](bool a, bool b) { return a != b; });
}

}  // namespace platform::gdi
