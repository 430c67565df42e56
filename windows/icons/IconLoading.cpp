#include "windows/icons/IconLoading.h"

#include "core/platform/Paths.h"
#include "core/text/NumberText.h"
#include "data/uri/CURI.h"
#include "data/uri/PathSegments.h"
#include "windows/files/LocalPath.h"
#include "windows/support/WideText.h"

#include <shellapi.h>

namespace orlo::win32 {
namespace {

constexpr int kSmallIconSide = 16;
constexpr int kWholeFile = -1;

enum class IconVariant { small, large };

String windowsPath(const String& uriPath, const String& host)
{
    return uriToPath(*newObject<CURI>(kFileScheme, uriPath, host), false);
}

template <class Handle>
Handle toHandle(std::uint64_t number)
{
    return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(number));
}

IconHandle loadSmallIcon(HMODULE module, const String& name, UINT flags)
{
    if (name->isEmpty())
        return {};
    const int width = GetSystemMetrics(SM_CXSMICON);
    const int height = GetSystemMetrics(SM_CYSMICON);
    return IconHandle(static_cast<HICON>(LoadImageW(module, WideText(name).get(), IMAGE_ICON, width, height, flags)));
}

IconHandle extractIcon(const String& path, int index, IconVariant variant)
{
    IconHandle icon;
    HICON* large = variant == IconVariant::large ? icon.put() : nullptr;
    HICON* small = variant == IconVariant::small ? icon.put() : nullptr;
    ExtractIconExW(WideText(path).get(), index, large, small, 1);
    return icon;
}

} // namespace

IconHandle loadIndexedFileIcon(const IURI& uri)
{
    const String path = windowsPath(uri.getPath(), uri.getHost());
    const int index = parseInt32(uri.getFragment(), kWholeFile, kDecimalRadix);
    if (index == kWholeFile)
        return loadSmallIcon(nullptr, path, LR_LOADFROMFILE);
    return extractIcon(path, index, IconVariant::small);
}

IconHandle loadResourceIcon(const IURI& uri, IconSize size)
{
    const String location = uri.getPath();
    StringPos rest = StringPos::begin;
    const String module = location->nextToken(rest, U',');
    const int index = rest == StringPos::npos ? 0 : parseInt32(location.substring(rest), 0, kDecimalRadix);
    const bool isSmall = size.width == kSmallIconSide || size.height == kSmallIconSide;
    return extractIcon(windowsPath(module, uri.getHost()), index, isSmall ? IconVariant::small : IconVariant::large);
}

IconHandle loadModuleIcon(const IURI& uri)
{
    const String number = uri.getAuthority();
    const HMODULE module = number->isEmpty() ? GetModuleHandleW(nullptr) : toHandle<HMODULE>(parseInt64(number));
    return loadSmallIcon(module, withoutLeadingSlash(uri.getPath()).replaceAll(L"*", L"#"), LR_DEFAULTCOLOR);
}

IconHandle loadFileIcon(const IURI& uri)
{
    return loadSmallIcon(nullptr, uriToPath(uri, false), LR_LOADFROMFILE);
}

HICON parseIconHandle(const IURI& uri)
{
    return uri.hasPath() ? toHandle<HICON>(parseUInt64(withoutLeadingSlash(uri.getPath()))) : nullptr;
}

} // namespace orlo::win32
