#pragma once

#include "core/object/CObject.h"
#include "data/streams/IStreamFactory.h"

#include <functional>

namespace orlo {

/// A request for a stream, whichever operation of IStreamFactory it came by.
struct StreamRequest {
    const IURI& uri;
    StreamAccess access;
    StreamShareMode share;
    StreamCreation creation; ///< `openExisting` for an input stream.
    bool deleteOnClose;      ///< False for an input stream.

    /// Puts the request to another factory, through the `tryOpen...` operation by which it came.
    std::function<P<IStreamBase>(IStreamFactory&)> forwardTo;
};

/// The base of stream factories: it brings the eighteen operations down to `tryOpen`.
class CStreamFactory : public CObject, public virtual IStreamFactory {
public:
    P<IInStream> tryOpenInStream(const IURI& uri, StreamShareMode share) override;
    P<IInStream> openInStream(const IURI& uri, StreamShareMode share) override;

    P<IResetableInStream> tryOpenResetableInStream(const IURI& uri, StreamShareMode share) override;
    P<IResetableInStream> openResetableInStream(const IURI& uri, StreamShareMode share) override;

    P<ISeekableInStream> tryOpenSeekableInStream(const IURI& uri, StreamShareMode share) override;
    P<ISeekableInStream> openSeekableInStream(const IURI& uri, StreamShareMode share) override;

    P<IOutStream> tryOpenOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                   bool deleteOnClose) override;
    P<IOutStream> openOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                bool deleteOnClose) override;

    P<IResetableOutStream> tryOpenResetableOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                     bool deleteOnClose) override;
    P<IResetableOutStream> openResetableOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                  bool deleteOnClose) override;

    P<ISeekableOutStream> tryOpenSeekableOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                   bool deleteOnClose) override;
    P<ISeekableOutStream> openSeekableOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                bool deleteOnClose) override;

    P<IIOStream> tryOpenIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                 bool deleteOnClose) override;
    P<IIOStream> openIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                              bool deleteOnClose) override;

    P<IResetableIOStream> tryOpenResetableIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                   bool deleteOnClose) override;
    P<IResetableIOStream> openResetableIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                bool deleteOnClose) override;

    P<ISeekableIOStream> tryOpenSeekableIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                 bool deleteOnClose) override;
    P<ISeekableIOStream> openSeekableIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                              bool deleteOnClose) override;

private:
    /// Gives null when the URI is not for this factory, and otherwise a stream that converts to the interface asked
    /// for.
    virtual P<IStreamBase> tryOpen(const StreamRequest& request) = 0;

    template <class Stream, class... Options>
    using TryForm = P<Stream> (IStreamFactory::*)(const IURI&, StreamShareMode, Options...);

    template <class Stream, class... Options>
    P<Stream> tryOpenBy(TryForm<Stream, Options...> form, const IURI& uri, StreamShareMode share, Options... options);
};

} // namespace orlo
