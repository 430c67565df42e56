#pragma once

#include "standins/zorv2/Steering.h"

#include <string>

#include <windows.h>

namespace orlo {

/// Gives the stand-in library these drives, in the form of ZORV_DRIVES, and a clean slate for as long as it lives.
/// A program that uses it links `zorv2`.
class [[nodiscard]] StandInDrives {
public:
    explicit StandInDrives(const std::wstring& drives) { install(drives.c_str()); }
    StandInDrives(const StandInDrives&) = delete;
    StandInDrives& operator=(const StandInDrives&) = delete;
    ~StandInDrives() { install(nullptr); }

private:
    static void install(const wchar_t* drives)
    {
        SetEnvironmentVariableW(L"ZORV_DRIVES", drives);
        ZORV_StandInReset();
    }
};

} // namespace orlo
