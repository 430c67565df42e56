#include "windows/icons/CWin32IconHandleURI.h"

#include "core/text/NumberText.h"
#include "windows/icons/IconURI.h"

namespace orlo::win32 {

CWin32IconHandleURI::CWin32IconHandleURI(HICON icon)
    : CURI(kIconHandleScheme, L"/" + int64ToString(reinterpret_cast<std::uintptr_t>(icon)))
    , m_icon(icon)
{
}

} // namespace orlo::win32
