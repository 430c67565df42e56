#pragma once

#include "core/object/IBase.h"
#include "discaccess/drives/DriveEvent.h"

namespace zorvpp {

class IDrive;

/// Hears of discs that come and go, on the thread that made the drive manager.
class IDriveManagerListener : public virtual orlo::IBase {
public:
    virtual void onDriveEvent(IDrive& drive, DriveEvent event) = 0;
};

} // namespace zorvpp
