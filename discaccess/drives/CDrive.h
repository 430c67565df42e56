#pragma once

#include "core/runtime/Mutex.h"
#include "discaccess/CBase.h"
#include "discaccess/discs/CDiscFactory.h"
#include "discaccess/drives/IDrive.h"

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

private:
    P<IDisc> tryOpenDisc() const;
    P<IDisc> currentDisc() const;
    void setDisc(P<IDisc> disc);

    const UniqueHandle m_handle;
    const String m_name;
    const P<IURI> m_root;
    const String m_revision;
    const P<CDiscFactory> m_discFactory;

    /// Lets one thread at a time look for a disc. That can take long, so it guards nothing else: a lookup of another
    /// drive, which makes this one forget its disc, never waits for it.
    orlo::Mutex m_checkMutex;

    orlo::Mutex m_mutex;
    mutable String m_driverDescription;
    P<IDisc> m_disc;
    P<CDriveFileSystem> m_fileSystem;
};

} // namespace zorvpp
