#pragma once

#include <array>
#include <string>

namespace orlo::win32 {

/// Names, relative to a temporary folder, that a careless way from URI to path would spoil: Windows, left to itself,
/// drops the dot and the blank at the end of a name. The last two make paths that need the long-path prefix.
inline std::array<std::wstring, 6> awkwardNames()
{
    const std::wstring folder = std::wstring(110, L'd') + L'/';
    const std::wstring file(110, L'f');
    return {L"a b%41#c", L"\U0001F4BF\u00E9", L"dot.", L"blank ", folder + file, folder + folder + file};
}

} // namespace orlo::win32
