#pragma once

#include "discaccess/Vocabulary.h"
#include "discaccess/zorv2.h"

#include <vector>

namespace zorvpp {

class IDisc;
class IFileSystem;

/// An optical drive. Any thread may use it.
class IDrive : public virtual orlo::IBase {
public:
    /// Whether the drive has a disc open. If it has none it tries to open one, which may take ten seconds; a failure
    /// means "no disc". While another thread tries, it waits for that attempt and answers what it found, rather than
    /// try again. A disc that was taken out is noticed only after releaseDisc().
    virtual bool checkDisc() = 0;

    /// Throws CZORVPPException when the drive refuses.
    virtual void openTray() = 0;
    /// Throws CZORVPPException when the drive refuses.
    virtual void closeTray() = 0;

    virtual String getName() const = 0;
    /// The "file" URI of the drive's root folder. All callers share the object.
    virtual P<IURI> getRootURI() const = 0;
    virtual String getRevision() const = 0;
    virtual String getDriverDescription() const = 0;

    /// The disc that checkDisc() finds, or null.
    virtual P<IDisc> getDisc() = 0;
    /// The speeds at which the disc can be read; none without a disc. `flags` go to the library as they are.
    virtual std::vector<double> getReadSpeeds(int flags) = 0;
    /// The drive's one file system, turned to the disc that checkDisc() finds now. It must not outlive the drive.
    virtual P<IFileSystem> getFileSystem() = 0;
    /// Forgets the open disc, so that the next check looks at the drive again.
    virtual void releaseDisc() = 0;

    /// Whether both drives have the same root folder.
    virtual bool matchesRootOf(const IDrive& other) const = 0;
    /// The library's handle, which stays the drive's own.
    virtual ZORV_HANDLE getHandle() const = 0;
};

} // namespace zorvpp
