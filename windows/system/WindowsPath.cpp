#include "windows/system/WindowsPath.h"

#include "core/errors/CError.h"
#include "windows/system/PathNames.h"

#include <algorithm>

namespace orlo::win32 {
namespace {

/// Short of MAX_PATH, since Windows wants room for a file name in a folder.
constexpr std::size_t kLongPathLength = 240;

constexpr std::wstring_view kUNCPrefix = LR"(\\)";
constexpr std::wstring_view kLongPrefix = LR"(\\?\)";
constexpr std::wstring_view kLongUNCPrefix = LR"(\\?\UNC\)";

} // namespace

std::wstring withLongPathPrefix(std::wstring path, const WindowsVersion& version)
{
    if (path.size() < kLongPathLength)
        return path;
    if (version.isNT() && (path.starts_with(kUNCPrefix) || hasDrive(path)))
        return addLongPathPrefix(std::move(path));

    throw CError(L"Error: Windows path is longer than MAX_PATH and the limit cannot be circumvented (path='"
                 + String::fromWChars(path.c_str()) + L"').");
}

std::wstring addLongPathPrefix(std::wstring path)
{
    if (path.starts_with(kDevicePrefix))
        return path.replace(0, kDevicePrefix.size(), kLongPrefix);
    if (path.starts_with(kUNCPrefix))
        return path.replace(0, kUNCPrefix.size(), kLongUNCPrefix);
    return path.insert(0, kLongPrefix);
}

std::wstring spellVerbatim(std::wstring_view root, std::wstring_view rest)
{
    std::wstring path(root);
    const std::size_t rootLength = path.size();
    forEachName(rest, [&](std::wstring_view name) {
        if (name == L"..")
            path.resize(std::max(rootLength, path.find_last_of(L'\\', path.size() - 2) + 1));
        else if (!name.empty() && name != L".")
            path.append(name) += L'\\';
    });
    if (path.size() > rootLength && (rest.empty() || !isSeparator(rest.back())))
        path.pop_back();
    return addLongPathPrefix(std::move(path));
}

bool hasLongPathPrefix(std::wstring_view path)
{
    return path.starts_with(kLongPrefix);
}

std::wstring withoutLongPathPrefix(std::wstring_view path)
{
    if (path.starts_with(kLongUNCPrefix))
        return std::wstring(kUNCPrefix).append(path.substr(kLongUNCPrefix.size()));
    if (path.starts_with(kLongPrefix))
        path.remove_prefix(kLongPrefix.size());
    return std::wstring(path);
}

} // namespace orlo::win32
