/*
 * Gives the entry to the library: a version check, the list of drives, errors and the release of
 * handles. ZORV_EnumerateDrives loads the list, and ZORV_GetDriveCount and ZORV_OpenDrive then
 * work on it as it was last loaded.
 */
#include "standins/zorv2/exports/Call.h"
#include "standins/zorv2/model/DriveList.h"

using namespace zorv2;

namespace {

// The library handle is a constant outside the handle table, whose own numbers start at 2.
DriveList& drivesOf(ZORV_HANDLE library)
{
    if (library != kLibraryHandle)
        throw Failure{Error::invalidHandle};
    return drives();
}

} // namespace

ZORV_HANDLE ZORV_Initialize(int version, int /*flags*/)
{
    return call(__func__, [&] {
        if (version != ZORV_VERSION)
            throw Failure{Error::invalidArgument, L"this version of the interface is not supported"};
        return kLibraryHandle;
    });
}

int ZORV_GetLastError()
{
    return static_cast<int>(lastErrorCode());
}

const wchar_t* ZORV_GetErrorMessageW(int code)
{
    return messageOf(static_cast<Error>(code));
}

ZORV_BOOL ZORV_Release(ZORV_HANDLE handle)
{
    // Streams are not among these kinds: ZORV_PCMAudioStreamClose removes them.
    return callToRemove<Drive, Disc, FolderCursor>(__func__, handle);
}

ZORV_BOOL ZORV_EnumerateDrives(ZORV_HANDLE library)
{
    return call(__func__, [&] { drivesOf(library).refresh(); });
}

int ZORV_GetDriveCount(ZORV_HANDLE library)
{
    return call(__func__, [&] { return drivesOf(library).count(); });
}

ZORV_HANDLE ZORV_OpenDrive(ZORV_HANDLE library, int index)
{
    // Opening one drive twice gives two handles to the same Drive.
    return call(__func__, [&] { return handles().add(drivesOf(library).at(index)); });
}
