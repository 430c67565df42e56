#include "core/containers/ItemOrder.h"

#include "core/object/Cast.h"
#include "core/object/IComparable.h"

namespace orlo {

int compareAscending(const IBase* a, const IBase* b, void* /*context*/)
{
    if (!a)
        return b ? -1 : 0;
    if (!b)
        return 1;
    return castOrThrow<IComparable>(a)->compareTo(b);
}

int compareDescending(const IBase* a, const IBase* b, void* /*context*/)
{
    const int order = compareAscending(a, b);
    // The smallest int has no negation.
    return order < 0 ? 1 : -order;
}

} // namespace orlo
