#include "standins/zorv2/model/TrackStream.h"

#include "standins/zorv2/model/Failure.h"

#include <algorithm>

namespace zorv2 {
namespace {

constexpr int kBytesPerFrame = TrackStream::kChannels * sizeof(std::int16_t);
constexpr std::int64_t kFramesPerSector = kBytesPerSector / kBytesPerFrame;

} // namespace

TrackStream::TrackStream(Disc disc, int segment)
    : m_disc(std::move(disc))
    , m_segment(m_disc.medium().segment(segment))
{
}

void TrackStream::prepare()
{
    m_disc.requirePresence();
    m_isPrepared = true;
}

void TrackStream::open()
{
    if (!m_isPrepared || m_image.is_open())
        throw Failure{Error::invalidState, L"a stream is prepared and then opened, once"};
    const std::filesystem::path& image = m_disc.medium().image;
    m_image.open(image, std::ios::binary);
    if (!m_image.is_open())
        throw Failure{Error::readFailed, image.wstring() + L" cannot be opened"};
}

void TrackStream::unprepare()
{
    m_image.close();
    m_isPrepared = false;
}

int TrackStream::read(void* buffer, int frames)
{
    requireOpen();
    const auto count = static_cast<int>(std::min<std::int64_t>(frames, length() - m_position));
    m_image.clear();
    m_image.seekg((m_segment.start * kFramesPerSector + m_position) * kBytesPerFrame);
    if (!m_image.read(static_cast<char*>(buffer), std::streamsize{count} * kBytesPerFrame))
        throw Failure{Error::readFailed, L"the image ends before the track does"};
    m_position += count;
    return count;
}

void TrackStream::seek(std::int64_t frame)
{
    requireOpen();
    if (frame < 0 || frame > length())
        throw Failure{Error::invalidArgument, L"the position lies outside the track"};
    m_position = frame;
}

std::int64_t TrackStream::length() const
{
    return m_segment.length * kFramesPerSector;
}

void TrackStream::requireOpen() const
{
    if (!m_image.is_open())
        throw Failure{Error::invalidState, L"the stream is not open"};
    m_disc.requirePresence();
}

} // namespace zorv2
