#pragma once

namespace orlo::win32 {

/// Stands for a version number where no version of that line of Windows will do.
inline constexpr int kNoVersion = -1;

/// A version of Windows, and the tests that choose between a newer function and its fall-back.
struct WindowsVersion {
    enum class Line { windows9x, nt };

    Line line = Line::nt;
    int major = 0;
    int minor = 0;

    constexpr bool isNT() const { return line == Line::nt; }

    /// True for exactly this major version of NT, from the given minor version on.
    constexpr bool isNTVersion(int ntMajor, int ntMinor) const
    {
        return isNT() && major == ntMajor && reaches(ntMajor, ntMinor);
    }

    /// Compares with the pair that belongs to this version's line.
    constexpr bool isAtLeast(int ntMajor, int ntMinor, int w9xMajor = kNoVersion, int w9xMinor = kNoVersion) const
    {
        return isNT() ? reaches(ntMajor, ntMinor) : reaches(w9xMajor, w9xMinor);
    }

private:
    constexpr bool reaches(int wantedMajor, int wantedMinor) const
    {
        if (wantedMajor == kNoVersion || wantedMinor == kNoVersion)
            return false;
        return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
    }
};

/// The version that Windows reports to this process, which newer systems cap unless a manifest names them.
WindowsVersion getWindowsVersion();

/// The tests of WindowsVersion, applied to the running system.
bool isWindowsNT();
bool isWindowsNTVersion(int major, int minor);
bool isWindowsVersionAtLeast(int ntMajor, int ntMinor, int w9xMajor = kNoVersion, int w9xMinor = kNoVersion);

} // namespace orlo::win32
