#include "core/platform/CodePage.h"

#include <windows.h>

namespace orlo::win32 {

wchar_t ansiCharToWChar(char byte)
{
    wchar_t unit = 0;
    return MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, &byte, 1, &unit, 1) == 1 ? unit : 0;
}

} // namespace orlo::win32
