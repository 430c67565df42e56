#include "core/object/CReferencable.h"

namespace orlo {

void CReferencable::destroy() const
{
    delete this;
}

} // namespace orlo
