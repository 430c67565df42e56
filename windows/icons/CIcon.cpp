#include "windows/icons/CIcon.h"

#include "windows/support/Handles.h"

#include <cstdlib>

namespace orlo::win32 {
namespace {

IconSize sizeOf(const BitmapHandle& handle)
{
    BITMAP bitmap = {};
    GetObjectW(handle.get(), sizeof bitmap, &bitmap);
    return {std::abs(bitmap.bmWidth), std::abs(bitmap.bmHeight)};
}

} // namespace

CIcon::CIcon(HICON handle, bool owned)
    : m_handle(handle)
    , m_owned(owned)
{
}

CIcon::~CIcon()
{
    if (m_owned)
        DestroyIcon(m_handle);
}

IconSize CIcon::getSize() const
{
    ICONINFO info = {};
    if (!GetIconInfo(m_handle, &info))
        return {};
    const BitmapHandle colours(info.hbmColor);
    const BitmapHandle mask(info.hbmMask);
    if (colours)
        return sizeOf(colours);
    // A monochrome icon has its AND mask and its XOR mask one above the other.
    const IconSize bothMasks = sizeOf(mask);
    return {bothMasks.width, bothMasks.height / 2};
}

} // namespace orlo::win32
