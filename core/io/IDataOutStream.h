#pragma once

#include "core/io/IOutStream.h"
#include "core/text/String.h"

namespace orlo {

/// An output stream that also takes typed values. Whoever serialises an object supplies it, and decides the format.
class IDataOutStream : public virtual IOutStream {
public:
    virtual void writeInt32(int value) = 0;
    virtual void writeString(const String& value) = 0;
    virtual void writeDouble(double value) = 0;
};

} // namespace orlo
