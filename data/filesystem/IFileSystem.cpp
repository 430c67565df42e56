/*
 * Gives a file system that has no copy operation of its own a default that refuses with an
 * exception.
 */
#include "data/filesystem/IFileSystem.h"

#include "core/errors/CMethodNotImplementedError.h"

namespace orlo {

void IFileSystem::copyFile(const IURI& /*source*/, const IURI& /*target*/, bool /*overwrite*/,
                           ICopyProgressListener* /*listener*/)
{
    throw CMethodNotImplementedError("IFileSystem::copyFile");
}

} // namespace orlo
