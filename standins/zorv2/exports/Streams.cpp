/*
 * Passes the calls on a stream to the TrackStream behind its handle. Positions and lengths count
 * frames, not bytes. Two values go through Script, where a test can reach them: the read speed is
 * stored there, and the frames reported by a read are raised by overstatedFrames.
 */
#include "standins/zorv2/exports/Call.h"

using namespace zorv2;

ZORV_BOOL ZORV_PCMAudioStreamSetReadSpeed(ZORV_HANDLE stream, double speed, int /*flags*/)
{
    // One value serves all streams, so the last call wins; the handle must still be that of a
    // stream.
    return callOn<TrackStream>(__func__, stream, [&](const TrackStream&) { script().readSpeed = speed; });
}

ZORV_BOOL ZORV_PCMAudioStreamPrepare(ZORV_HANDLE stream)
{
    return callOn<TrackStream>(__func__, stream, &TrackStream::prepare);
}

ZORV_BOOL ZORV_PCMAudioStreamOpen(ZORV_HANDLE stream)
{
    return callOn<TrackStream>(__func__, stream, &TrackStream::open);
}

int ZORV_PCMAudioStreamGetSampleRate(ZORV_HANDLE stream)
{
    return callOn<TrackStream>(__func__, stream, [](const TrackStream&) { return TrackStream::kSampleRate; });
}

int ZORV_PCMAudioStreamGetChannels(ZORV_HANDLE stream)
{
    return callOn<TrackStream>(__func__, stream, [](const TrackStream&) { return TrackStream::kChannels; });
}

double ZORV_PCMAudioStreamGetApproximateLengthSeconds(ZORV_HANDLE stream)
{
    return callOn<TrackStream>(__func__, stream, [](const TrackStream& self) {
        // The cast comes before the division, to keep the fraction of a second.
        return static_cast<double>(self.length()) / TrackStream::kSampleRate;
    });
}

ZORV_BOOL ZORV_PCMAudioStreamRead(ZORV_HANDLE stream, void* buffer, int frames, int* framesRead)
{
    return callOn<TrackStream>(__func__, stream, [&](TrackStream& self) {
        // Zero frames are allowed. The checks come before the read, so a refused call does not
        // move the stream.
        if (!buffer || frames < 0 || !framesRead)
            throw Failure{Error::invalidArgument};
        *framesRead = self.read(buffer, frames) + script().overstatedFrames;
    });
}

std::int64_t ZORV_PCMAudioStreamGetPositionSamples(ZORV_HANDLE stream)
{
    return callOn<TrackStream>(__func__, stream, &TrackStream::position);
}

ZORV_BOOL ZORV_PCMAudioStreamSeekSamples(ZORV_HANDLE stream, std::int64_t frame)
{
    return callOn<TrackStream>(__func__, stream, [&](TrackStream& self) { self.seek(frame); });
}

ZORV_BOOL ZORV_PCMAudioStreamIsEndOfStream(ZORV_HANDLE stream)
{
    return callOn<TrackStream>(__func__, stream,
                               [](const TrackStream& self) { return self.position() == self.length(); });
}

ZORV_BOOL ZORV_PCMAudioStreamUnprepare(ZORV_HANDLE stream)
{
    return callOn<TrackStream>(__func__, stream, &TrackStream::unprepare);
}

ZORV_BOOL ZORV_PCMAudioStreamClose(ZORV_HANDLE stream)
{
    // Dropping the table's shared pointer destroys the stream, unless a call under way still holds
    // one.
    return callToRemove<TrackStream>(__func__, stream);
}
