#pragma once

#include "data/streams/IStreamFactory.h"

namespace orlo {

/// A stream factory that asks the factories added to it, oldest first, until one gives a stream. Any thread may use it.
/// It stays locked while a factory works, so a factory must not wait for another thread that uses the manager.
class IStreamManager : public virtual IStreamFactory {
public:
    virtual void addFactory(P<IStreamFactory> factory) = 0;
    /// Takes back one `addFactory`, the oldest; a factory that is not there changes nothing.
    virtual void removeFactory(const IStreamFactory& factory) = 0;
};

/// The process-wide stream manager.
const P<IStreamManager>& getStreamManager();

/// The creator of the process-wide stream manager. The platform defines it and adds its own factories.
P<IStreamManager> createStreamManager();

/// Opens a stream through the process-wide manager. Throws CFileNotFoundError when no factory handles the URI.
P<IInStream> openInStream(const IURI& uri, StreamShareMode share);
P<IOutStream> openOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation, bool deleteOnClose);

} // namespace orlo
