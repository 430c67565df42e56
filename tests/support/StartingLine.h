#pragma once

#include <atomic>
#include <thread>

namespace orlo {

/// Lets so many threads start together. Not std::latch, which in MinGW's GCC 12 now and then fails to wake a waiter.
class StartingLine {
public:
    explicit StartingLine(int threads)
        : m_missing(threads)
    {
    }

    void arriveAndWait()
    {
        --m_missing;
        while (m_missing > 0)
            std::this_thread::yield();
    }

private:
    std::atomic<int> m_missing;
};

} // namespace orlo
