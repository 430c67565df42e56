#include "data/uri/CURI.h"
#include "data/uri/PathSegments.h"

#include <algorithm>

namespace orlo {

void CURI::resolve(const IURI& base)
{
    if (!m_isRelative)
        return;

    if (!hasAuthority() && !hasPath() && !hasQuery()) {
        const Part fragment = m_fragment;
        copyFrom(base);
        m_fragment = fragment;
    } else {
        m_scheme = base.getScheme();
        m_isRelative = !hasScheme();
        if (!hasAuthority())
            resolvePath(base);
    }
    updateSchemeSpecificPart();
}

void CURI::resolvePath(const IURI& base)
{
    parseAuthority(base.getRawAuthority());
    const bool isAbsolute = m_path.raw->startsWithAt("/");
    setRawPath(isAbsolute ? m_path.raw : detachedFromAuthority(mergePaths(base.getRawPath(), m_path.raw)));
}

void CURI::relativize(const IURI& base)
{
    if (m_isRelative || !base.hasScheme() || m_scheme != base.getScheme())
        return;

    const PathSegments own = innerSegments(m_path.raw);
    const PathSegments folders = innerSegments(base.getRawPath());
    const auto [ownRest, foldersRest] = std::ranges::mismatch(own, folders);
    if (ownRest == own.begin() && !base.isRootPath())
        return;

    PathSegments path(static_cast<std::size_t>(folders.end() - foldersRest), "..");
    path.insert(path.end(), ownRest, own.end());
    if (isFolderPath())
        path.emplace_back();
    // What follows a doubled slash would read as a path from the root.
    if (path.size() > 1 && path.front()->isEmpty())
        path.insert(path.begin(), ".");

    m_scheme = null;
    m_isRelative = true;
    m_isHierarchical = true;
    parseAuthority(null);
    setRawPath(joinSegments(path));
    normalizePath(m_path.decoded);
    updateSchemeSpecificPart();
}

} // namespace orlo
