#pragma once

#include "core/io/IURI.h"
#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

/// What all byte streams have in common. Positions and sizes count bytes.
class IStreamBase : public virtual IBase {
public:
    virtual std::uint64_t getPosition() const = 0;
    virtual std::uint64_t getSize() const = 0;

    virtual bool isClosed() const = 0;
    /// From now on reading, writing and seeking throw CStreamClosedError, unless the stream's class says otherwise.
    virtual void close() = 0;

    /// Null when the stream has no URI.
    virtual P<IURI> getURI() const = 0;
};

} // namespace orlo
