#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorv2 {

inline constexpr int kBytesPerSector = 2352;
inline constexpr int kSectorsPerSecond = 75;

/// Says, in a sentence for the user, what is wrong with a sheet or with its image.
class CueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A track of a sheet. Places and lengths count sectors of the image.
struct CueTrack {
    bool isAudio = false;
    int start = 0; ///< INDEX 01.
    int pregap = 0;
};

struct CueSheet {
    std::string imageName;        ///< As the sheet spells it.
    std::vector<CueTrack> tracks; ///< At least one, each starting after the one before.
};

/// An audio track as a table of contents has it: from its INDEX 01 to that of the next track, or to the image's end.
struct Segment {
    int start = 0;
    int length = 0;
    int pregap = 0;

    bool operator==(const Segment&) const = default;
};

/// Reads a sheet with one BINARY file of 2352-byte sectors. Throws CueError, naming the line, for any other text.
CueSheet parseCueSheet(std::string_view text);

/// The audio tracks of a sheet in an image of that size. Throws CueError if the image does not fit the sheet.
std::vector<Segment> audioSegments(const CueSheet& sheet, std::uint64_t imageBytes);

} // namespace zorv2
