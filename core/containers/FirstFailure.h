#pragma once

#include <exception>
#include <utility>

namespace orlo {

/// Calls listeners so that one that throws keeps none of the others from being called:
///
///     FirstFailure failure;
///     for (const P<IListener>& listener : m_listeners.lastToFirst())
///         failure.run([&] { listener->onEvent(*this); });
///     failure.rethrow();
///
/// The first exception is kept and thrown again by rethrow(); those after it are dropped.
class FirstFailure {
public:
    template <class Call>
    void run(Call&& call) noexcept
    {
        try {
            std::forward<Call>(call)();
        } catch (...) {
            if (!m_exception)
                m_exception = std::current_exception();
        }
    }

    /// Does nothing when nothing failed.
    void rethrow() const
    {
        if (m_exception)
            std::rethrow_exception(m_exception);
    }

private:
    std::exception_ptr m_exception;
};

} // namespace orlo
