#pragma once

#include "standins/zorv2/model/Drive.h"
#include "standins/zorv2/model/Failure.h"
#include "standins/zorv2/model/FolderCursor.h"
#include "standins/zorv2/model/TrackStream.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <variant>

namespace zorv2 {

inline constexpr ZORV_HANDLE kLibraryHandle = 1;

/// The objects behind the handles. No handle is used twice, so a stale one is always caught. Any thread may use it.
class HandleTable {
public:
    template <class T>
    ZORV_HANDLE add(std::shared_ptr<T> object)
    {
        const std::scoped_lock lock(m_mutex);
        m_objects.emplace(++m_lastHandle, std::move(object));
        return m_lastHandle;
    }

    /// Throws Failure unless the handle is that of a T.
    template <class T>
    std::shared_ptr<T> get(ZORV_HANDLE handle) const
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_objects.find(handle);
        if (found == m_objects.end() || !isOneOf<T>(*found))
            throw Failure{Error::invalidHandle};
        return std::get<std::shared_ptr<T>>(found->second);
    }

    /// Returns false, and removes nothing, unless the handle is of one of these kinds.
    template <class... Kinds>
    bool remove(ZORV_HANDLE handle)
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_objects.find(handle);
        if (found == m_objects.end() || !isOneOf<Kinds...>(*found))
            return false;
        m_objects.erase(found);
        return true;
    }

    template <class... Kinds>
    int count() const
    {
        const std::scoped_lock lock(m_mutex);
        return static_cast<int>(std::ranges::count_if(m_objects, isOneOf<Kinds...>));
    }

private:
    using Object = std::variant<std::shared_ptr<Drive>, std::shared_ptr<Disc>, std::shared_ptr<FolderCursor>,
                                std::shared_ptr<TrackStream>>;
    using Objects = std::map<ZORV_HANDLE, Object>;

    template <class... Kinds>
    static bool isOneOf(const Objects::value_type& slot)
    {
        return (std::holds_alternative<std::shared_ptr<Kinds>>(slot.second) || ...);
    }

    mutable std::mutex m_mutex;
    Objects m_objects;
    ZORV_HANDLE m_lastHandle = kLibraryHandle;
};

inline HandleTable& handles()
{
    static HandleTable table;
    return table;
}

} // namespace zorv2
