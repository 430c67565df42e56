#pragma once

#include "core/runtime/Mutex.h"
#include "discaccess/CBase.h"
#include "discaccess/discs/CDiscFactory.h"
#include "discaccess/drives/IDrive.h"
#include "windows/threads/ISignalFactory.h"

#include <chrono>
#include <memory>

namespace zorvpp {

class CDriveFileSystem;

/// One of the drives that the library has enumerated.
class CDrive final : public CBase, public virtual IDrive {
public:
    /// Throws CZORVPPException if the library cannot open the drive of that index.
    explicit CDrive(int index, P<CDiscFactory> discFactory = getDiscFactory());
    ~CDrive() override;

    bool checkDisc() override { return static_cast<bool>(getDisc()); }
    void openTray() override;
    void closeTray() override;
    String getName() const override { return m_name; }
    P<IURI> getRootURI() const override { return m_root; }
    String getRevision() const override { return m_revision; }
    String getDriverDescription() const override;
    P<IDisc> getDisc() override;
    std::vector<double> getReadSpeeds(int flags) override;
    P<IFileSystem> getFileSystem() override;
    void releaseDisc() override { setDisc(nullptr); }
    bool matchesRootOf(const IDrive& other) const override;
    ZORV_HANDLE getHandle() const override { return m_handle.get(); }

    /// What one step of a check that must not block found.
    enum class Look {
        busy,     ///< Another thread looks into the drive: nothing was done.
        noDisc,   ///< There is no disc, or none that can be opened.
        discSeen, ///< The library sees a disc that is not open yet.
        discOpen, ///< The drive has its disc open.
    };

    /// The first step of checkDisc(): one look into the drive, which opens nothing.
    Look lookForDisc();
    /// One of the attempts of checkDisc() to open the disc that lookForDisc() saw. `discSeen` while it does not open.
    Look tryOpenDisc();
    /// The schedule of those attempts.
    DiscOpening startOpening() const { return m_discFactory->startOpening(); }

private:
    /// A look into the drive, by one thread at a time: others that want the disc meanwhile wait for it to end.
    struct Check;
    class Turn;

    P<IDisc> openDiscWaiting() const;
    /// Unless another thread looks into the drive or it has its disc open, runs the step; a failure means "no disc".
    template <class Step>
    Look stepWithoutWaiting(Step step);
    /// How long a thread waits for another's check: as long as one may take.
    std::chrono::milliseconds longestCheck() const;
    void setDisc(P<IDisc> disc);

    const UniqueHandle m_handle;
    const String m_name;
    const P<IURI> m_root;
    const String m_revision;
    const P<CDiscFactory> m_discFactory;
    /// Taken at once, so that a drive manager's step never creates the factory.
    const P<orlo::ISignalFactory> m_signals = orlo::getSignalFactory();

    /// Held for no call of the library.
    orlo::Mutex m_mutex;
    mutable String m_driverDescription;
    P<IDisc> m_disc;
    P<CDriveFileSystem> m_fileSystem;
    std::shared_ptr<Check> m_check; ///< While a thread looks into the drive.
};

} // namespace zorvpp
