#include "discaccess/drives/CDrive.h"

#include "discaccess/DiscURIs.h"
#include "discaccess/filesystem/CDriveFileSystem.h"
#include "discaccess/filesystem/CNoDiscFileSystem.h"
#include "windows/system/IPathes.h"
#include "windows/time/TickDeadline.h"

#include <utility>

namespace zorvpp {
namespace {

using orlo::CMutexLock;

constexpr int kCheckTimeoutMs = 1000;

UniqueHandle openDrive(int index)
{
    UniqueHandle drive(ZORV_OpenDrive(getZORVObject(), index));
    if (!drive)
        throwLastError();
    return drive;
}

P<IURI> rootOf(ZORV_HANDLE drive)
{
    const wchar_t* path = ZORV_DriveGetPathW(drive);
    if (!path)
        throwLastError();
    return orlo::pathToURI(String::fromWChars(path) + L"\\");
}

} // namespace

CDrive::CDrive(int index, P<CDiscFactory> discFactory)
    : m_handle(openDrive(index))
    , m_name(String::fromWChars(ZORV_DriveGetNameW(m_handle.get())))
    , m_root(rootOf(m_handle.get()))
    , m_revision(String::fromWChars(ZORV_DriveGetRevisionW(m_handle.get())))
    , m_discFactory(std::move(discFactory))
{
}

CDrive::~CDrive() = default;

struct CDrive::Check {
    explicit Check(orlo::ISignalFactory& signals)
        : ended(signals.createSignal())
    {
    }

    const P<orlo::ISignal> ended;
    /// What a whole check found, a disc or none. A step of one that must not block finds nothing for others.
    std::optional<P<IDisc>> found;
};

/// What a thread that wants to look into the drive finds: the disc open, another thread's check, or its own turn,
/// which ends when this goes.
class CDrive::Turn {
public:
    explicit Turn(CDrive& drive)
        : m_drive(drive)
    {
        const CMutexLock lock(drive.m_mutex);
        m_disc = drive.m_disc;
        if (m_disc)
            return;
        if (!drive.m_check)
            m_mine = drive.m_check = std::make_shared<Check>(*drive.m_signals);
        else
            m_other = drive.m_check;
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    ~Turn()
    {
        if (!m_mine)
            return;
        {
            const CMutexLock lock(m_drive.m_mutex);
            m_drive.m_check.reset();
        }
        m_mine->ended->set();
    }

    /// The disc that the drive has open.
    const P<IDisc>& disc() const { return m_disc; }
    bool isMine() const { return m_mine != nullptr; }
    /// The check that another thread makes.
    const std::shared_ptr<const Check>& other() const { return m_other; }

    /// The end of a whole check of the caller's own: the drive keeps what it found, and so do those that wait.
    void finish(const P<IDisc>& disc)
    {
        const CMutexLock lock(m_drive.m_mutex);
        m_drive.m_disc = disc;
        m_mine->found = disc;
    }

private:
    CDrive& m_drive;
    P<IDisc> m_disc;
    std::shared_ptr<Check> m_mine;
    std::shared_ptr<const Check> m_other;
};

void CDrive::openTray()
{
    if (!isTrue(ZORV_DriveOpenTray(getHandle())))
        throwLastError();
}

void CDrive::closeTray()
{
    if (!isTrue(ZORV_DriveCloseTray(getHandle())))
        throwLastError();
}

String CDrive::getDriverDescription() const
{
    const CMutexLock lock(m_mutex);
    if (m_driverDescription->isEmpty())
        m_driverDescription = String::fromWChars(ZORV_DriveGetDriverDescriptionW(getHandle()));
    return m_driverDescription;
}

P<IDisc> CDrive::getDisc()
{
    const orlo::win32::TickDeadline limit(static_cast<DWORD>(longestCheck().count()));
    for (;;) {
        Turn turn(*this);
        if (turn.disc())
            return turn.disc();
        if (turn.isMine()) {
            const P<IDisc> disc = openDiscWaiting();
            turn.finish(disc);
            return disc;
        }
        // A look of its own would only repeat the other's, which may have tried for ten seconds to open a disc.
        const Check& other = *turn.other();
        if (!other.ended->wait(limit.remainingMs()))
            return nullptr;
        if (other.found)
            return *other.found;
    }
}

CDrive::Look CDrive::lookForDisc()
{
    return stepWithoutWaiting(
        [&] { return isTrue(ZORV_DriveCheckDisc(getHandle(), kCheckTimeoutMs, 0)) ? Look::discSeen : Look::noDisc; });
}

CDrive::Look CDrive::tryOpenDisc()
{
    return stepWithoutWaiting([&] {
        const std::optional<P<IDisc>> disc = CDiscFactory::tryOpenDisc(getHandle(), *m_root);
        if (!disc)
            return Look::discSeen;
        setDisc(*disc);
        return *disc ? Look::discOpen : Look::noDisc;
    });
}

template <class Step>
CDrive::Look CDrive::stepWithoutWaiting(Step step)
{
    try {
        const Turn turn(*this);
        if (turn.disc())
            return Look::discOpen;
        if (!turn.isMine())
            return Look::busy;
        return step();
    } catch (...) {
        return Look::noDisc;
    }
}

std::vector<double> CDrive::getReadSpeeds(int flags)
{
    const P<IDisc> disc = getDisc();
    const double* list = disc ? ZORV_DriveGetReadSpeedList(getHandle(), disc->getMediumType(), flags) : nullptr;
    std::vector<double> speeds;
    for (; list && *list != 0.0; ++list)
        speeds.push_back(*list);
    return speeds;
}

P<IFileSystem> CDrive::getFileSystem()
{
    const P<IDisc> disc = getDisc();
    const CMutexLock lock(m_mutex);
    if (!m_fileSystem)
        m_fileSystem = newObject<CDriveFileSystem>(*this);
    if (disc)
        m_fileSystem->setInnerFileSystem(disc->getFileSystem());
    else
        m_fileSystem->setInnerFileSystem(newObject<CNoDiscFileSystem>(*this));
    return m_fileSystem;
}

bool CDrive::matchesRootOf(const IDrive& other) const
{
    return isSameURIText(*m_root, *other.getRootURI());
}

P<IDisc> CDrive::openDiscWaiting() const
{
    if (!isTrue(ZORV_DriveCheckDisc(getHandle(), kCheckTimeoutMs, 0)))
        return nullptr;
    try {
        return m_discFactory->openDisc(getHandle(), *m_root);
    } catch (...) {
        return nullptr;
    }
}

std::chrono::milliseconds CDrive::longestCheck() const
{
    // The look, the attempts to open a disc, and the pause and attempt that may follow the last failure in their time.
    return 2 * std::chrono::milliseconds(kCheckTimeoutMs) + m_discFactory->getOpenTimeout()
        + DiscOpening::kRetryInterval;
}

void CDrive::setDisc(P<IDisc> disc)
{
    P<IDisc> old;
    {
        const CMutexLock lock(m_mutex);
        old = std::exchange(m_disc, std::move(disc));
    }
    // The old disc goes here, with no lock held: it gives its handle back to the library.
}

} // namespace zorvpp
