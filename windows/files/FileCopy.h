#pragma once

#include "core/object/P.h"
#include "data/filesystem/ICopyProgressListener.h"

#include <exception>
#include <string>

#include <windows.h>

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// Copies one local file to another. The copy is built beside the target and renamed into its place once complete, so
/// that one that fails leaves the target as it was and nothing beside it. The listener may be null; a copy that has one
/// also ends, without an error, once `cancel` is set. Throws CInvalidArgError for a folder, CMethodNotImplementedError
/// for a scheme other than "file", CFileError when Windows fails, and whatever the listener throws.
void copyLocalFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener,
                   BOOL& cancel);

/// Copies a local file to a new file beside the target, named as makeBeside names it, for the caller to put in place.
/// A copy that fails leaves nothing: Wine's keeps what it wrote when the disk fills. Answers the error, and the copy's
/// path in `copy`; throws what the listener, which may be null, throws.
DWORD copyBeside(const std::wstring& source, const std::wstring& target, std::wstring& copy,
                 ICopyProgressListener* listener, BOOL& cancel);

/// The callback data of copyProgressRoutine.
struct CopyProgress {
    P<ICopyProgressListener> listener;
    std::exception_ptr error; ///< What the listener threw. It cannot pass through Windows, so it cancels the copy.
};

DWORD CALLBACK copyProgressRoutine(LARGE_INTEGER totalSize, LARGE_INTEGER totalDone, LARGE_INTEGER streamSize,
                                   LARGE_INTEGER streamDone, DWORD stream, DWORD reason, HANDLE source, HANDLE target,
                                   void* data) noexcept;

} // namespace orlo::win32
