#pragma once

namespace orlo {
class ICopyProgressListener;
class IURI;
} // namespace orlo

// Moves between "file" URIs. One that fails throws CFileError and leaves source and target as they were: what is
// overwritten goes only once the move has succeeded.
namespace orlo::win32 {

/// The listener, which may be null, hears of the start and the end and cannot cancel. Throws CFileNotFoundError for a
/// missing source.
void moveLocalFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener);

/// Refuses when one of the two folders is or holds the other, unless only the letter case of the name changes.
void moveLocalFolder(const IURI& source, const IURI& target, bool overwrite);

} // namespace orlo::win32
