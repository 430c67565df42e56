#pragma once

#include "core/errors/CException.h"

#include <cstdint>

namespace orlo {

/// A request for memory failed.
class COutOfmemoryException : public CException {
public:
    explicit COutOfmemoryException(const String& description = null, std::uint64_t size = 0);

    /// The size of the request in bytes.
    std::uint64_t getSize() const { return m_size; }

private:
    std::uint64_t m_size;
};

} // namespace orlo
