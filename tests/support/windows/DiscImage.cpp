/*
 * Builds a disc in a fresh temporary folder from a list of track plans. The sheet and the image
 * are written in two separate passes over the same list, and both count a track as its pregap
 * followed by its body, so the times in the sheet match the offsets in the image. While writing
 * the image, the second pass also keeps the bytes that each audio track must later read as. The
 * destructor removes the folder with whatever was added to it.
 */
#include "tests/support/windows/DiscImage.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

#include <windows.h>

namespace orlo {
namespace {

namespace fs = std::filesystem;

fs::path createFolder()
{
    // The process id keeps programs that run side by side apart, and the serial keeps the discs of
    // one program apart. As process ids come round again, a folder left by an earlier run is
    // removed first.
    static std::atomic<int> serial = 0;
    const std::wstring name = L"d\u00EFsc " + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    const fs::path folder = fs::temp_directory_path() / name;
    fs::remove_all(folder);
    fs::create_directories(folder / L"data");
    return folder;
}

std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// Minutes, seconds and sectors, as the sheet wants them: sector 4651 is 62 seconds and 1 sector,
// so "01:02:01".
std::string timeOf(int sector)
{
    const int seconds = sector / DiscImage::kSectorsPerSecond;
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60) + ":"
        + twoDigits(sector % DiscImage::kSectorsPerSecond);
}

/// Xorshift, which goes on from `state`.
Bytes noise(int sectors, std::uint32_t& state)
{
    Bytes bytes(static_cast<std::size_t>(sectors) * DiscImage::kBytesPerSector);
    // The loop ends only when it meets `end` exactly, which holds because a sector's 2352 bytes
    // are a multiple of the 4 bytes of `state`.
    for (std::uint8_t *at = bytes.data(), *const end = at + bytes.size(); at != end; at += sizeof state) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        std::memcpy(at, &state, sizeof state);
    }
    return bytes;
}

void write(std::ofstream& file, const Bytes& bytes)
{
    // Throws at once if the file failed to open, since the stream's error state is already set by
    // then. Later write errors throw too.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

DiscImage::DiscImage(const std::vector<TrackPlan>& tracks)
    : m_folder(createFolder())
    , m_hasTracks(!tracks.empty())
    , m_hasData(tracks.empty() || std::ranges::any_of(tracks, &TrackPlan::isData))
{
    if (m_hasTracks) {
        writeSheet(tracks);
        writeImage(tracks);
    }
}

DiscImage::~DiscImage()
{
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

std::wstring DiscImage::items() const
{
    if (!m_hasTracks)
        return L"data=" + dataFolder().wstring();
    return L"cue=" + sheetPath().wstring() + (m_hasData ? L"*data=" + dataFolder().wstring() : L"");
}

fs::path DiscImage::addFile(const fs::path& path, std::size_t size) const
{
    const fs::path file = (dataFolder() / path).make_preferred();
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    write(out, Bytes(size));
    return file;
}

void DiscImage::writeSheet(const std::vector<TrackPlan>& tracks) const
{
    std::ofstream sheet(sheetPath());
    sheet << "FILE \"disc.bin\" BINARY\n";
    int number = 0;
    int sector = 0;
    for (const TrackPlan& track : tracks) {
        sheet << "  TRACK " << twoDigits(++number) << (track.isData ? " MODE1/2352\n" : " AUDIO\n");
        // A first track with a pregap of 150 sectors and 300 of its own gets INDEX 00 at 00:00:00
        // and INDEX 01 at 00:02:00. The next track then starts at sector 450, 00:06:00.
        if (track.pregapSectors > 0)
            sheet << "    INDEX 00 " << timeOf(sector) << "\n";
        sheet << "    INDEX 01 " << timeOf(sector + track.pregapSectors) << "\n";
        sector += track.pregapSectors + track.sectors;
    }
}

void DiscImage::writeImage(const std::vector<TrackPlan>& tracks)
{
    std::ofstream image(imagePath(), std::ios::binary);
    // Must not be 0, from which xorshift never gets away. The fixed seed gives the same image on
    // each run, and carrying the state on makes the tracks differ.
    std::uint32_t state = 1;
    bool followsAudio = false;
    for (const TrackPlan& track : tracks) {
        const Bytes pregap = noise(track.pregapSectors, state);
        write(image, pregap);
        // A pregap belongs to the audio track before it, even if this track is data. The first
        // track's pregap is in the image but in no expected audio.
        if (followsAudio)
            m_audio.back().insert(m_audio.back().end(), pregap.begin(), pregap.end());

        // The resize pads short content with zeros and cuts off what exceeds the track's sectors,
        // so the image keeps to the sheet.
        Bytes body = track.content.empty() ? noise(track.sectors, state) : track.content;
        body.resize(static_cast<std::size_t>(track.sectors) * kBytesPerSector);
        write(image, body);
        followsAudio = !track.isData;
        if (followsAudio)
            m_audio.push_back(std::move(body));
    }
}

} // namespace orlo
