/*
 * Verifies how a manager hands requests for streams to its registered factories. A fake factory
 * records the options of the last request and answers by scheme: its one stream, an exception, or
 * null for "not mine". From this the tests tell which factory was asked, in which order, and
 * whether the options arrived unchanged. The manager under test belongs to the fixture; the last
 * test uses the process-wide one and has to clean up after itself.
 */
#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileNotFoundError.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/CStreamManager.h"
#include "data/uri/CURI.h"
#include "tests/support/Text.h"

#include <optional>
#include <tuple>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using Options = std::tuple<StreamAccess, StreamShareMode, StreamCreation, bool>;

/// Gives its one stream for the scheme "memory", and refuses the scheme "locked".
class CFakeFactory final : public CStreamFactory {
public:
    P<ISeekableOutStream> tryOpenSeekableOutStream(const IURI& uri, StreamShareMode share, StreamCreation creation,
                                                   bool deleteOnClose) override
    {
        // Counts calls to this one entry point, then lets the base class turn them into the
        // general request below.
        ++seekableOutRequests;
        return CStreamFactory::tryOpenSeekableOutStream(uri, share, creation, deleteOnClose);
    }

    // Compares identity, not content: with one stream per factory, the pointer tells who answered.
    bool made(const P<IStreamBase>& stream) const { return stream.get() == m_stream.get(); }

    // Empty until a request arrives, so it also shows that a factory was not asked at all.
    std::optional<Options> lastOptions;
    int seekableOutRequests = 0;

private:
    P<IStreamBase> tryOpen(const StreamRequest& request) override
    {
        // Recorded before the scheme is looked at, so refused and unhandled requests leave their
        // options too.
        lastOptions = {request.access, request.share, request.creation, request.deleteOnClose};
        if (request.uri.isScheme("locked"))
            throw CFileAccessDeniedError(request.uri);
        return request.uri.isScheme("memory") ? m_stream : P<IStreamBase>();
    }

    P<IStreamBase> m_stream = newObject<CMemoryIOStream>();
};

class StreamManager : public testing::Test {
protected:
    /// Tries both forms of one kind of stream on a URI that is handled, one that is not, and one that fails.
    template <class Form, class... Arguments>
    void checkKind(Form tryOpen, Form open, const Options& expected, Arguments... arguments)
    {
        for (const Form form : {tryOpen, open}) {
            // Cleared so that options left by the previous form cannot satisfy the comparison.
            first->lastOptions.reset();
            EXPECT_TRUE(first->made((manager.*form)(handled, arguments...)));
            EXPECT_EQ(first->lastOptions, expected);
            // A factory's exception passes through in both forms; it does not count as "not
            // handled".
            EXPECT_THROW((manager.*form)(CURI("locked:a"), arguments...), CFileAccessDeniedError);
        }
        // Here the two forms differ: when nobody handles the URI, the first returns null and the
        // second throws.
        EXPECT_FALSE((manager.*tryOpen)(CURI("other:a"), arguments...));
        EXPECT_THROW((manager.*open)(CURI("other:a"), arguments...), CFileNotFoundError);
    }

    P<IInStream> openHandled() { return manager.tryOpenInStream(handled, StreamShareMode::read); }

    const CURI handled{"memory:a"};
    const P<CFakeFactory> first = newObject<CFakeFactory>();
    const P<CFakeFactory> second = newObject<CFakeFactory>();
    CStreamManager manager;
};

TEST_F(StreamManager, PassesEveryKindOfRequestOnUnchanged)
{
    using F = IStreamFactory;
    constexpr auto share = StreamShareMode::readWrite;
    constexpr auto creation = StreamCreation::openAlways;
    manager.addFactory(first);

    // Input requests name only the share mode; the remaining values are filled in on the way to
    // the factory.
    const Options in{StreamAccess::read, share, StreamCreation::openExisting, false};
    checkKind(&F::tryOpenInStream, &F::openInStream, in, share);
    checkKind(&F::tryOpenResetableInStream, &F::openResetableInStream, in, share);
    checkKind(&F::tryOpenSeekableInStream, &F::openSeekableInStream, in, share);

    const Options out{StreamAccess::write, share, creation, true};
    checkKind(&F::tryOpenOutStream, &F::openOutStream, out, share, creation, true);
    checkKind(&F::tryOpenResetableOutStream, &F::openResetableOutStream, out, share, creation, true);
    checkKind(&F::tryOpenSeekableOutStream, &F::openSeekableOutStream, out, share, creation, true);

    const Options both{StreamAccess::readWrite, share, creation, true};
    checkKind(&F::tryOpenIOStream, &F::openIOStream, both, share, creation, true);
    checkKind(&F::tryOpenResetableIOStream, &F::openResetableIOStream, both, share, creation, true);
    checkKind(&F::tryOpenSeekableIOStream, &F::openSeekableIOStream, both, share, creation, true);

    // Two forms times three URIs (handled, locked, other) make six requests. Fewer would mean that
    // some were served through a different kind of stream.
    EXPECT_EQ(first->seekableOutRequests, 6) << "A factory is asked for the very kind that the caller asked for.";
}

TEST_F(StreamManager, TheOldestFactoryThatHandlesTheURIWins)
{
    EXPECT_FALSE(openHandled());
    // A manager is itself a factory. This empty one handles nothing, so the search must go on to
    // the next.
    manager.addFactory(newObject<CStreamManager>());
    manager.addFactory(first);
    manager.addFactory(second);
    // Registered a second time on purpose; the order is now empty manager, first, second, first.
    manager.addFactory(first);
    EXPECT_TRUE(first->made(openHandled()));
    // The search ends with the first answer, so the later factory has seen no request.
    EXPECT_FALSE(second->lastOptions);

    // Removes a single registration, the older one. The later entry stays behind "second", which
    // therefore wins now.
    manager.removeFactory(*first);
    EXPECT_TRUE(second->made(openHandled()));
    manager.removeFactory(*second);
    // Nothing is left to remove this time, and the call must neither throw nor touch the remaining
    // entry.
    manager.removeFactory(*second);
    EXPECT_TRUE(first->made(openHandled()));
}

TEST_F(StreamManager, TheFreeFunctionsAskTheProcessWideManager)
{
    getStreamManager()->addFactory(first);
    EXPECT_TRUE(first->made(openInStream(handled, StreamShareMode::read)));
    EXPECT_TRUE(first->made(openOutStream(handled, StreamShareMode::exclusive, StreamCreation::createAlways, true)));
    EXPECT_EQ(first->lastOptions,
              Options(StreamAccess::write, StreamShareMode::exclusive, StreamCreation::createAlways, true));

    // Undoes the registration, which would otherwise reach into other tests; the exception below
    // shows that it is gone.
    getStreamManager()->removeFactory(*first);
    EXPECT_THROW(openInStream(handled, StreamShareMode::read), CFileNotFoundError);
}

} // namespace
} // namespace orlo
