#include "lumo2_plugins/zorv/DiscLookup.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "windows/system/ISystem.h"
#include "windows/threads/IThreadManager.h"

#include <windows.h>

namespace lumo2::zorv {

using namespace orlo;
using namespace zorvpp;

namespace {

constexpr DWORD kDiscWaitMs = 15'000;

P<CDriveManager> createDriveManager()
{
    return newObject<CDriveManager>();
}

} // namespace

const P<CDriveManager>& getDriveManager()
{
    return globalObject<createDriveManager>();
}

P<IDisc> waitForDisc(IDrive& drive)
{
    drive.releaseDisc();
    const DWORD start = GetTickCount();
    for (;;) {
        getSystem()->processPendingMessage();
        getThreadManager()->yield(true);
        if (GetTickCount() - start > kDiscWaitMs)
            return nullptr;
        if (P<IDisc> disc = drive.getDisc())
            return disc;
    }
}

bool awaitOtherWait(const std::shared_future<void>& wait)
{
    // What the other thread handles meanwhile may send to this one, and wait for the answer. It may also wait for this
    // thread's own disc wait, which this one holds up: when both threads' timers open each other's source, neither
    // wait could ever end without a limit here.
    const DWORD start = GetTickCount();
    while (wait.wait_for(std::chrono::seconds::zero()) != std::future_status::ready) {
        if (GetTickCount() - start > kDiscWaitMs)
            return false;
        getSystem()->processPendingMessage();
        getThreadManager()->yield(true);
    }
    wait.get();
    return true;
}

} // namespace lumo2::zorv
