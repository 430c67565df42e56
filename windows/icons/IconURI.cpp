#include "windows/icons/IconURI.h"

#include "core/text/NumberText.h"
#include "windows/icons/CWin32IconHandleURI.h"
#include "windows/system/IPathes.h"

namespace orlo::win32 {

P<IURI> makeSystemIconURI(int index)
{
    return newObject<CURI>(String(kSystemIconScheme) + L":" + int32ToString(index));
}

P<IURI> makeIconFileURI(const String& path, int index)
{
    const P<IURI> file = pathToURI(path);
    return newObject<CURI>(kIconFileScheme, file->getPath(), file->getHost(), null, null, null, int32ToString(index));
}

P<IURI> makeResourceIconURI(const String& location)
{
    const P<IURI> file = pathToURI(location);
    const String server = file->getHost();
    return newObject<CURI>(kResourceIconScheme, file->getPath(), server->isEmpty() ? String(null) : server);
}

P<IURI> makeIconHandleURI(HICON icon)
{
    return newObject<CWin32IconHandleURI>(icon);
}

} // namespace orlo::win32
