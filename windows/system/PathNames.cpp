#include "windows/system/PathNames.h"

namespace orlo::win32 {

std::wstring withSeparator(std::wstring path)
{
    if (path.empty() || !isSeparator(path.back()))
        path += L'\\';
    return path;
}

} // namespace orlo::win32
