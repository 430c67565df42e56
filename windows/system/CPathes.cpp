#include "windows/system/CPathes.h"

#include "core/errors/CError.h"
#include "core/errors/CInvalidArgError.h"
#include "data/uri/CURI.h"
#include "data/uri/FileScheme.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"
#include "windows/system/EntryPath.h"
#include "windows/system/WindowsPath.h"

#include <algorithm>

#include <shlwapi.h>

namespace orlo::win32 {
namespace {

constexpr std::wstring_view kForbiddenInNames = LR"("*/:<>?\|)";

std::wstring toPlainPath(const IURI& uri)
{
    std::wstring path(WideText(uri.getPath()).view());
    if (path.starts_with(L'/'))
        path.erase(0, 1);
    if (const String host = uri.getHost(); !host->isEmpty())
        path.insert(0, WideText(L"//" + host + L"/").view());
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

P<IURI> toNetworkURI(std::wstring_view hostAndPath)
{
    const std::size_t slash = hostAndPath.find(L'/');
    const String path = slash == std::wstring_view::npos ? String(null) : fromWideText(hostAndPath.substr(slash));
    return newObject<CURI>(kFileScheme, path, fromWideText(hostAndPath.substr(0, slash)));
}

} // namespace

String CPathes::uriToPath(const IURI& uri, bool textForOtherSchemes) const
{
    if (uri.hasScheme() && !isFileURI(uri))
        return textForOtherSchemes ? uri.toString() : String();

    // Windows would read such a path as another one.
    if (!reachesWindowsWhole(uri.getPath()) || !reachesWindowsWhole(uri.getHost()))
        throw CInvalidArgError(L"uri", L"uriToPath", this);
    return fromWideText(withLongPathPrefix(toPlainPath(uri), m_version));
}

P<IURI> CPathes::pathToURI(const String& path) const
{
    std::wstring text = withoutLongPathPrefix(WideText(path).view());
    std::ranges::replace(text, L'\\', L'/');

    if (text.starts_with(L"//"))
        return toNetworkURI(text.substr(2));
    if (hasDrive(text))
        return newObject<CURI>(kFileScheme, fromWideText(L'/' + text), String());
    return newObject<CURI>(null, fromWideText(text));
}

bool CPathes::isRelativePath(const String& path) const
{
    return PathIsRelativeW(WideText(path).get()) == TRUE;
}

String CPathes::getPathSeparator() const
{
    return L"\\";
}

bool CPathes::exists(const IURI& uri) const
{
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (m_version.isNT() ? FILE_SHARE_DELETE : 0);
    const std::wstring path = toEntryPath(WideText(uriToPath(uri, false)).view());
    if (path.empty())
        return false;
    const FileHandle file(
        CreateFileW(path.c_str(), 0, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(file);
}

bool CPathes::checkFileName(const String& name, String& badCharacters) const
{
    const WideText units(name);
    bool isValid = true;
    for (const wchar_t unit : units.view()) {
        if (kForbiddenInNames.find(unit) == std::wstring_view::npos)
            continue;
        if (!badCharacters->isEmpty())
            badCharacters += L", ";
        badCharacters += String::fromWChars(&unit, 1);
        isValid = false;
    }
    return isValid;
}

bool CPathes::isSamePath(const IURI& uri, const IURI& other) const
{
    if (uri.isRelative() || other.isRelative() || uri.getScheme() != other.getScheme())
        return false;

    const String path = uri.getRawPath();
    const String otherPath = other.getRawPath();
    return other.isFolderPath() ? path->startsWithAtNoCase(*otherPath) : path->equalsAtNoCase(*otherPath);
}

String CPathes::expandEnvironmentStrings(const String& text) const
{
    const WideText source(text);
    std::wstring expanded;
    for (DWORD needed = MAX_PATH; needed > expanded.size();) {
        expanded.resize(needed);
        needed = ExpandEnvironmentStringsW(source.get(), expanded.data(), needed);
        if (needed == 0)
            throw CError(L"error expanding environmental string");
    }
    return String::fromWChars(expanded.c_str());
}

String CPathes::unexpandEnvironmentStrings(const String& path) const
{
    constexpr UINT kCapacity = 32'000;
    std::wstring result(kCapacity, L'\0');
    if (!PathUnExpandEnvStringsW(WideText(path).get(), result.data(), kCapacity))
        throw CError(L"error unexpanding environmental string");
    return String::fromWChars(result.c_str());
}

} // namespace orlo::win32
