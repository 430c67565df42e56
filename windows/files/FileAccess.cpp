#include "windows/files/FileAccess.h"

#include "core/errors/CInvalidArgError.h"
#include "core/io/IURI.h"
#include "core/platform/Paths.h"
#include "windows/files/LocalPath.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"
#include "windows/system/IPathes.h"

#include <algorithm>
#include <array>

#include <shellapi.h>
#include <shlwapi.h>

namespace orlo::win32 {
namespace {

constexpr int kShortestPollMs = 100;

FileHandle openExclusively(const std::wstring& path, DWORD disposition, DWORD flags)
{
    return FileHandle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, disposition, flags, nullptr));
}

/// A file made for the probe goes with its handle. Deleted afterwards, it could hold another program's data by then.
bool canOpenExclusively(const std::wstring& path, bool mustExist)
{
    return openExclusively(path, OPEN_EXISTING, 0)
        || (!mustExist && openExclusively(path, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE));
}

} // namespace

void shellOpen(const IURI& uri)
{
    ShellExecuteW(nullptr, L"open", WideText(uriToPath(uri, true)).get(), nullptr, nullptr, SW_SHOWNORMAL);
}

P<IURI> getAssociatedApplication(const IURI& file)
{
    std::array<wchar_t, MAX_PATH> application{};
    DWORD size = application.size();
    if (FAILED(AssocQueryStringW(ASSOCF_INIT_DEFAULTTOSTAR, ASSOCSTR_EXECUTABLE, pathOf(file).c_str(), L"open",
                                 application.data(), &size)))
        return nullptr;
    return pathToURI(String::fromWChars(application.data()));
}

bool waitForExclusiveAccess(const IURI& file, int timeoutMs, int pollMs, bool mustExist)
{
    if (!isFileURI(file))
        return false;
    const std::wstring path = entryPathOf(file);
    if (!file.hasDirectory() || path.empty())
        throw CInvalidArgError();

    const bool hasLimit = timeoutMs >= 0;
    const int interval = std::max(pollMs, kShortestPollMs);
    for (int remaining = timeoutMs; !canOpenExclusively(path, mustExist); remaining -= hasLimit ? interval : 0) {
        if (hasLimit && remaining <= 0)
            return false;
        Sleep(static_cast<DWORD>(hasLimit ? std::min(interval, timeoutMs) : interval));
    }
    return true;
}

} // namespace orlo::win32
