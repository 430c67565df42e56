/*
 * Checks streams on real files: opening, sharing, reading, writing, seeking and closing. The
 * fixture makes a file of ten digits in a fresh temporary folder, and most tests open it through
 * the stream manager. Opening takes a share mode, a way of creation and whether the file goes once
 * its stream is closed. Many streams here are unnamed temporaries that close at the end of their
 * statement, which frees the file for the next one.
 */
#include "core/errors/CCastError.h"
#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CStreamClosedError.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/IStreamManager.h"
#include "data/uri/CURI.h"
#include "tests/support/Text.h"
#include "tests/support/windows/TempFolder.h"
#include "tests/windows/files/AwkwardNames.h"
#include "windows/files/Links.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"

#include <gtest/gtest.h>
#include <winioctl.h>

namespace orlo::win32 {
namespace {

using enum StreamCreation;
using enum StreamShareMode;

std::string readText(IInStream& in, int count)
{
    std::string text(static_cast<std::size_t>(count), '\0');
    // The stream may give less than was asked for. The text is cut to what came, so at the end of
    // the file it is empty.
    text.resize(static_cast<std::size_t>(in.read(text.data(), count)));
    return text;
}

class DiskStream : public testing::Test {
protected:
    P<ISeekableIOStream> openDigits() { return streams.openSeekableIOStream(*digits, exclusive, openExisting, false); }

    IStreamManager& streams = *getStreamManager();
    const TempFolder temp;
    // Each digit is its own offset, so the text that is read tells the position. `temp` must be
    // declared before this member, which is made from it.
    const P<IURI> digits = temp.write(L"digits", "0123456789");
};

TEST_F(DiskStream, WritesAndReadsFilesOfAwkwardNames)
{
    for (const std::wstring& name : awkwardNames()) {
        const P<IURI> uri = temp.write(name, "the old content");
        // The new text is shorter than the old, so a file that was not emptied would show the old
        // one's tail.
        EXPECT_EQ(openOutStream(*uri, exclusive, createAlways, false)->write("new", 3), 3);
        EXPECT_EQ(temp.read(name), "new");
        EXPECT_EQ(readText(*openInStream(*uri, read), 10), "new");
    }
}

TEST_F(DiskStream, OpensTheNamedEntryAndNoDevice)
{
    temp.write(L"n", "other");
    // Even with a real file of this name in the folder, opening it by this name is refused below.
    temp.write(L"NUL", "file");
    const P<IURI> named = temp.write(L"n.", "named");

    EXPECT_EQ(readText(*openInStream(*named, read), 10), "named");
    EXPECT_EQ(openOutStream(*named, exclusive, createAlways, false)->write("new", 3), 3);
    for (const wchar_t* device : {L"NUL", L"com1.txt"}) {
        EXPECT_THROW(openOutStream(*temp.uri(device), exclusive, createAlways, false), CFileError);
        EXPECT_THROW(openInStream(*temp.uri(device), read), CFileError);
    }
    EXPECT_EQ(temp.contents(), "NUL=file digits=0123456789 n=other n.=new");
}

// Windows shows such a link, and a stream of it writes where it leads, as a stream of any link does.
TEST_F(DiskStream, CreatesNoFileWhereAHiddenLinkWouldPutIt)
{
    if (!actsThroughLinks())
        GTEST_SKIP() << "only Wine hides a link that leads nowhere";
    temp.write(L"outside/gone");
    const P<IURI> link = temp.linkFile(L"link", L"outside/gone");
    // Deleting the target after the link was made leaves a link that leads nowhere.
    ASSERT_TRUE(DeleteFileW(WideText(L"\\\\?\\" + temp.path(L"outside/gone")).get()));

    // Both ways make a missing file, and through the link that would be the file outside.
    for (const StreamCreation creation : {createAlways, openAlways}) {
        EXPECT_THROW(openOutStream(*link, exclusive, creation, false), CError);
        EXPECT_FALSE(temp.exists(L"outside/gone"));
    }
}

TEST_F(DiskStream, HandlesFileURIsInAnyCaseAndBarePathsOnly)
{
    EXPECT_EQ(openInStream(CURI("FILE", digits->getPath()), read)->getSize(), 10U);
    // Without a scheme the URI counts as a path of this computer.
    EXPECT_EQ(openInStream(CURI(null, digits->getPath()), read)->getSize(), 10U);
    // A scheme that nothing handles gives null, while a file URI without a path, as below, is
    // handled and throws.
    EXPECT_EQ(streams.tryOpenInStream(CURI("web", digits->getPath()), read), nullptr);
    EXPECT_THROW(streams.tryOpenInStream(CURI(String("file://host")), read), CFileNotFoundError);
}

TEST_F(DiskStream, ShowsOnlyTheSideThatWasAskedFor)
{
    // The object itself must not offer the other interface, or a caller could cast its way to
    // writing.
    EXPECT_EQ(cast<IOutStream>(streams.openSeekableInStream(*digits, read)), nullptr);
    EXPECT_EQ(cast<IInStream>(streams.openSeekableOutStream(*digits, read, openExisting, false)), nullptr);
}

TEST_F(DiskStream, CreatesAndDeletesAsAsked)
{
    // `openAlways` keeps the content, so only the first two digits change and "23456789" stays.
    openOutStream(*digits, exclusive, openAlways, false)->write("ab", 2);
    openOutStream(*temp.uri(L"made"), exclusive, openAlways, false);
    // The last argument makes the file go with its stream, which ends with this statement. The
    // listing below therefore lacks it.
    openOutStream(*temp.uri(L"passing"), exclusive, createAlways, true)->write("x", 1);
    EXPECT_THROW(openOutStream(*temp.uri(L"missing"), exclusive, openExisting, false), CFileNotFoundError);
    // Neither this share mode nor the creation below is a named value. Both must be refused before
    // the file is touched, or `createAlways` would have emptied it.
    EXPECT_THROW(openOutStream(*digits, StreamShareMode{3}, createAlways, false), CInvalidArgError);
    EXPECT_THROW(openOutStream(*digits, exclusive, StreamCreation{0}, false), CInvalidArgError);
    EXPECT_THROW(openInStream(*temp.uri(), read), CFileAccessDeniedError);

    EXPECT_EQ(temp.contents(), "digits=ab23456789 made=");
}

TEST_F(DiskStream, LetsOthersDoWhatTheShareModeAllows)
{
    P<IInStream> held = openInStream(*digits, exclusive);
    // The new stream would allow everything, but the one already open allows nothing.
    EXPECT_THROW(openInStream(*digits, readWrite), CError);

    held->close();
    held = openInStream(*digits, read);
    EXPECT_NO_THROW(openInStream(*digits, read));
    // The refused writer wanted to empty the file; the size checked next shows that it did not.
    EXPECT_THROW(openOutStream(*digits, readWrite, createAlways, false), CError);
    EXPECT_EQ(held->getSize(), 10U);

    // The new stream opens before the assignment lets the old one go. That works because the old
    // one allows others to read.
    held = openInStream(*digits, readWrite);
    EXPECT_NO_THROW(openOutStream(*digits, readWrite, openExisting, false));
    // `held` is still open here, so this mode allows deletion as well as reading and writing.
    EXPECT_TRUE(DeleteFileW(WideText(temp.path(L"digits")).get()));
}

TEST_F(DiskStream, StopsReadingAndSkippingAtTheEnd)
{
    const P<ISeekableIOStream> stream = openDigits();
    std::string buffer(10, '.');

    stream->seekFromEnd(-4);
    // Four bytes are left from offset 6 on. They reach the buffer before the error is thrown, and
    // the other six places stay as they were.
    EXPECT_THROW(stream->readFully(buffer.data(), 10), CEndOfStreamError);
    EXPECT_EQ(buffer, "6789......");

    stream->seekRelative(-3);
    EXPECT_FALSE(stream->isEndOfStream());
    // The position went back from 10 to 7, so only three bytes can be skipped.
    EXPECT_EQ(stream->skip(100), 3);
    EXPECT_TRUE(stream->isEndOfStream());

    // Unlike `skip`, this goes past the end without an error: 10 + 5 = 15. From there `skip` and
    // `read` give 0 and leave the position alone.
    stream->skipFully(5);
    EXPECT_EQ(stream->skip(1), 0);
    EXPECT_EQ(readText(*stream, 1), "");
    EXPECT_EQ(stream->getPosition(), 15U);
}

TEST_F(DiskStream, RefusesNegativeCountsAndPositions)
{
    const P<ISeekableIOStream> stream = openDigits();
    char byte = 0;

    EXPECT_THROW(stream->read(&byte, -1), CInvalidArgError);
    EXPECT_THROW(stream->write(&byte, -1), CInvalidArgError);
    // The position is 0, so one step back would lie before the file, and it must not move.
    EXPECT_THROW(stream->seekRelative(-1), CError);
    EXPECT_EQ(stream->getPosition(), 0U);
}

TEST_F(DiskStream, ReturnsToItsOwnMarkersOnly)
{
    const P<ISeekableIOStream> stream = openDigits();
    stream->seek(8);
    const P<IStreamMarker> marker = stream->createMarker();
    // Writing at 8 replaces the last two digits and lengthens the file to 12 bytes. Back at the
    // marker, four bytes are left to read.
    stream->write("abcd", 4);
    stream->flush();

    stream->reset(*marker);
    EXPECT_EQ(readText(*stream, 10), "abcd");
    EXPECT_THROW(stream->reset(*newObject<CMemoryIOStream>()->createMarker()), CCastError);
}

TEST_F(DiskStream, KeepsOnlyItsURIOnceClosed)
{
    const P<ISeekableIOStream> stream = openDigits();
    EXPECT_FALSE(stream->isClosed());
    stream->close();
    // Closing twice is allowed.
    stream->close();

    EXPECT_TRUE(stream->isClosed());
    EXPECT_TRUE(stream->getURI()->equals(*digits));
    EXPECT_THROW(stream->getPosition(), CStreamClosedError);
    // Nothing would be skipped here, nor written two lines below, but a closed stream refuses even
    // that.
    EXPECT_THROW(stream->skip(0), CStreamClosedError);
    EXPECT_THROW(readText(*stream, 1), CStreamClosedError);
    EXPECT_THROW(stream->write("", 0), CStreamClosedError);
    EXPECT_THROW(stream->flush(), CStreamClosedError);
}

TEST_F(DiskStream, ReachesBeyondFourGibibytesAlsoWhereTheLowHalfLooksLikeAFailure)
{
    // The low 32 bits are all ones, which Windows' older calls for size and position also return
    // on failure.
    constexpr std::uint64_t kSize = 0x1'FFFF'FFFF;
    {
        // This handle shares the file with nobody, so the block must close it before `openDigits`
        // can open the file.
        const FileHandle file(
            CreateFileW(WideText(temp.path(L"digits")).get(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD unused = 0;
        // In a sparse file the gap of almost 8 GiB takes no room on the disk.
        DeviceIoControl(file.get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
    }
    const P<ISeekableIOStream> stream = openDigits();
    stream->seek(kSize - 3);
    stream->write("far", 3);

    // Leaves an old error behind. Code that takes the low half for a failure and then asks for the
    // last error would be misled by it.
    SetLastError(ERROR_GEN_FAILURE);
    EXPECT_EQ(stream->getSize(), kSize);
    SetLastError(ERROR_GEN_FAILURE);
    EXPECT_EQ(stream->getPosition(), kSize);
    stream->seekFromEnd(-3);
    EXPECT_EQ(readText(*stream, 10), "far");
    stream->seek(0);
    // The largest count that fits the parameter must come back whole; the file is long enough for
    // it.
    EXPECT_EQ(stream->skip(INT_MAX), INT_MAX);
}

} // namespace
} // namespace orlo::win32
