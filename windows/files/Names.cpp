#include "windows/files/Names.h"

#include "core/text/FormatText.h"
#include "data/uri/CURI.h"
#include "data/uri/PathSegments.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"
#include "windows/files/LocalPath.h"
#include "windows/support/WideText.h"

namespace orlo::win32 {
namespace {

constexpr std::wstring_view kNotInFileNames = L"<>:\"/\\|?*\x7F";
constexpr std::wstring_view kNotInPaths = L"<>:\"\\|?*\x7F";
constexpr std::size_t kNoDriveColon = std::wstring_view::npos;

String replaceRejected(const String& text, std::wstring_view rejected, const String& replacement,
                       std::size_t driveColonAt)
{
    const WideText wide(text);
    std::wstring result;
    for (std::size_t at = 0; const wchar_t unit : wide.view()) {
        const bool isDriveColon = at++ == driveColonAt && unit == L':';
        if (isDriveColon || (unit >= L' ' && rejected.find(unit) == std::wstring_view::npos))
            result += unit;
        else
            result += WideText(replacement->isNull() ? CURI::encodeCodePointUTF8(unit) : replacement).view();
    }
    return fromWideText(result).trim(U' ');
}

bool canBeBase(const IURI& uri)
{
    return uri.isFolderPath() && !uri.isRelative();
}

/// Whether a relative URI names something outside the folder that it is resolved against: one with an authority of
/// its own names another host. To Windows a backslash is a separator too.
bool leadsOut(const IURI& relative)
{
    String path = relative.getPath().replaceAll(L"\\", L"/");
    CURI::normalizePath(path);
    return relative.hasAuthority() || path->startsWithAt(L"/") || path->startsWithAt(L"../") || path == L"..";
}

P<IURI> adaptToBase(P<IURI> relative, const IURI& fromBase, const IURI& toBase)
{
    const String path = withoutLeadingSlash(relative->getPath());
    if (isFileURI(toBase) && fromBase.getScheme() != toBase.getScheme())
        return newObject<CURI>(null, makeValidPath(path, null, false).replaceAll(L"%", L"_"));
    if ((toBase.isScheme(L"wpd") || toBase.isScheme(L"wmd")) && toBase.hasFragment())
        return newObject<CURI>(null, path, null, null, null, null, toBase.getFragment());
    return relative;
}

} // namespace

String makeValidFileName(const String& name, const String& replacement)
{
    return replaceRejected(name, kNotInFileNames, replacement, kNoDriveColon);
}

String makeValidPath(const String& path, const String& replacement, bool keepDriveColon)
{
    const std::size_t driveColonAt = path->startsWithAt(L"/") ? 2 : 1;
    return replaceRejected(path, kNotInPaths, replacement, keepDriveColon ? driveColonAt : kNoDriveColon);
}

P<IURI> rebaseURI(const IURI& uri, const IURI& fromBase, const IURI& toBase)
{
    if (uri.isEmpty() || !canBeBase(toBase))
        return nullptr;

    P<IURI> result = uri.clone();
    if (!uri.isRelative()) {
        if (!canBeBase(fromBase) || !uri.getHost()->equalsAtNoCase(*fromBase.getHost()))
            return nullptr;
        result->relativize(fromBase);
        if (!result->isRelative())
            return nullptr;
    }
    result = adaptToBase(result, fromBase, toBase);
    if (leadsOut(*result))
        return nullptr;
    result->resolve(toBase);
    return result;
}

String makeNumberedName(const String& prefix, std::uint32_t number, const String& suffix)
{
    return formatText("%s%08X%s", prefix, number, suffix);
}

String makeRandomName(const String& prefix, const String& suffix)
{
    return makeNumberedName(prefix, getRandomNumberGenerator()->next(), suffix);
}

} // namespace orlo::win32
