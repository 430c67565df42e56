#pragma once

#include "core/object/CReferencable.h"
#include "core/object/IBase.h"
#include "core/object/P.h"

namespace orlo {

/// The base of every counted class. A subclass adds its interfaces as virtual bases and is made by `newObject`.
class CObject : public CReferencable, public virtual IBase {
public:
    void addRef() const override { CReferencable::addRef(); }
    void release() const override { CReferencable::release(); }

    /// Allows every conversion, and has neither a delegate nor extensions.
    bool getCastInfo(const std::type_info& target, IBase*& delegate, const CastExtension*& extensions) const override;

    /// Returns the name of the object's class followed by " object".
    String toString() const override;
};

} // namespace orlo
