#include "lumo2_plugins/zorv/CZORVSource.h"

#include "core/text/FormatText.h"
#include "lumo2_plugins/audio/CAudioChunk.h"
#include "lumo2_plugins/audio/FrameAt.h"
#include "lumo2_plugins/common/CLUMOEOFError.h"
#include "lumo2_plugins/common/CLUMOError.h"
#include "lumo2_plugins/zorv/DiscLookup.h"
#include "lumo2_plugins/zorv/TrackURI.h"
#include "windows/system/MessageWait.h"
#include "windows/threads/IThreadManager.h"

#include <cmath>
#include <utility>
#include <vector>

namespace lumo2::zorv {

using namespace orlo;
using namespace audio;
using namespace common;

namespace {

constexpr int kLogLevel = 2;
constexpr int kFramesPerRead = 44'100;
constexpr char kNoDiscText[] = "CZORVSource::open() - could not fetch disc";
constexpr DWORD kDiscWaitMs = 15'000;
/// The longest that one look into a drive takes: the library's look of a second, ten seconds of attempts to open the
/// disc, the pause after the last and one more attempt. An open that has waited its own time lets the look under way
/// then end.
constexpr DWORD kLookUnderWayMs = 12'500;

/// At any sample rate, a time below this has a frame index that fits 64 bits.
constexpr double kMaxSeekSeconds = UINT32_MAX;

} // namespace

/// The logger is the host's code, which may wait for a thread that waits for this source. Made before a lock of the
/// source, this writes its lines once the lock has been let go.
class CZORVSource::LogLines {
public:
    explicit LogLines(IPluginHost& host)
        : m_host(host)
    {
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    ~LogLines()
    {
        try {
            for (const String& line : m_lines)
                m_host.getLogger()->log(kLogLevel, line);
        } catch (...) {
            // The operation that logged has done its work; a logger that fails takes nothing from it.
        }
    }

    void add(const String& line) { m_lines.push_back(line); }

private:
    IPluginHost& m_host;
    std::vector<String> m_lines;
};

CZORVSource::CZORVSource(P<IPluginHost> host, const String& name, const IURI& uri, const PcmFormat& outputFormat)
    : m_uri(uri.clone())
    , m_host(std::move(host))
    , m_outputFormat(outputFormat)
    , m_name(name)
{
}

CZORVSource::~CZORVSource()
{
    try {
        if (isOpen())
            close();
    } catch (...) {
        // Only the log line can fail, and the stream is closed before it.
    }
}

bool CZORVSource::isOpen() const
{
    const CMutexLock lock(m_mutex);
    return m_stream.has_value();
}

void CZORVSource::open()
{
    LogLines(*m_host).add(formatText("CZORVSource: trying to open %s", m_uri->toASCIIString()));
    // Set by the first wait, for another thread's attempt or for the disc, and kept for the next.
    std::optional<win32::TickDeadline> deadline;
    if (const P<zorvpp::IDrive> drive = joinOrStartAttempt(deadline))
        makeAttempt(*drive, deadline);
}

P<zorvpp::IDrive> CZORVSource::joinOrStartAttempt(std::optional<win32::TickDeadline>& deadline)
{
    // A close that came while this open waited with an attempt that found no disc, and so applies to its own.
    bool isClosed = false;
    for (;;) {
        LogLines log(*m_host);
        const CMutexLock lock(m_mutex);
        if (m_stream)
            return nullptr;
        if (!m_attempt) {
            startOpening(log);
            m_attempt = std::make_shared<Attempt>(std::this_thread::get_id());
            m_attempt->isClosed = isClosed;
            return m_drive;
        }
        if (m_attempt->thread == std::this_thread::get_id())
            throw CLUMOError("CZORVSource::open() - called while the source waits for its disc");
        // An open from before a close shares the attempt's outcome; one from after it follows with its own attempt.
        // Where the attempt found no disc, the open's own wait may not be over: it goes on with an attempt of its own.
        const std::shared_ptr<const Attempt> other = m_attempt;
        const bool followsClose = other->isClosed;
        awaitEnd(other, startWait(deadline));
        if (!followsClose && !other->hasFoundNoDisc) {
            if (other->failure)
                std::rethrow_exception(other->failure);
            return nullptr;
        }
        isClosed = !followsClose && other->isClosed;
    }
}

void CZORVSource::makeAttempt(zorvpp::IDrive& drive, std::optional<win32::TickDeadline>& deadline)
{
    LogLines log(*m_host);
    bool hasFoundDisc = false;
    std::exception_ptr failure;
    try {
        P<zorvpp::IDisc> disc = waitForDisc(drive, startWait(deadline));
        hasFoundDisc = disc != nullptr;
        finishOpening(std::move(disc), log);
    } catch (...) {
        failure = std::current_exception();
    }
    endAttempt(failure, hasFoundDisc, log);
    if (failure)
        std::rethrow_exception(failure);
}

const win32::TickDeadline& CZORVSource::startWait(std::optional<win32::TickDeadline>& deadline)
{
    return deadline ? *deadline : deadline.emplace(kDiscWaitMs);
}

void CZORVSource::awaitEnd(const std::shared_ptr<const Attempt>& attempt, const win32::TickDeadline& deadline)
{
    const CMutexUnlock unlock(m_mutex);
    const auto hasEnded = [&] {
        const CMutexLock lock(m_mutex);
        return m_attempt != attempt;
    };
    if (win32::waitHandlingMessages(deadline, hasEnded))
        return;
    // The attempt began before this open, so its own wait is over: what is left of it is its look into the drive,
    // whose outcome this open shares. No message is handled meanwhile, which could start a wait of its own.
    for (const win32::TickDeadline look(kLookUnderWayMs); !hasEnded(); getThreadManager()->yield(true)) {
        if (look.hasPassed())
            throw CLUMOError(kNoDiscText);
    }
}

void CZORVSource::close()
{
    LogLines log(*m_host);
    const CMutexLock lock(m_mutex);
    if (m_attempt)
        m_attempt->isClosed = true;
    else
        closeStream(log);
}

void CZORVSource::closeStream(LogLines& log)
{
    m_stream.reset();
    log.add(formatText("CZORVSource: %s closed", m_uri->toASCIIString()));
}

void CZORVSource::seek(double seconds)
{
    if (std::isnan(seconds) || std::abs(seconds) > kMaxSeekSeconds)
        throw CLUMOError(formatText("CZORVSource::seek() - invalid time %g", seconds));

    const CMutexLock lock(m_mutex);
    double start = seconds;
    if (m_stream) {
        const int rate = m_stream->getFormat().sampleRate;
        const std::int64_t frame = frameAt(seconds, rate);
        m_stream->seek(frame);
        // A chunk is stamped with the time of its first frame, and a time within a frame begins with that frame.
        start = static_cast<double>(frame) / rate;
    }
    if (m_converter)
        m_converter->setTimeOffset(start);
}

bool CZORVSource::isEndOfStream() const
{
    const CMutexLock lock(m_mutex);
    return !m_stream || m_stream->isAtEnd();
}

P<IAudioChunk> CZORVSource::getNextAudioChunk()
{
    const CMutexLock lock(m_mutex);
    if (!m_stream)
        throw CLUMOError("CZORVSource::getNextAudioChunk() - the source is not open");
    if (m_stream->isAtEnd())
        throw CLUMOEOFError("CZORVSource::getNextAudioChunk()");

    const std::int64_t position = m_stream->getPosition();
    const P<IMemoryBlock> block = readBlock();
    if (!m_converter)
        return newObject<CAudioChunk>(static_cast<double>(position) / getSampleRate(), block);
    // The filter holds back the last few frames of its input until it is told that no more follows.
    if (m_stream->isAtEnd())
        return m_converter->processLast(block->getData(), block->getSize(), samplerateconverter::kAnyAcmod);
    // The converter would take an empty block for a flush, and add a second of silence.
    if (block->getSize() == 0)
        return newObject<CAudioChunk>(m_converter->getTime(), block);
    return m_converter->process(block->getData(), block->getSize(), samplerateconverter::kAnyAcmod);
}

int CZORVSource::getChannelLayout() const
{
    if (getChannels() == 1)
        return kSpeakerFrontCentre;
    return getChannels() == 2 ? kSpeakerFrontLeft | kSpeakerFrontRight : 0;
}

void CZORVSource::startOpening(LogLines& log)
{
    m_track = trackIndexFromURI(*m_uri);
    log.add(formatText("CZORVSource::open() - Track index %d", m_track));
    m_readSpeed = readSpeedFromURI(*m_uri);
    log.add(formatText("CZORVSource::open() - Read speed %f", m_readSpeed));

    m_drive = getDriveManager()->findDrive(m_uri->getDirectoryURI().get());
    if (!m_drive)
        throw CLUMOError(formatText("[CZORVSource::open] Could not find drive for uri '%s'", m_uri->toString()));

    // The library is not asked to open a disc while this source still holds it.
    m_disc.reset();
}

void CZORVSource::finishOpening(P<zorvpp::IDisc> disc, LogLines& log)
{
    if (!disc)
        throw CLUMOError(kNoDiscText);
    const CMutexLock lock(m_mutex);
    PcmStream stream(disc->getHandle(), m_track, m_readSpeed);
    m_length = stream.getLength();
    m_converter = createConverter(stream.getFormat());
    log.add(formatText("CZORVSource: %s opened", m_uri->toASCIIString()));
    m_stream.emplace(std::move(stream));
    m_disc = std::move(disc);
}

void CZORVSource::endAttempt(std::exception_ptr failure, bool hasFoundDisc, LogLines& log)
{
    // Neither the source nor its drive keeps a disc that it could not play. The attempt, which is this thread's, keeps
    // the drive as it is, and the library hears of the disc with no lock of the source held.
    if (failure)
        m_drive->releaseDisc();
    const CMutexLock lock(m_mutex);
    m_attempt->failure = std::move(failure);
    m_attempt->hasFoundNoDisc = !hasFoundDisc;
    if (m_attempt->isClosed)
        closeStream(log);
    m_attempt.reset();
}

P<CZORVSource::Converter> CZORVSource::createConverter(const PcmFormat& streamFormat) const
{
    using samplerateconverter::findChannelConverter;
    if (streamFormat == m_outputFormat)
        return nullptr;
    // Refused here, a format that cannot be delivered fails the open rather than every read.
    if (!findChannelConverter(streamFormat.channels, getChannels(), samplerateconverter::kAnyAcmod)) {
        throw CLUMOError(formatText("CZORVSource::open() - no suitable ChannelConversion found for %d -> %d",
                                    streamFormat.channels, getChannels()));
    }
    try {
        return newObject<Converter>(streamFormat.sampleRate, streamFormat.channels, streamFormat.bytesPerSample,
                                    getSampleRate(), getChannels(), getBytesPerSample(), m_host->getMemoryManager(),
                                    /*planarOutput=*/false);
    } catch (const CError& error) {
        throw CLUMOError(error.getDescription());
    }
}

P<IMemoryBlock> CZORVSource::readBlock()
{
    const int bytesPerFrame = m_stream->getFormat().getBytesPerFrame();
    P<IMemoryBlock> block = m_host->getMemoryManager()->allocate(kFramesPerRead * bytesPerFrame);
    block->fill(0);
    block->setSize(m_stream->read(block->getData(), kFramesPerRead) * bytesPerFrame);
    return block;
}

} // namespace lumo2::zorv
