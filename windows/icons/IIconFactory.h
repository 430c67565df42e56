#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"
#include "windows/icons/IIcon.h"

namespace orlo {

class IURI;

/// The icons that every system has.
enum class StandardIconId {
    unknownFile,
    document,
    application,
    folder,
    openFolder,
    network,
    pictures,
    favourites,
    shortcut,
    media,
    audioDisc,
    newFolder,
    explorer,
};

/// Icons travel as URIs; this turns them into icons, names the standard ones and packs pictures into URIs.
class IIconFactory : public virtual IBase {
public:
    /// Like tryLoadIcon, but throws CError when there is no icon.
    virtual P<IIcon> loadIcon(const IURI& uri, int width, int height) const = 0;
    /// Null when the icon cannot be loaded. The size only chooses between a module's small and large icon. Throws
    /// CParseError for a malformed number in the URI and CEndOfStreamError for an embedded picture that ends early.
    virtual P<IIcon> tryLoadIcon(const IURI& uri, int width, int height) const = 0;
    virtual P<IURI> getStandardIconURI(StandardIconId id) const = 0;
    /// A URI that holds the picture itself. A pixel is blue, green, red, alpha; `pixels` is the top row, and each next
    /// row lies `stride` bytes further, or back for a negative stride.
    virtual P<IURI> createIconURI(const void* pixels, int stride, int height) const = 0;
};

/// The process-wide icon factory. The thread that first asks for it must have initialised COM.
const P<IIconFactory>& getIconFactory();

} // namespace orlo
