#pragma once

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// Creates a local folder and its missing parents; false only for a root that does not exist. Throws CError when a
/// file is in the way, when Windows fails and, with `failIfExists`, when the folder is there already.
bool createLocalFolder(const IURI& folder, bool failIfExists);

} // namespace orlo::win32
