/*
 * Parses a CUE sheet and works out where its audio tracks lie in the image. The text is cut into
 * lines and the lines into words, all as views into the caller's text. SheetReader checks each
 * command against the state left by those before it, so errors surface at the first line that
 * breaks the order. `audioSegments` then needs the size of the image, because the sheet does not
 * say where the last track ends.
 */
#include "standins/zorv2/cue/CueSheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace zorv2 {
namespace {

using namespace std::string_view_literals;

constexpr auto kByteOrderMark = "\xEF\xBB\xBF"sv;
// Lines are cut at "\n" alone; counting "\r" as a blank lets files with Windows line ends through.
constexpr auto kBlanks = " \t\r"sv;
constexpr int kLastTrack = 99;
constexpr int kLastIndex = 99;
constexpr int kLastMinute = 999;
constexpr int kSecondsPerMinute = 60;

constexpr std::array kDataModes{"MODE1/2352"sv, "MODE2/2352"sv, "CDI/2352"sv};
// Accepted and skipped without a look at their operands. Any command that is neither here nor
// handled by `readLine` is an error.
constexpr std::array kIgnoredCommands{"REM"sv,  "TITLE"sv, "PERFORMER"sv, "SONGWRITER"sv, "CATALOG"sv,
                                      "ISRC"sv, "FLAGS"sv, "POSTGAP"sv,   "CDTEXTFILE"sv};

/// Cuts off the text up to the next separator, and the separator with it.
std::string_view takeUntil(std::string_view& text, std::string_view separators)
{
    // Without a separator the whole text is taken, and the `min` below keeps the cut from going
    // past its end. "02:10" yields "02" and leaves "10"; the next call yields "10" and leaves
    // nothing.
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// Cuts off the next word, or the next text in quotes.
std::string_view takeWord(std::string_view& line)
{
    // A line of blanks only is used up whole and yields an empty word, which `readLine` takes for
    // an empty line.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    if (!line.starts_with('"'))
        return takeUntil(line, kBlanks);
    line.remove_prefix(1);
    // A quote that is never closed runs to the end of the line.
    return takeUntil(line, "\"");
}

// Changes ASCII letters only, so keywords match in either case whatever the locale. File names are
// taken with `takeWord` and keep their spelling.
std::string takeKeyword(std::string_view& line)
{
    std::string word(takeWord(line));
    for (char& c : word)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return word;
}

template <std::size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& words)
{
    return std::ranges::find(words, word) != words.end();
}

// Holds the state of one pass over a sheet. `read` moves the result out, so each reader serves for
// one text.
class SheetReader {
public:
    CueSheet read(std::string_view text)
    {
        while (!text.empty()) {
            ++m_line;
            readLine(takeUntil(text, "\n"));
        }
        if (m_sheet.tracks.empty())
            throw CueError("the sheet has no track");
        // The other tracks are checked when the next TRACK arrives; the last one has no successor.
        requireStartOfTrack();
        return std::move(m_sheet);
    }

private:
    void readLine(std::string_view line)
    {
        const std::string command = takeKeyword(line);
        if (command == "FILE")
            readFile(line);
        else if (command == "TRACK")
            readTrack(line);
        else if (command == "INDEX")
            readIndex(line);
        else if (command == "PREGAP")
            currentTrack().pregap = toSector(takeWord(line));
        else
            require(command.empty() || isOneOf(command, kIgnoredCommands), "unknown command");
    }

    void readFile(std::string_view line)
    {
        // An empty name stands for "no FILE yet", here and in `readTrack`. That is why an empty
        // name in the sheet must be refused below.
        require(m_sheet.imageName.empty(), "only one FILE is supported");
        m_sheet.imageName = takeWord(line);
        require(!m_sheet.imageName.empty(), "FILE names no file");
        require(takeKeyword(line) == "BINARY", "only a BINARY file is supported");
    }

    void readTrack(std::string_view line)
    {
        require(!m_sheet.imageName.empty(), "TRACK comes before FILE");
        const int number = toNumber(takeWord(line), kLastTrack, "bad track number");
        // The first track may have any number from 1 to 99, and each later one must be one higher:
        // 5, 6, 7 is fine, 5, 7 is not.
        require(m_sheet.tracks.empty() ? number > 0 : number == m_trackNumber + 1, "track number out of order");
        // Must come before the new track is stored, while `m_index` and `m_trackNumber` still
        // describe the previous one.
        if (!m_sheet.tracks.empty())
            requireStartOfTrack();

        const std::string mode = takeKeyword(line);
        require(mode == "AUDIO" || isOneOf(mode, kDataModes), "only tracks of 2352-byte sectors are supported");
        m_sheet.tracks.push_back({.isAudio = mode == "AUDIO"});
        m_trackNumber = number;
        // Only the index starts afresh. `m_sector` and `m_previousStart` carry over, because times
        // run on through the whole image.
        m_index.reset();
    }

    void readIndex(std::string_view line)
    {
        CueTrack& track = currentTrack();
        const int index = toNumber(takeWord(line), kLastIndex, "bad index number");
        // A track begins with index 00 or 01 and goes up by one, so INDEX 01 cannot be skipped or
        // repeated.
        require(m_index ? index == *m_index + 1 : index <= 1, "index number out of order");
        const int sector = toSector(takeWord(line));
        // INDEX 00 and 01 may share a place, but every index after a track's start must lie beyond
        // it. Starts therefore rise strictly and no segment is empty. The initial -1 admits a
        // first track at sector 0.
        require(sector >= m_sector && sector > m_previousStart, "index time out of order");

        if (index == 1) {
            // Adds the stretch from INDEX 00 to what a PREGAP command gave. INDEX 00 at 04:00:00
            // (18000) and INDEX 01 at 04:02:00 (18150) add 150. Without an INDEX 00, `m_sector`
            // belongs to the track before and must not count.
            track.pregap += m_index ? sector - m_sector : 0;
            track.start = m_previousStart = sector;
        }
        m_index = index;
        m_sector = sector;
    }

    /// Reads a time of the form minutes:seconds:sectors.
    int toSector(std::string_view time) const
    {
        // "01:02:03" gives (1 * 60 + 2) * 75 + 3 = 4653. The last part is not cut at a colon, so a
        // fourth part makes it a bad number, as a missing third one does.
        const int minutes = toNumber(takeUntil(time, ":"), kLastMinute, "bad time");
        const int seconds = toNumber(takeUntil(time, ":"), kSecondsPerMinute - 1, "bad time");
        const int sectors = toNumber(time, kSectorsPerSecond - 1, "bad time");
        return (minutes * kSecondsPerMinute + seconds) * kSectorsPerSecond + sectors;
    }

    int toNumber(std::string_view digits, int highest, const char* complaint) const
    {
        int number = 0;
        const char* const end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, number);
        // Refuses empty text, trailing characters such as in "5x", numbers too large for an int,
        // and anything outside 0 to `highest`.
        require(error == std::errc{} && stop == end && number >= 0 && number <= highest, complaint);
        return number;
    }

    CueTrack& currentTrack()
    {
        require(!m_sheet.tracks.empty(), "the command belongs after a TRACK");
        return m_sheet.tracks.back();
    }

    void requireStartOfTrack() const
    {
        // No index at all and only an INDEX 00 both count as lacking a start.
        if (m_index.value_or(0) < 1)
            throw CueError("track " + std::to_string(m_trackNumber) + " has no INDEX 01");
    }

    void require(bool holds, const char* complaint) const
    {
        if (!holds)
            throw CueError("line " + std::to_string(m_line) + ": " + complaint);
    }

    CueSheet m_sheet;
    std::size_t m_line = 0;
    int m_trackNumber = 0;
    std::optional<int> m_index; ///< The current track's latest index.
    int m_sector = 0;           ///< Where the latest index of any track lies.
    int m_previousStart = -1;
};

} // namespace

CueSheet parseCueSheet(std::string_view text)
{
    // Left in place, the mark would become part of the first keyword and make it unknown.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return SheetReader().read(text);
}

// Needs a sheet with at least one track, as `parseCueSheet` returns it, because it looks at the
// last one unconditionally.
std::vector<Segment> audioSegments(const CueSheet& sheet, std::uint64_t imageBytes)
{
    const std::uint64_t sectors = imageBytes / kBytesPerSector;
    // Starts rise, so the last one is enough to check. It must have at least one whole sector
    // after it.
    if (sectors <= static_cast<std::uint64_t>(sheet.tracks.back().start))
        throw CueError("the image is too short for its sheet");
    if (imageBytes % kBytesPerSector != 0)
        throw CueError("the image ends inside a sector");
    // Makes the conversion to int below lossless.
    if (sectors > std::numeric_limits<int>::max())
        throw CueError("the image is too long for a disc");

    std::vector<Segment> segments;
    for (auto track = sheet.tracks.begin(); track != sheet.tracks.end(); ++track) {
        // Starts at 0 and 18150 in an image of 30000 sectors give lengths 18150 and 11850. A data
        // track yields no segment but still ends the one before it, and a track's length includes
        // the next one's INDEX 00 stretch.
        const int end = track + 1 == sheet.tracks.end() ? static_cast<int>(sectors) : track[1].start;
        if (track->isAudio)
            segments.push_back({.start = track->start, .length = end - track->start, .pregap = track->pregap});
    }
    return segments;
}

} // namespace zorv2
