#pragma once

#include "data/filesystem/IFileSystem.h"

namespace zorvpp {

/// A drive or a disc as a file system. It is read-only, knows no volumes, ignores the patterns of cursors and answers
/// null where it has nothing to tell. It takes no lock.
class IFileSystem : public virtual orlo::IFileSystem {};

} // namespace zorvpp
