/*
 * Describes a drive and works its tray. The name, revision, description and speeds are fixed,
 * while the path and the disc come from the Drive behind the handle. Opening a disc puts a new
 * Disc into the handle table, bound to the medium that lies in the drive at that moment.
 */
#include "standins/zorv2/exports/Call.h"

#include <array>

using namespace zorv2;

const wchar_t* ZORV_DriveGetNameW(ZORV_HANDLE drive)
{
    return callOn<Drive>(__func__, drive, [](const Drive&) { return L"Image drive"; });
}

const wchar_t* ZORV_DriveGetPathW(ZORV_HANDLE drive)
{
    return callOn<Drive>(__func__, drive, [](const Drive& self) { return self.path().c_str(); });
}

const wchar_t* ZORV_DriveGetRevisionW(ZORV_HANDLE drive)
{
    return callOn<Drive>(__func__, drive, [](const Drive&) { return L"1.0"; });
}

const wchar_t* ZORV_DriveGetDriverDescriptionW(ZORV_HANDLE drive)
{
    return callOn<Drive>(__func__, drive, [](const Drive&) { return L"Disc images and folders"; });
}

// The timeout is ignored, and an open tray counts as no disc.
ZORV_BOOL ZORV_DriveCheckDisc(ZORV_HANDLE drive, int /*timeoutMs*/, int /*flags*/)
{
    return callOn<Drive>(__func__, drive, [](const Drive& self) { return self.medium() != nullptr; });
}

ZORV_HANDLE ZORV_DriveOpenDisc(ZORV_HANDLE drive)
{
    // Disc shares ownership of its drive, so this needs the shared pointer from the table; the
    // drive then outlives the release of its own handle.
    return call(__func__, [&] { return handles().add(std::make_shared<Disc>(handles().get<Drive>(drive))); });
}

ZORV_BOOL ZORV_DriveOpenTray(ZORV_HANDLE drive)
{
    return callOn<Drive>(__func__, drive, &Drive::openTray);
}

ZORV_BOOL ZORV_DriveCloseTray(ZORV_HANDLE drive)
{
    return callOn<Drive>(__func__, drive, &Drive::closeTray);
}

const double* ZORV_DriveGetReadSpeedList(ZORV_HANDLE drive, int mediumType, int /*flags*/)
{
    // Static, since the caller gets a pointer into the array; the 0.0 marks its end, as no length
    // is returned.
    static constexpr std::array kCdSpeeds{48.0, 24.0, 8.0, 0.0};
    static constexpr std::array kOtherSpeeds{8.0, 4.0, 0.0};
    const auto type = static_cast<MediumType>(mediumType);
    // Counts every type numbered from cdRom to cdRw as a CD.
    const bool isCd = type >= MediumType::cdRom && type <= MediumType::cdRw;
    return callOn<Drive>(__func__, drive, [&](const Drive&) { return isCd ? kCdSpeeds.data() : kOtherSpeeds.data(); });
}
