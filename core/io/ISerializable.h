#pragma once

#include "core/object/IBase.h"

namespace orlo {

class IDataInStream;
class IDataOutStream;

/// An object that can write itself to a typed stream and read itself back. The stream's errors pass through.
class ISerializable : public virtual IBase {
public:
    virtual void serialize(IDataOutStream& writer) const = 0;

    /// Returns true on success.
    virtual bool deserialize(IDataInStream& reader) = 0;
};

} // namespace orlo
