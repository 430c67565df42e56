// A DLL that leaves windows, ticks and threads behind for its host to unload it under.

#include "windows/messaging/CMessageWindow.h"
#include "windows/system/IAction.h"
#include "windows/system/ISystem.h"
#include "windows/threads/Delegate.h"
#include "windows/threads/IThread.h"
#include "windows/threads/IThreadManager.h"

using namespace orlo;

namespace {

using Callback = void (*)();

struct CCallback : CObject, virtual IAction {
    explicit CCallback(Callback function)
        : callback(function)
    {
    }
    void run() override { callback(); }

    Callback callback;
};

} // namespace

extern "C" {

__declspec(dllexport) void leaveWindows()
{
    getSystem();
    newObject<win32::CMessageWindow>()->addRef();
}

__declspec(dllexport) void callInNextTick(Callback callback)
{
    getSystem()->queueAction(newObject<CCallback>(callback));
}

__declspec(dllexport) DWORD callOnNewThread(Callback callback)
{
    const Delegate target = Delegate::strong<&CCallback::run>(*newObject<CCallback>(callback));
    return static_cast<DWORD>(getThreadManager()->createThread(target)->getThreadId());
}
}
