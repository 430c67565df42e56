#include "windows/shell/CFileType.h"

#include "core/containers/IEnum.h"
#include "windows/icons/IconURI.h"

namespace orlo::win32 {

CFileType::CFileType(const SHFILEINFOW& info)
    : m_name(String::fromWChars(info.szTypeName))
    , m_imageIndex(info.iIcon)
{
}

P<IURI> CFileType::getIconURI() const
{
    return m_imageIndex >= 0 ? makeSystemIconURI(m_imageIndex) : m_iconURI;
}

P<IEnum> CFileType::getExtensions() const
{
    return m_extensions->getEnum();
}

} // namespace orlo::win32
