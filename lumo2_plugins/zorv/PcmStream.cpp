/*
 * Wraps one track's stream in the disc library, counting in frames throughout. The constructor
 * creates, prepares and opens the stream in that order and then reads its format, so an object
 * that exists is ready to read. Reads and seeks go through one check that turns a failed call into
 * an exception.
 */
#include "lumo2_plugins/zorv/PcmStream.h"

#include "core/text/FormatText.h"
#include "discaccess/Library.h"
#include "lumo2_plugins/zorv/CZORVError.h"

namespace lumo2::zorv {

using common::CLUMOError;
using orlo::formatText;

namespace {

constexpr int kStreamFlags = 0;
constexpr int kReadSpeedFlags = 1;

/// Beyond any disc, and few enough that the size of a read buffer cannot overflow.
constexpr int kMaxChannels = 256;

void check(ZORV_BOOL result)
{
    if (!zorvpp::isTrue(result))
        throw CZORVError();
}

} // namespace

PcmStream::PcmStream(ZORV_HANDLE disc, int track, double readSpeed)
    : m_handle(ZORV_DiscAudioCreatePCMAudioStreamFromSegment(disc, track, kStreamFlags))
{
    if (!m_handle)
        throw CZORVError();
    const ZORV_HANDLE stream = m_handle.get();
    if (readSpeed > 0.0)
        check(ZORV_PCMAudioStreamSetReadSpeed(stream, readSpeed, kReadSpeedFlags));
    check(ZORV_PCMAudioStreamPrepare(stream));
    // From here on a failure must also undo the preparation. Members are destroyed in reverse
    // order, so the stream is unprepared before it is closed.
    m_preparation.reset(stream);
    check(ZORV_PCMAudioStreamOpen(stream));

    // Samples are taken as 16 bits wide, so a stereo frame has 2 * 2 = 4 bytes.
    m_format = {ZORV_PCMAudioStreamGetSampleRate(stream), ZORV_PCMAudioStreamGetChannels(stream), sizeof(std::int16_t)};
    if (m_format.sampleRate < 1 || m_format.channels < 1 || m_format.channels > kMaxChannels)
        throw CLUMOError(formatText("CZORVSource::open() - invalid stream format: %d Hz, %d channels",
                                    m_format.sampleRate, m_format.channels));
}

double PcmStream::getLength() const
{
    return ZORV_PCMAudioStreamGetApproximateLengthSeconds(m_handle.get());
}

std::int64_t PcmStream::getPosition() const
{
    return ZORV_PCMAudioStreamGetPositionSamples(m_handle.get());
}

bool PcmStream::isAtEnd() const
{
    return zorvpp::isTrue(ZORV_PCMAudioStreamIsEndOfStream(m_handle.get()));
}

int PcmStream::read(void* buffer, int frames)
{
    int framesRead = 0;
    check(ZORV_PCMAudioStreamRead(m_handle.get(), buffer, frames, &framesRead));
    // The caller multiplies this count into its block's size: 44,100 stereo frames make 176,400
    // bytes, and a larger count would reach past the buffer.
    if (framesRead < 0 || framesRead > frames)
        throw CLUMOError(formatText("CZORVSource::getNextAudioChunk() - invalid frame count %d", framesRead));
    return framesRead;
}

void PcmStream::seek(std::int64_t frame)
{
    check(ZORV_PCMAudioStreamSeekSamples(m_handle.get(), frame));
}

} // namespace lumo2::zorv
