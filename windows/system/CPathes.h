#pragma once

#include "core/object/CObject.h"
#include "windows/support/WindowsVersion.h"
#include "windows/system/IPathes.h"

namespace orlo::win32 {

/// The path rules of Windows.
class CPathes final : public CObject, public virtual IPathes {
public:
    explicit CPathes(const WindowsVersion& version = getWindowsVersion())
        : m_version(version)
    {
    }

    String uriToPath(const IURI& uri, bool textForOtherSchemes) const override;
    P<IURI> pathToURI(const String& path) const override;
    bool isRelativePath(const String& path) const override;
    String getPathSeparator() const override;
    bool exists(const IURI& uri) const override;
    bool checkFileName(const String& name, String& badCharacters) const override;
    bool isSamePath(const IURI& uri, const IURI& other) const override;
    String expandEnvironmentStrings(const String& text) const override;
    String unexpandEnvironmentStrings(const String& path) const override;

private:
    const WindowsVersion m_version;
};

} // namespace orlo::win32
