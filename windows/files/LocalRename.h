#pragma once

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// Gives the entry of one "file" URI the place of another, as IEntryRenamer says. Throws as throwWin32Error does.
void renameLocalEntry(const IURI& from, const IURI& to, bool replace);

} // namespace orlo::win32
