#include "windows/icons/CIconFactory.h"

#include "core/errors/CError.h"
#include "core/object/Cast.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "core/runtime/Localize.h"
#include "core/text/NumberText.h"
#include "windows/icons/CIcon.h"
#include "windows/icons/CWin32IconHandleURI.h"
#include "windows/icons/EmbeddedPicture.h"
#include "windows/icons/IconLoading.h"
#include "windows/icons/IconURI.h"
#include "windows/icons/StandardIcons.h"

#include <shellapi.h>

namespace orlo::win32 {
namespace {

HIMAGELIST getSmallSystemIcons()
{
    // The list comes with the answer about any file, even one that does not exist.
    constexpr UINT kFlags = SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
    SHFILEINFOW info = {};
    return reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(L"file", FILE_ATTRIBUTE_NORMAL, &info, sizeof info, kFlags));
}

/// The icon owns the handle only where it can take the ownership from the URI.
P<IIcon> wrapExistingHandle(const IURI& uri)
{
    const HICON handle = parseIconHandle(uri);
    if (!handle)
        return nullptr;
    const P<CIcon> icon = newObject<CIcon>(handle, false);
    const auto* owner = cast<CWin32IconHandleURI>(&uri);
    icon->setOwnsHandle(owner && owner->releaseHandle());
    return icon;
}

P<IIconFactory> createIconFactory()
{
    return newObject<CIconFactory>();
}

} // namespace

CIconFactory::CIconFactory()
    : m_smallIcons(getSmallSystemIcons())
{
}

P<IIcon> CIconFactory::loadIcon(const IURI& uri, int width, int height) const
{
    if (P<IIcon> icon = tryLoadIcon(uri, width, height))
        return icon;
    throw CError(localize(L"orlo.gui.win32.CIconFactory.loadIcon", L"Error loading icon '%URI%'.")
                     .replaceAll(L"%URI%", uri.toString()));
}

P<IIcon> CIconFactory::tryLoadIcon(const IURI& uri, int width, int height) const
{
    if (uri.isScheme(kIconHandleScheme))
        return wrapExistingHandle(uri);
    IconHandle handle = loadIconHandle(uri, {width, height});
    return handle ? newObject<CIcon>(handle.release(), true) : nullptr;
}

P<IURI> CIconFactory::getStandardIconURI(StandardIconId id) const
{
    return newObject<CURI>(String(getStandardIconText(id, m_version)));
}

P<IURI> CIconFactory::createIconURI(const void* pixels, int stride, int height) const
{
    return newObject<CURI>(kEmbeddedIconScheme, encodePicture(pixels, stride, height));
}

IconHandle CIconFactory::loadIconHandle(const IURI& uri, IconSize size) const
{
    if (uri.isScheme(kSystemIconScheme))
        return IconHandle(ImageList_GetIcon(m_smallIcons, parseInt32(uri.getSchemeSpecificPart()), ILD_TRANSPARENT));
    if (uri.isScheme(kIconFileScheme))
        return loadIndexedFileIcon(uri);
    if (uri.isScheme(kResourceIconScheme))
        return loadResourceIcon(uri, size);
    if (uri.isScheme(kEmbeddedIconScheme))
        return decodePicture(uri.getPath());
    if (uri.isScheme(kModuleIconScheme))
        return loadModuleIcon(uri);
    return loadFileIcon(uri);
}

} // namespace orlo::win32

const orlo::P<orlo::IIconFactory>& orlo::getIconFactory()
{
    return globalObject<win32::createIconFactory>();
}
