#pragma once

#include "core/object/P.h"

namespace orlo {

/// Converts an object to the interface or class `T`, as far as its `getCastInfo` allows. Returns null when it does
/// not convert. The result is borrowed: it lives as long as the object.
template <class T>
T* cast(IBase* object, bool followDelegate = true)
{
    IBase* delegate = nullptr;
    const CastExtension* extension = nullptr;
    if (!object || !object->getCastInfo(typeid(T), delegate, extension))
        return nullptr;
    if (delegate && followDelegate)
        return cast<T>(delegate);

    T* result = dynamic_cast<T*>(object);
    for (; !result && extension; extension = extension->next)
        result = cast<T>(extension->object, false);
    return result;
}

template <class T>
const T* cast(const IBase* object, bool followDelegate = true)
{
    return cast<T>(const_cast<IBase*>(object), followDelegate);
}

template <class T, class U>
auto* cast(const P<U>& object)
{
    return cast<T>(object.get());
}

[[noreturn]] void throwCastError(const IBase& object, const std::type_info& target);

/// As `cast`, but throws `CCastError` when an object does not convert. Null still gives null.
template <class T, class U>
auto* castOrThrow(U* object)
{
    auto* result = cast<T>(object);
    if (object && !result)
        throwCastError(*object, typeid(T));
    return result;
}

template <class T, class U>
auto* castOrThrow(const P<U>& object)
{
    return castOrThrow<T>(object.get());
}

} // namespace orlo
