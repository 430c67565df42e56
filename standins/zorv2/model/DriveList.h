#pragma once

#include "standins/zorv2/model/Drive.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zorv2 {

/// The drives that ZORV_DRIVES describes. Any thread may use it; what can fail throws Failure.
class DriveList {
public:
    /// Follows the variable if its text has changed. A drive that stays in the list stays the same object.
    void refresh();
    /// Makes the next refresh load every drive again.
    void invalidate();

    int count() const;
    std::shared_ptr<Drive> at(int index) const;
    std::shared_ptr<Drive> named(std::wstring_view path) const;

private:
    std::shared_ptr<Drive> find(std::wstring_view path) const;

    mutable std::mutex m_mutex;
    std::optional<std::wstring> m_description;
    std::vector<std::shared_ptr<Drive>> m_drives;
};

DriveList& drives();

} // namespace zorv2
