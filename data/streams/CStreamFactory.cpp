#include "data/streams/CStreamFactory.h"

#include "core/errors/CFileNotFoundError.h"
#include "core/object/Cast.h"

#include <concepts>

namespace orlo {
namespace {

template <class Stream>
constexpr StreamAccess accessOf()
{
    if constexpr (std::derived_from<Stream, IIOStream>)
        return StreamAccess::readWrite;
    else
        return std::derived_from<Stream, IOutStream> ? StreamAccess::write : StreamAccess::read;
}

struct WriteOptions {
    StreamCreation creation = StreamCreation::openExisting;
    bool deleteOnClose = false;
};

template <class Stream>
P<Stream> found(P<Stream> stream, const IURI& uri)
{
    if (!stream)
        throw CFileNotFoundError(uri);
    return stream;
}

} // namespace

template <class Stream, class... Options>
P<Stream> CStreamFactory::tryOpenBy(TryForm<Stream, Options...> form, const IURI& uri, StreamShareMode share,
                                    Options... options)
{
    const auto [creation, deleteOnClose] = WriteOptions{options...};
    const auto forwardTo = [&](IStreamFactory& other) -> P<IStreamBase> {
        return (other.*form)(uri, share, options...);
    };
    const P<IStreamBase> stream = tryOpen({uri, accessOf<Stream>(), share, creation, deleteOnClose, forwardTo});
    return castOrThrow<Stream>(stream);
}

P<IInStream> CStreamFactory::tryOpenInStream(const IURI& uri, StreamShareMode share)
{
    return tryOpenBy(&IStreamFactory::tryOpenInStream, uri, share);
}

P<IInStream> CStreamFactory::openInStream(const IURI& uri, StreamShareMode share)
{
    return found(tryOpenInStream(uri, share), uri);
}

P<IResetableInStream> CStreamFactory::tryOpenResetableInStream(const IURI& uri, StreamShareMode share)
{
    return tryOpenBy(&IStreamFactory::tryOpenResetableInStream, uri, share);
}

P<IResetableInStream> CStreamFactory::openResetableInStream(const IURI& uri, StreamShareMode share)
{
    return found(tryOpenResetableInStream(uri, share), uri);
}

P<ISeekableInStream> CStreamFactory::tryOpenSeekableInStream(const IURI& uri, StreamShareMode share)
{
    return tryOpenBy(&IStreamFactory::tryOpenSeekableInStream, uri, share);
}

P<ISeekableInStream> CStreamFactory::openSeekableInStream(const IURI& uri, StreamShareMode share)
{
    return found(tryOpenSeekableInStream(uri, share), uri);
}

P<IOutStream> CStreamFactory::tryOpenOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                               bool deleteOnClose)
{
    return tryOpenBy(&IStreamFactory::tryOpenOutStream, uri, share, creation, deleteOnClose);
}

P<IOutStream> CStreamFactory::openOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                            bool deleteOnClose)
{
    return found(tryOpenOutStream(uri, share, creation, deleteOnClose), uri);
}

P<IResetableOutStream> CStreamFactory::tryOpenResetableOutStream(const IURI& uri, StreamShareMode share,
                                                                 StreamCreation creation, bool deleteOnClose)
{
    return tryOpenBy(&IStreamFactory::tryOpenResetableOutStream, uri, share, creation, deleteOnClose);
}

P<IResetableOutStream> CStreamFactory::openResetableOutStream(const IURI& uri, StreamShareMode share,
                                                              StreamCreation creation, bool deleteOnClose)
{
    return found(tryOpenResetableOutStream(uri, share, creation, deleteOnClose), uri);
}

P<ISeekableOutStream> CStreamFactory::tryOpenSeekableOutStream(const IURI& uri, StreamShareMode share,
                                                               StreamCreation creation, bool deleteOnClose)
{
    return tryOpenBy(&IStreamFactory::tryOpenSeekableOutStream, uri, share, creation, deleteOnClose);
}

P<ISeekableOutStream> CStreamFactory::openSeekableOutStream(const IURI& uri, StreamShareMode share,
                                                            StreamCreation creation, bool deleteOnClose)
{
    return found(tryOpenSeekableOutStream(uri, share, creation, deleteOnClose), uri);
}

P<IIOStream> CStreamFactory::tryOpenIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                             bool deleteOnClose)
{
    return tryOpenBy(&IStreamFactory::tryOpenIOStream, uri, share, creation, deleteOnClose);
}

P<IIOStream> CStreamFactory::openIOStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                          bool deleteOnClose)
{
    return found(tryOpenIOStream(uri, share, creation, deleteOnClose), uri);
}

P<IResetableIOStream> CStreamFactory::tryOpenResetableIOStream(const IURI& uri, StreamShareMode share,
                                                               StreamCreation creation, bool deleteOnClose)
{
    return tryOpenBy(&IStreamFactory::tryOpenResetableIOStream, uri, share, creation, deleteOnClose);
}

P<IResetableIOStream> CStreamFactory::openResetableIOStream(const IURI& uri, StreamShareMode share,
                                                            StreamCreation creation, bool deleteOnClose)
{
    return found(tryOpenResetableIOStream(uri, share, creation, deleteOnClose), uri);
}

P<ISeekableIOStream> CStreamFactory::tryOpenSeekableIOStream(const IURI& uri, StreamShareMode share,
                                                             StreamCreation creation, bool deleteOnClose)
{
    return tryOpenBy(&IStreamFactory::tryOpenSeekableIOStream, uri, share, creation, deleteOnClose);
}

P<ISeekableIOStream> CStreamFactory::openSeekableIOStream(const IURI& uri, StreamShareMode share,
                                                          StreamCreation creation, bool deleteOnClose)
{
    return found(tryOpenSeekableIOStream(uri, share, creation, deleteOnClose), uri);
}

} // namespace orlo
