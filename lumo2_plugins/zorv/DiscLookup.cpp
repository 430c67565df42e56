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

void awaitOtherWait(const std::shared_future<void>& wait)
{
    // What the other thread handles meanwhile may send to this one, and wait for the answer.
    while (wait.wait_for(std::chrono::seconds::zero()) != std::future_status::ready) {
        getSystem()->processPendingMessage();
        getThreadManager()->yield(true);
    }
    wait.get();
}

} // namespace lumo2::zorv
