#pragma once

#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"
#include "discaccess/discs/IDisc.h"
#include "discaccess/drives/IDrive.h"
#include "lumo2_plugins/audio/CSampleRateConverter.h"
#include "lumo2_plugins/common/IAudioSource.h"
#include "lumo2_plugins/common/IPluginHost.h"
#include "lumo2_plugins/zorv/PcmStream.h"
#include "windows/time/TickDeadline.h"

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace lumo2::zorv {

/// One track of an audio CD, in the format that the host asked for.
///
/// Whatever touches the stream holds the source's mutex, but not while `open` waits for the disc: a query or a read
/// meanwhile finds the source not open yet, a close takes effect once the wait is over, as if it had come after the
/// `open`, and another `open` waits for the same disc and shares the outcome, unless that attempt found no disc: then
/// it goes on to wait with an attempt of its own. An `open` after such a close waits for that attempt to end and then
/// makes its own. However it waits, an `open` throws CLUMOError once a disc wait's limit has passed since it began to
/// wait and the drive's check under way then is over (a drive that sees a disc tries for ten seconds to open it). An
/// `open` that a host's window procedure or timer makes within another wait on the same thread looks once, for a disc
/// or for the other attempt's end, and throws CLUMOError where it finds neither; one of the very source that waits
/// throws CLUMOError at once. A failed `open` holds no disc. The getters and properties never wait. The host's logger
/// is called with no lock of the source held.
class CZORVSource final : public orlo::CObject, public virtual common::IAudioSource {
public:
    /// Copies the URI (see TrackURI.h), and touches no drive.
    CZORVSource(orlo::P<common::IPluginHost> host, const orlo::String& name, const orlo::IURI& uri,
                const audio::PcmFormat& outputFormat);
    ~CZORVSource() override;

    bool isOpen() const override;
    void open() override;
    void close() override;
    void seek(double seconds) override;
    double getLength() const override { return m_length; }
    int getIntegerProperty() const override { return kIntegerProperty; }
    bool isEndOfStream() const override;
    void setDoubleProperty(double value) override { m_doubleProperty = value; }
    double getDoubleProperty() const override { return m_doubleProperty; }
    orlo::P<orlo::IURI> getURI() const override { return m_uri; }
    bool getBooleanProperty() const override { return true; }
    orlo::String getName() const override { return m_name; }

    orlo::P<orlo::IBase> getObjectProperty() const override { return nullptr; }
    void setObjectProperty(orlo::IBase* /*value*/) override {}
    orlo::P<audio::IAudioChunk> getNextAudioChunk() override;
    int getSampleRate() const override { return m_outputFormat.sampleRate; }
    int getChannels() const override { return m_outputFormat.channels; }
    int getBytesPerSample() const override { return m_outputFormat.bytesPerSample; }
    int getChannelLayout() const override;

private:
    using Converter = samplerateconverter::CSampleRateConverter;

    static constexpr int kIntegerProperty = 100;

    /// Lines for the host's log, written when the object goes, after the lock that was taken after it.
    class LogLines;

    /// One wait for the disc, which the opens of other threads may join. Guarded by the mutex.
    struct Attempt {
        explicit Attempt(std::thread::id waiting)
            : thread(waiting)
        {
        }

        const std::thread::id thread; ///< The one that waits.
        bool isClosed = false;        ///< A close came meanwhile; it is carried out when the wait is over.
        std::exception_ptr failure;   ///< What the attempt came to, once it is over.
        bool hasFoundNoDisc = false;  ///< Once it is over: it came to no disc, which its joiners go on to wait for.
    };

    /// Returns the drive if this `open` is to wait for its disc, null if it is done.
    orlo::P<zorvpp::IDrive> joinOrStartAttempt(std::optional<orlo::win32::TickDeadline>& deadline);
    void makeAttempt(zorvpp::IDrive& drive, std::optional<orlo::win32::TickDeadline>& deadline);
    /// The deadline of an `open`'s waits, set by the first.
    static const orlo::win32::TickDeadline& startWait(std::optional<orlo::win32::TickDeadline>& deadline);
    /// Before the wait for the disc, under the mutex: the track, the speed and the drive.
    void startOpening(LogLines& log);
    /// After it, under the mutex: the stream and the converter. The disc is kept only once both are there.
    void finishOpening(orlo::P<zorvpp::IDisc> disc, LogLines& log);
    void endAttempt(std::exception_ptr failure, bool hasFoundDisc, LogLines& log);
    void closeStream(LogLines& log);
    /// Under the mutex, which it lets go meanwhile. Throws CLUMOError at the deadline.
    void awaitEnd(const std::shared_ptr<const Attempt>& attempt, const orlo::win32::TickDeadline& deadline);
    orlo::P<Converter> createConverter(const audio::PcmFormat& streamFormat) const;
    orlo::P<orlo::IMemoryBlock> readBlock();

    const orlo::P<orlo::IURI> m_uri;
    const orlo::P<common::IPluginHost> m_host;
    const audio::PcmFormat m_outputFormat;
    const orlo::String m_name;
    std::atomic<double> m_length = -1.0;
    std::atomic<double> m_doubleProperty = 0.0;

    orlo::Mutex m_mutex;
    orlo::P<Converter> m_converter; ///< None when the stream has the output format.
    orlo::P<zorvpp::IDrive> m_drive;
    orlo::P<zorvpp::IDisc> m_disc;      ///< From a successful open to the next open.
    std::optional<PcmStream> m_stream;  ///< Present while the source is open.
    std::shared_ptr<Attempt> m_attempt; ///< Present while an `open` waits for the disc.
    int m_track = 0;
    double m_readSpeed = 0.0;
};

} // namespace lumo2::zorv
