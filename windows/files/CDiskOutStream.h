#pragma once

#include "data/streams/StreamAdapters.h"
#include "windows/files/CDiskIOStream.h"

namespace orlo::win32 {

/// A disk stream that can only be written.
class CDiskOutStream final : public TSeekableStreamAdapter<TOutStreamAdapter<CDiskIOStream>>,
                             public virtual ISeekableOutStream {
public:
    CDiskOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation, bool deleteOnClose)
        : TSeekableStreamAdapter(newObject<CDiskIOStream>(uri, share, creation, StreamAccess::write, deleteOnClose))
    {
    }
};

} // namespace orlo::win32
