#pragma once

#include "discaccess/discs/IDisc.h"
#include "discaccess/drives/CDriveManager.h"

#include <future>

namespace lumo2::zorv {

/// The process-wide drive manager. The first call starts the disc library and makes a window on the calling thread.
const orlo::P<zorvpp::CDriveManager>& getDriveManager();

/// Opens the disc in the drive afresh, waiting some 15 seconds for one and handling the calling thread's window
/// messages meanwhile. Returns null when none came.
orlo::P<zorvpp::IDisc> waitForDisc(zorvpp::IDrive& drive);

/// Waits for another thread's wait to end, handling the calling thread's window messages meanwhile as that wait does,
/// and rethrows what it threw. Gives up after as long as a wait for the disc may take: false.
bool awaitOtherWait(const std::shared_future<void>& wait);

} // namespace lumo2::zorv
