#include "tests/support/windows/DiscImage.h"
#include "tests/support/windows/StandInDrives.h"

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using Error = ZORV_StandInError;

constexpr int kBytesPerFrame = 4;

Error lastError()
{
    return static_cast<Error>(ZORV_GetLastError());
}

std::wstring lastMessage()
{
    return ZORV_GetErrorMessageW(ZORV_GetLastError());
}

Bytes read(ZORV_HANDLE stream, int frames)
{
    Bytes bytes(frames * kBytesPerFrame);
    int framesRead = 0;
    ZORV_PCMAudioStreamRead(stream, bytes.data(), frames, &framesRead);
    // Cuts the buffer to what was read; a failed read leaves the count at 0 and so gives no bytes.
    bytes.resize(framesRead * kBytesPerFrame);
    return bytes;
}

/// A mixed-mode disc that is open in the only drive.
class StandInLibrary : public testing::Test {
protected:
    ~StandInLibrary() override
    {
        // Streams go before the disc and the disc before the drive, the reverse of how they were
        // opened.
        for (const ZORV_HANDLE stream : streams)
            ZORV_PCMAudioStreamClose(stream);
        ZORV_Release(disc);
        ZORV_Release(drive);
        EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::all), 0);
    }

    ZORV_HANDLE open(int segment)
    {
        // Segments count the audio tracks from 0, so segment 0 is image.audio(1), although a data
        // track comes first on the disc.
        streams.push_back(ZORV_DiscAudioCreatePCMAudioStreamFromSegment(disc, segment, 0));
        // A stream must be prepared before it is opened.
        EXPECT_EQ(ZORV_PCMAudioStreamPrepare(streams.back()), ZORV_TRUE);
        EXPECT_EQ(ZORV_PCMAudioStreamOpen(streams.back()), ZORV_TRUE);
        return streams.back();
    }

    // The members below depend on this order, in which they are initialised: the drives need the
    // image, and each handle needs the one before it.
    const DiscImage image{{{.sectors = 4, .isData = true}, {.sectors = 3}, {.sectors = 2, .pregapSectors = 1}}};
    const StandInDrives drives{L"R:*" + image.items()};
    const ZORV_HANDLE library = ZORV_Initialize(ZORV_VERSION, 0);
    const ZORV_HANDLE drive = ZORV_OpenDrive(library, 0);
    const ZORV_HANDLE disc = ZORV_DriveOpenDisc(drive);
    std::vector<ZORV_HANDLE> streams;
};

TEST_F(StandInLibrary, ReadsAndSeeksWithinATrack)
{
    // Asks for far more than the 1764 frames of the track, so the read must stop at the track's
    // end and not run into the next one.
    EXPECT_EQ(read(open(0), 44100), image.audio(1));

    const ZORV_HANDLE stream = open(1);
    EXPECT_EQ(read(stream, 44100), image.audio(2));
    EXPECT_EQ(ZORV_PCMAudioStreamIsEndOfStream(stream), ZORV_TRUE);
    // The track has 1176 frames, and 1177 is the first position past its end.
    EXPECT_EQ(ZORV_PCMAudioStreamSeekSamples(stream, 2 * DiscImage::kFramesPerSector + 1), 0);
    EXPECT_EQ(ZORV_PCMAudioStreamSeekSamples(stream, -1), 0);

    // Frame 600 is the 13th of the second sector, so the read must start within a sector.
    EXPECT_EQ(ZORV_PCMAudioStreamSeekSamples(stream, 600), ZORV_TRUE);
    const auto start = image.audio(2).begin() + 600 * kBytesPerFrame;
    EXPECT_EQ(read(stream, 5), Bytes(start, start + 5 * kBytesPerFrame));
    EXPECT_EQ(ZORV_PCMAudioStreamGetPositionSamples(stream), 605);
}

TEST_F(StandInLibrary, RefusesWhatDoesNotExist)
{
    EXPECT_EQ(ZORV_DiscAudioCreatePCMAudioStreamFromSegment(disc, 2, 0), 0u);
    EXPECT_EQ(lastMessage(), L"No such audio track: the disc has 2");

    EXPECT_EQ(ZORV_DiscDataCreateCursorW(disc, L"/.."), 0u);
    EXPECT_EQ(lastError(), Error::noSuchEntry);
    EXPECT_EQ(ZORV_DiscDataCreateCursorW(disc, L"/missing"), 0u);

    const ZORV_HANDLE stream = open(0);
    // Streams are closed by a call of their own. The refused release leaves the stream open, as
    // the successful close after it shows.
    EXPECT_EQ(ZORV_Release(stream), 0);
    EXPECT_EQ(ZORV_PCMAudioStreamClose(stream), ZORV_TRUE);
    EXPECT_EQ(ZORV_PCMAudioStreamGetSampleRate(stream), 0);
    // A live handle of the wrong kind is refused like a closed one.
    EXPECT_EQ(ZORV_PCMAudioStreamGetSampleRate(drive), 0);
    EXPECT_EQ(lastError(), Error::invalidHandle);
}

TEST_F(StandInLibrary, FailsToReadADiscThatShrankOrLeft)
{
    // The image has 10 sectors: 4 of data, 3 of audio, a pregap of 1 and 2 more of audio. Without
    // the last one, the read of the second track gives nothing at all, not the part that is left.
    std::filesystem::resize_file(image.imagePath(), 9 * DiscImage::kBytesPerSector);
    EXPECT_TRUE(read(open(1), 44100).empty());
    EXPECT_EQ(lastError(), Error::readFailed);

    // The first audio track is still whole, so it is the missing disc that makes this read fail.
    const ZORV_HANDLE stream = open(0);
    ZORV_StandInEject(L"R:");
    EXPECT_TRUE(read(stream, 1).empty());
    EXPECT_EQ(lastError(), Error::noDisc);
}

TEST_F(StandInLibrary, SaysWhyItCannotListTheDrives)
{
    const std::filesystem::path badSheet = image.folder() / L"bad.cue";
    std::ofstream(badSheet) << "FILE disc.bin WAVE";
    // Only the last case needs the image cut to one sector; the others fail before they come to
    // it.
    std::filesystem::resize_file(image.imagePath(), DiscImage::kBytesPerSector);

    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"cdrom", L"Bad list of drives: 'cdrom' is no letter with a colon"},
        {L"R:*vinyl", L"Bad list of drives: unknown item 'vinyl'"},
        {L"R:*cue=C:\\none.cue", L"Bad CUE sheet: C:\\none.cue: the file cannot be opened"},
        {L"R:*cue=" + badSheet.wstring(),
         L"Bad CUE sheet: " + badSheet.wstring() + L": line 1: only a BINARY file is supported"},
        {L"R:*" + image.items(),
         L"Bad disc image: " + image.imagePath().wstring() + L": the image is too short for its sheet"},
    };
    for (const auto& [description, message] : cases) {
        const StandInDrives bad(description);
        // A bad list shows up as 0 drives, and the message tells why.
        EXPECT_EQ(ZORV_EnumerateDrives(library), 0);
        EXPECT_EQ(lastMessage(), message);
    }
}

TEST_F(StandInLibrary, FindsAnImageNamedInUtf8OrLatin1)
{
    std::filesystem::copy_file(image.imagePath(), image.folder() / L"\u00E9t\u00E9.bin");
    // Both byte strings name the same file. The second is not valid UTF-8, since 0xE9 would need
    // continuation bytes where "t" follows, so it has to be read as Latin-1.
    for (const char* name : {"\xC3\xA9t\xC3\xA9.bin", "\xE9t\xE9.bin"}) {
        std::ofstream(image.sheetPath()) << "FILE " << name << " BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00";
        EXPECT_EQ(ZORV_StandInInsert(L"R:", image.items().c_str()), ZORV_TRUE) << name;
    }
}

TEST_F(StandInLibrary, FailsTheCallsItIsToldToAndKeepsErrorsByThread)
{
    // Lets one call through, fails the next two and then works again. Failed calls are counted
    // too.
    ZORV_StandInFail("ZORV_GetDriveCount", 1, 2);
    for (const int expected : {1, 0, 0, 1})
        EXPECT_EQ(ZORV_GetDriveCount(library), expected);
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_GetDriveCount"), 4);

    // The other thread gets an error of its own. This one must still see its injected error, which
    // the successful fourth call has not cleared.
    std::thread([] { ZORV_Release(0); }).join();
    EXPECT_EQ(lastError(), Error::injected);
}

} // namespace
} // namespace orlo
