#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orlo {

using Bytes = std::vector<std::uint8_t>;

struct TrackPlan {
    int sectors = 0;       ///< From its INDEX 01 on; 75 make a second.
    int pregapSectors = 0; ///< Between its INDEX 00 and INDEX 01. They are read as the end of the track before.
    bool isData = false;
    Bytes content = {}; ///< Padded with zeros. Without it the track is noise that differs from track to track.
};

/// A disc for the stand-in library: a CUE sheet, its image and a folder for the data part. They lie in a temporary
/// folder, whose name has a blank and a letter beyond ASCII, and go with this object.
class DiscImage {
public:
    static constexpr int kBytesPerSector = 2352;
    static constexpr int kFramesPerSector = 588;
    static constexpr int kSectorsPerSecond = 75;

    /// Without tracks there is no sheet, and the disc is its data part alone.
    explicit DiscImage(const std::vector<TrackPlan>& tracks = {});
    DiscImage(const DiscImage&) = delete;
    DiscImage& operator=(const DiscImage&) = delete;
    ~DiscImage();

    /// The disc as items of ZORV_DRIVES. It has a data part if it has a data track or no track at all.
    std::wstring items() const;

    /// What an audio track, counted from 1 among the audio tracks, must read as.
    const Bytes& audio(int track) const { return m_audio.at(static_cast<std::size_t>(track - 1)); }

    /// Puts a file into the data part, with the folders above it, and returns where it lies.
    std::filesystem::path addFile(const std::filesystem::path& path, std::size_t size) const;

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path sheetPath() const { return m_folder / L"disc.cue"; }
    std::filesystem::path imagePath() const { return m_folder / L"disc.bin"; }
    std::filesystem::path dataFolder() const { return m_folder / L"data"; }

private:
    void writeSheet(const std::vector<TrackPlan>& tracks) const;
    void writeImage(const std::vector<TrackPlan>& tracks);

    std::filesystem::path m_folder;
    std::vector<Bytes> m_audio;
    bool m_hasTracks;
    bool m_hasData;
};

} // namespace orlo
