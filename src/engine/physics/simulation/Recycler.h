#pragma once

#include <deque>
#include <memory>
#include <vector>

namespace Zelmor {

/// Hands out records that stay where they are. One that is given back stays readable until the next `Recycle`.
template <class T>
class Recycler {
public:
    /// Reaches the heap only when more are in use at once than ever before.
    T& Take() {
        if (spare.empty()) return Make();
        T* record = spare.back();
        spare.pop_back();
        std::destroy_at(record);
        return *std::construct_at(record);
    }

    void GiveBack(T& record) { returned.push_back(&record); }

    /// Makes records up front, so that so many in use at once come from the spares.
    void Reserve(int count) {
        const auto wanted = static_cast<std::size_t>(count);
        returned.reserve(wanted);
        spare.reserve(wanted);
        while (all.size() < wanted) spare.push_back(&Make());
    }

    void Recycle() {
        spare.insert(spare.end(), returned.begin(), returned.end());
        returned.clear();
    }

    int CountInUse() const { return static_cast<int>(all.size() - spare.size() - returned.size()); }

private:
    /// The lists of spares keep room for every record, so that giving one back allocates nothing.
    T& Make() {
        T& made = all.emplace_back();
        if (all.size() > spare.capacity()) {
            spare.reserve(2 * all.size());
            returned.reserve(2 * all.size());
        }
        return made;
    }

    std::deque<T> all;
    std::vector<T*> returned;
    std::vector<T*> spare;
};

}  // namespace Zelmor
