#pragma once

#include "standins/zorv2/Steering.h"

#include <string>
#include <string_view>

namespace zorv2 {

using Error = ZORV_StandInError;

/// Thrown inside the library; at its edge it becomes the calling thread's last error.
struct Failure {
    Error code;
    std::wstring detail = {};
};

void setLastError(Error code, std::wstring_view detail = {}) noexcept;
Error lastErrorCode();
/// The text of a code; for the calling thread's last error, with its detail.
const wchar_t* messageOf(Error code);

/// Widens a text of ASCII or Latin-1 characters.
std::wstring widen(std::string_view text);

} // namespace zorv2
