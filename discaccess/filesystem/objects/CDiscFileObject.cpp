/*
 * Names a disc's root after the disc's title and takes its icon from the shell, except for a
 * virtual disc, which gets a standard icon whether open or not.
 */
#include "discaccess/filesystem/objects/CDiscFileObject.h"

#include "discaccess/DisplayNames.h"
#include "windows/icons/IIconFactory.h"
#include "windows/shell/ShellNamespace.h"

namespace zorvpp {

CDiscFileObject::CDiscFileObject(PC<IDisc> disc)
    : m_disc(std::move(disc))
{
}

String CDiscFileObject::getName() const
{
    return getDiscTitle(*m_disc);
}

P<IURI> CDiscFileObject::getIconURI(bool open) const
{
    if (m_disc->isVirtual())
        return orlo::getIconFactory()->getStandardIconURI(orlo::StandardIconId::audioDisc);
    return orlo::win32::getShellIconURI(*getURI(), open);
}

} // namespace zorvpp
