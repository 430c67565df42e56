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

} // namespace lumo2::zorv
