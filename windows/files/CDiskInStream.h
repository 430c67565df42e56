#pragma once

#include "data/streams/StreamAdapters.h"
#include "windows/files/CDiskIOStream.h"

namespace orlo::win32 {

/// A disk stream on an existing file that can only be read.
class CDiskInStream final : public TSeekableStreamAdapter<TInStreamAdapter<CDiskIOStream>>,
                            public virtual ISeekableInStream {
public:
    CDiskInStream(const IURI& uri, StreamShareMode share)
        : TSeekableStreamAdapter(
            newObject<CDiskIOStream>(uri, share, StreamCreation::openExisting, StreamAccess::read, false))
    {
    }
};

} // namespace orlo::win32
