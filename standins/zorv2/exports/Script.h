#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace zorv2 {

/// What a test has told the library to do, and what the library has seen. Any thread may use it.
class Script {
public:
    /// Counts a call, waits if it is to be slow, and throws Failure if it is to fail.
    void enter(const char* function);

    void fail(const char* function, int skip, int count);
    void delay(const char* function, std::chrono::milliseconds delay);
    /// Null counts the calls of all functions.
    int countCalls(const char* function) const;
    void reset();

    std::atomic<int> overstatedFrames = 0;
    std::atomic<double> readSpeed = 0.0;

private:
    struct Role {
        int calls = 0;
        int passesLeft = 0;
        int failuresLeft = 0;
        std::chrono::milliseconds delay{};

        bool failsNow() const { return passesLeft == 0 && failuresLeft != 0; }
    };

    /// Returns the role as it was before this call.
    Role advance(const char* function);

    mutable std::mutex m_mutex;
    std::map<std::string, Role> m_roles;
};

Script& script();

} // namespace zorv2
