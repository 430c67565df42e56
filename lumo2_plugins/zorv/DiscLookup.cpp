/*
 * Holds the shared drive manager and polls a drive until it yields a disc or time runs out.
 */
#include "lumo2_plugins/zorv/DiscLookup.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "windows/system/MessageWait.h"

namespace lumo2::zorv {

using namespace orlo;
using namespace zorvpp;

namespace {

P<CDriveManager> createDriveManager()
{
    return newObject<CDriveManager>();
}

} // namespace

const P<CDriveManager>& getDriveManager()
{
    return globalObject<createDriveManager>();
}

P<IDisc> waitForDisc(IDrive& drive, const win32::TickDeadline& deadline)
{
    drive.releaseDisc();
    P<IDisc> disc;
    // The wait's own result can be dropped: a disc still null says that no look succeeded.
    win32::waitHandlingMessages(deadline, [&] {
        disc = drive.getDisc();
        return disc != nullptr;
    });
    return disc;
}

} // namespace lumo2::zorv
