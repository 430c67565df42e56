/*
 * Feeds cue sheets written as string literals to parseCueSheet and passes the result to
 * audioSegments together with an image size in bytes. One test compares the segments of a good
 * sheet with numbers worked out by hand. The other two go through complaintAbout, which turns a
 * CueError into its message, so that bad sheets and unfitting images can be checked as plain text.
 */
#include "standins/zorv2/cue/CueSheet.h"

#include <gtest/gtest.h>

namespace zorv2 {
namespace {

constexpr std::uint64_t kSector = 2352;

// Runs both stages, so a complaint may come from the parsing or from the fitting to the image. The
// default of 1000 sectors is longer than the times in the table of bad sheets need, the latest
// being 00:03:00 or sector 225, so image size does not disturb those cases.
std::string complaintAbout(const std::string& text, std::uint64_t imageBytes = 1000 * kSector)
{
    try {
        audioSegments(parseCueSheet(text), imageBytes);
    } catch (const CueError& error) {
        return error.what();
    }
    return "none";
}

TEST(CueSheet, GivesTheAudioTracksAsATableOfContentsHasThem)
{
    // The sheet mixes what a parser must put up with: a byte order mark, an unclosed quote in a
    // REM, a command in lower case, a blank line, tabs, both kinds of line end and a last line
    // without one.
    const CueSheet sheet = parseCueSheet("\xEF\xBB\xBFREM a \"comment\r\n"
                                         "TITLE \"An album\"\r\n"
                                         "file \"my disc.bin\" binary\r\n"
                                         "\r\n"
                                         "\tTRACK 01 MODE1/2352\r\n"
                                         "\t\tINDEX 01 00:00:00\r\n"
                                         "  TRACK 02 AUDIO\n"
                                         "    PREGAP 00:02:00\n"
                                         "    INDEX 01 00:04:00\n"
                                         "    INDEX 02 00:05:00\n"
                                         "  TRACK 03 AUDIO\n"
                                         "    FLAGS DCP\n"
                                         "    INDEX 00 00:59:74\n"
                                         "    INDEX 01 01:00:09\n"
                                         "  TRACK 04 MODE2/2352\n"
                                         "    INDEX 01 02:00:00\n"
                                         "  TRACK 05 AUDIO\n"
                                         "    INDEX 01 100:00:00");

    EXPECT_EQ(sheet.imageName, "my disc.bin");
    // Each segment is start, length and gap in sectors, 75 to the second. Track 2 starts at 4 * 75
    // = 300, runs 4209 sectors to INDEX 01 of track 3 at 4509, and has its PREGAP of 2 * 75 = 150.
    // Track 3 has the gap 4509 - 4499 = 10 from its INDEX 00 and ends at 9000, where the data
    // track begins. Track 5 runs to the end of the image.
    const std::vector<Segment> expected{{300, 4209, 150}, {4509, 4491, 10}, {450'000, 1'550'000, 0}};
    EXPECT_EQ(audioSegments(sheet, 2'000'000 * kSector), expected);
}

TEST(CueSheet, SaysWhatIsWrongWithASheet)
{
    const std::string file = "FILE a.bin BINARY\n";
    const std::string track = file + "TRACK 01 AUDIO\n";
    const std::string started = track + "INDEX 01 00:01:00\n";
    // Complaints found at a command carry its line number, while a track without INDEX 01 is named
    // by its track number. The time cases sit just past the limits, with frame 75 and second 60,
    // and a track that starts at the same time as the one before is refused too.
    const std::pair<std::string, const char*> cases[] = {
        {"", "the sheet has no track"},
        {"RIFF", "line 1: unknown command"},
        {"FILE", "line 1: FILE names no file"},
        {"FILE \"a.bin BINARY", "line 1: only a BINARY file is supported"},
        {"FILE a.wav WAVE", "line 1: only a BINARY file is supported"},
        {"TRACK 01 AUDIO", "line 1: TRACK comes before FILE"},
        {file + "INDEX 01 00:00:00", "line 2: the command belongs after a TRACK"},
        {file + "TRACK 00 AUDIO", "line 2: track number out of order"},
        {file + "TRACK 100 AUDIO", "line 2: bad track number"},
        {file + "TRACK 01 MODE1/2048", "line 2: only tracks of 2352-byte sectors are supported"},
        {track + "INDEX 00 00:00:00", "track 1 has no INDEX 01"},
        {track + "TRACK 02 AUDIO", "track 1 has no INDEX 01"},
        {track + "INDEX 02 00:00:00", "line 3: index number out of order"},
        {track + "INDEX 01 00:00:75", "line 3: bad time"},
        {track + "INDEX 01 00:60:00", "line 3: bad time"},
        {track + "INDEX 01 -1:00:00", "line 3: bad time"},
        {track + "INDEX 01 99999999999:00:00", "line 3: bad time"},
        {track + "INDEX 01 00:00", "line 3: bad time"},
        {started + file, "line 4: only one FILE is supported"},
        {started + "TRACK 03 AUDIO", "line 4: track number out of order"},
        {started + "TRACK 02 AUDIO\nINDEX 01 00:01:00", "line 5: index time out of order"},
        {started + "TRACK 02 AUDIO\nINDEX 00 00:03:00\nINDEX 01 00:02:00", "line 6: index time out of order"},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_EQ(complaintAbout(text), complaint) << text;
}

TEST(CueSheet, RefusesAnImageThatDoesNotFit)
{
    const std::string sheet = "FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:01:00";
    // INDEX 01 lies at sector 75, so an image of 75 sectors leaves the track empty and 76 leaves
    // it one sector.
    EXPECT_EQ(complaintAbout(sheet, 75 * kSector), "the image is too short for its sheet");
    EXPECT_EQ(complaintAbout(sheet, 76 * kSector), "none");
    EXPECT_EQ(complaintAbout(sheet, 76 * kSector + 4), "the image ends inside a sector");
    // This makes 2^31 sectors, one more than a signed 32-bit number holds. The byte count itself
    // fits because kSector has 64 bits.
    EXPECT_EQ(complaintAbout(sheet, kSector << 31), "the image is too long for a disc");
}

} // namespace
} // namespace zorv2
