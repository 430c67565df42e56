#pragma once

#include "core/io/IInStream.h"
#include "core/text/String.h"

namespace orlo {

/// An input stream that also gives the typed values which an IDataOutStream wrote.
class IDataInStream : public virtual IInStream {
public:
    virtual int readInt32() = 0;
    virtual double readDouble() = 0;
    virtual String readString() = 0;
};

} // namespace orlo
