/*
 * Builds a WAV file inside a DraftFile. Samples go behind a gap as large as the header, and
 * `finish` fills the gap once the sizes are known, then commits. `m_dataSize` is both the number
 * of sample bytes so far and, after the header, the place of the next write.
 */
#include "standins/host/WavFile.h"

#include "core/errors/CError.h"

#include <climits>

namespace host {
namespace {

// Written to the file just as it lies in memory, so the order and the width of the members are the
// file format.
struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffSize;
    char wave[4] = {'W', 'A', 'V', 'E'};
    char format[4] = {'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t pcmTag = 1;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize;
};
// The members add up to 44 bytes, so this proves that there are no gaps between them.
static_assert(sizeof(Header) == 44);

// Leaves room for the header and one padding byte, so that neither a file offset nor `riffSize`
// can overflow 32 bits.
constexpr std::uint32_t kMaxDataSize = UINT32_MAX - sizeof(Header) - 1;

} // namespace

WavFile::WavFile(const orlo::String& path, const lumo2::audio::PcmFormat& format)
    : m_file(path)
    , m_format(format)
{
}

void WavFile::append(const void* samples, std::uint32_t size)
{
    // Subtracts instead of adding, because the sum could wrap around. The difference cannot, since
    // `m_dataSize` never passes the limit.
    if (size > kMaxDataSize - m_dataSize)
        throw orlo::CError("the audio exceeds the 4 GiB that a WAV file can hold");
    m_file.writeAt(sizeof(Header) + m_dataSize, samples, size);
    m_dataSize += size;
}

void WavFile::finish()
{
    // A chunk of odd size is followed by a zero byte.
    const std::uint32_t padding = m_dataSize % 2;
    m_file.writeAt(sizeof(Header) + m_dataSize, "", padding);

    // `riffSize` counts what follows its own field, padding included, while `dataSize` leaves the
    // padding out. Three sample bytes give a padding of 1, a `riffSize` of 36 + 3 + 1 = 40 and a
    // `dataSize` of 3.
    const Header header{
        .riffSize = sizeof(Header) - offsetof(Header, wave) + m_dataSize + padding,
        .channels = static_cast<std::uint16_t>(m_format.channels),
        .sampleRate = static_cast<std::uint32_t>(m_format.sampleRate),
        .bytesPerSecond = static_cast<std::uint32_t>(m_format.sampleRate * m_format.getBytesPerFrame()),
        .bytesPerFrame = static_cast<std::uint16_t>(m_format.getBytesPerFrame()),
        .bitsPerSample = static_cast<std::uint16_t>(m_format.bytesPerSample * CHAR_BIT),
        .dataSize = m_dataSize,
    };
    m_file.writeAt(0, &header, sizeof header);
    m_file.commit();
}

double WavFile::getSeconds() const
{
    // At 4 bytes per frame and 44100 Hz, 176400 bytes are one second.
    return static_cast<double>(m_dataSize) / m_format.getBytesPerFrame() / m_format.sampleRate;
}

} // namespace host
