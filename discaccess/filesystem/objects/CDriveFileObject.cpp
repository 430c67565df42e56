/*
 * Asks the drive for its label and the shell for its icon on each call and stores neither, so both
 * answers can change.
 */
#include "discaccess/filesystem/objects/CDriveFileObject.h"

#include "discaccess/DisplayNames.h"
#include "windows/shell/ShellNamespace.h"

namespace zorvpp {

CDriveFileObject::CDriveFileObject(P<IDrive> drive)
    : m_drive(std::move(drive))
{
}

String CDriveFileObject::getName() const
{
    return getDriveLabel(*m_drive);
}

P<IURI> CDriveFileObject::getIconURI(bool open) const
{
    return orlo::win32::getShellIconURI(*getURI(), open);
}

} // namespace zorvpp
