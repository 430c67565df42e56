#pragma once

#include "discaccess/discs/IDisc.h"
#include "discaccess/drives/CDriveManager.h"
#include "windows/time/TickDeadline.h"

namespace lumo2::zorv {

/// The process-wide drive manager. The first call starts the disc library and makes a window on the calling thread.
const orlo::P<zorvpp::CDriveManager>& getDriveManager();

/// Opens the disc in the drive afresh, waiting for one until the deadline and handling the calling thread's window
/// messages meanwhile. Returns null when none came.
orlo::P<zorvpp::IDisc> waitForDisc(zorvpp::IDrive& drive, const orlo::win32::TickDeadline& deadline);

} // namespace lumo2::zorv
