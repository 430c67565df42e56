#pragma once

#include "core/io/ISeekableIOStream.h"
#include "data/streams/StreamModes.h"

namespace orlo {

/// Opens streams by URI. Each of the nine kinds has two forms: `tryOpen...` gives null when the URI is not for this
/// factory, and `open...` throws CFileNotFoundError instead. Both throw when the URI is the factory's but fails to
/// open.
class IStreamFactory : public virtual IBase {
public:
    virtual P<IInStream> tryOpenInStream(const IURI& uri, StreamShareMode share) = 0;
    virtual P<IInStream> openInStream(const IURI& uri, StreamShareMode share) = 0;

    virtual P<IResetableInStream> tryOpenResetableInStream(const IURI& uri, StreamShareMode share) = 0;
    virtual P<IResetableInStream> openResetableInStream(const IURI& uri, StreamShareMode share) = 0;

    virtual P<ISeekableInStream> tryOpenSeekableInStream(const IURI& uri, StreamShareMode share) = 0;
    virtual P<ISeekableInStream> openSeekableInStream(const IURI& uri, StreamShareMode share) = 0;

    virtual P<IOutStream> tryOpenOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                           bool deleteOnClose) = 0;
    virtual P<IOutStream> openOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                        bool deleteOnClose) = 0;

    virtual P<IResetableOutStream> tryOpenResetableOutStream(const IURI& uri, StreamShareMode share,
                                                             StreamCreation creation, bool deleteOnClose) = 0;
    virtual P<IResetableOutStream> openResetableOutStream(const IURI& uri, StreamShareMode share,
                                                          StreamCreation creation, bool deleteOnClose) = 0;

    virtual P<ISeekableOutStream> tryOpenSeekableOutStream(const IURI& uri, StreamShareMode share,
                                                           StreamCreation creation, bool deleteOnClose) = 0;
    virtual P<ISeekableOutStream> openSeekableOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                        bool deleteOnClose) = 0;

    virtual P<IIOStream> tryOpenIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                         bool deleteOnClose) = 0;
    virtual P<IIOStream> openIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                      bool deleteOnClose) = 0;

    virtual P<IResetableIOStream> tryOpenResetableIOStream(const IURI& uri, StreamShareMode share,
                                                           StreamCreation creation, bool deleteOnClose) = 0;
    virtual P<IResetableIOStream> openResetableIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                        bool deleteOnClose) = 0;

    virtual P<ISeekableIOStream> tryOpenSeekableIOStream(const IURI& uri, StreamShareMode share,
                                                         StreamCreation creation, bool deleteOnClose) = 0;
    virtual P<ISeekableIOStream> openSeekableIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                      bool deleteOnClose) = 0;
};

} // namespace orlo
