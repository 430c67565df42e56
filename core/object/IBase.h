#pragma once

#include <typeinfo>

namespace orlo {

class IBase;
class String;

/// A node of the list of objects that answer a conversion which their owner cannot. See `IBase::getCastInfo`.
struct CastExtension {
    IBase* object = nullptr;
    void* reserved = nullptr;
    const CastExtension* next = nullptr;
};

/// The root of every interface. It is always a virtual base, so an object has one count and one identity.
class IBase {
public:
    virtual ~IBase() = default;

    /// Counting is safe from any thread.
    virtual void addRef() const = 0;
    /// Drops a reference, which may destroy the object.
    virtual void release() const = 0;

    /// Asked before every conversion; false refuses it. The object may lend a `delegate` that is converted in its
    /// place, and `extensions` that are tried after it. Both arrive null.
    virtual bool getCastInfo(const std::type_info& target, IBase*& delegate,
                             const CastExtension*& extensions) const = 0;

    /// Describes the object.
    virtual String toString() const = 0;
};

} // namespace orlo
