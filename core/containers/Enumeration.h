#pragma once

#include "core/containers/IEnum.h"
#include "core/containers/TPullRange.h"
#include "core/object/Cast.h"
#include "core/text/String.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace orlo {

/// Takes the next item as a string; null when it is none. Throws CEndOfEnumError past the end.
P<IString> nextString(const P<IConstEnum>& items);
P<IString> nextString(const P<IEnum>& items);

/// The enumerator that can hand out a T: a const T needs no more than an IConstEnum.
template <class T>
using EnumFor = std::conditional_t<std::is_const_v<T>, IConstEnum, IEnum>;

/// Takes the next item, modifiable where the enumerator's type allows it.
inline PC<IBase> takeNext(IConstEnum& items)
{
    return items.next();
}

inline P<IBase> takeNext(IEnum& items)
{
    return items.nextMutable();
}

/// The remaining items of an enumerator, each as a P<T>. An item that is neither null nor a T throws CCastError.
///
///     for (const PC<IURI>& root : itemsOf<const IURI>(fileSystem.getRootURIs()))
template <class T>
auto itemsOf(P<EnumFor<T>> items)
{
    return TPullRange([items = std::move(items)]() -> std::optional<P<T>> {
        if (!items->hasNext())
            return std::nullopt;
        return P<T>(castOrThrow<std::remove_const_t<T>>(takeNext(*items)));
    });
}

/// The remaining items of an enumerator, each as a String; the null string for an item that is none.
inline auto stringsOf(P<IConstEnum> items)
{
    return TPullRange([items = std::move(items)]() -> std::optional<String> {
        if (!items->hasNext())
            return std::nullopt;
        return String(nextString(items));
    });
}

} // namespace orlo
