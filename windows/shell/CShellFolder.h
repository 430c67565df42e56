#pragma once

#include "core/text/String.h"
#include "windows/shell/CItemIDList.h"
#include "windows/support/ComPtr.h"

#include <cstdint>

#include <shobjidl.h>

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// One folder of the shell namespace. An `item` is a list relative to it. The object belongs to the thread that made
/// it, which must have initialised COM.
class CShellFolder final : public CObject {
public:
    /// Binds to the folder with that absolute list, or to the desktop for one without items. Throws CError.
    explicit CShellFolder(const CItemIDList& list);

    /// Takes SHCONTF flags. May be null when there is nothing to list; throws CError when the folder refuses.
    ComPtr<IEnumIDList> enumObjects(HWND window, std::uint32_t flags) const;
    /// Those of the SFGAO attributes in `mask` that the item has. Throws CError.
    std::uint32_t getAttributes(const CItemIDList& item, std::uint32_t mask) const;
    /// Takes SHGDN flags. Throws CError.
    String getDisplayName(const CItemIDList& item, std::uint32_t flags) const;

    const CItemIDList& getItemIDList() const { return *m_list; }
    /// The folder's own list followed by the item.
    P<CItemIDList> getAbsoluteList(const CItemIDList& item) const;

    /// Null when the shell gives none.
    String getTypeName(const CItemIDList& item) const;
    /// The file that holds the item's icon and the icon's index in it; false, null and -1 when the shell gives none.
    bool getIconLocation(const CItemIDList& item, bool open, String& file, int& index) const;
    /// The icon's place in the system image list, or -1.
    int getShellIconIndex(const CItemIDList& item, bool open) const;
    /// Null when the item has no icon.
    P<IURI> getIconURI(const CItemIDList& item, bool open) const;

    /// The list, relative to this folder, of a path or name. Throws CError when there is no such item.
    P<CItemIDList> parseDisplayName(HWND window, const String& name) const;

private:
    P<CItemIDList> m_list;
    ComPtr<IShellFolder> m_folder;
};

/// The icon of the item with that absolute list; null when it has none.
P<IURI> getItemIDListIconURI(const CItemIDList& list, bool open);

} // namespace orlo::win32
