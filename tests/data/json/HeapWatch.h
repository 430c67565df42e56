#pragma once

#include <cstddef>

namespace orlo {

/// Sees what this program's code makes with `new` and gives back with `delete`, through the program's own
/// operator new and delete. One watch at a time, on any thread.
class HeapWatch {
public:
    struct Held {
        int count = 0;
        std::size_t bytes = 0;
    };

    HeapWatch();
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;
    ~HeapWatch();

    /// What was made since the watch began and is still there.
    Held held() const;
    /// False when more was made than the watch can follow, which makes `held` meaningless.
    bool isComplete() const;
};

} // namespace orlo
