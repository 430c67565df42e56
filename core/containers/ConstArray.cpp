#include "core/containers/ConstArray.h"

#include "core/containers/CConstArray.h"

namespace orlo {

ConstArray::ConstArray()
    : m_array(newObject<CConstArray>())
{
}

} // namespace orlo
