#include "core/containers/Enumeration.h"

namespace orlo {

P<IString> nextString(const P<IConstEnum>& items)
{
    // Strings are immutable, so nothing is given away with the const.
    return const_cast<IString*>(dynamic_cast<const IString*>(items->next().get()));
}

P<IString> nextString(const P<IEnum>& items)
{
    return dynamic_cast<IString*>(items->nextMutable().get());
}

} // namespace orlo
