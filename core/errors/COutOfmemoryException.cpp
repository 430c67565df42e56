#include "core/errors/COutOfmemoryException.h"

namespace orlo {

COutOfmemoryException::COutOfmemoryException(const String& description, std::uint64_t size)
    : CException(orUnspecified(description), "OutOfMemory")
    , m_size(size)
{
}

} // namespace orlo
