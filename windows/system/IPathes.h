#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

namespace orlo {

class IURI;

/// Converts between "file" URIs and Windows paths. Any thread may call.
class IPathes : public virtual IBase {
public:
    /// The path of a "file" URI or of one without a scheme, with the long-path prefix where it needs one. Any other
    /// URI gives its own text when `textForOtherSchemes` is set, else the empty string. Throws CInvalidArgError for a
    /// path that holds U+0000, and CError for a long path that can take no prefix.
    virtual String uriToPath(const IURI& uri, bool textForOtherSchemes) const = 0;

    /// A "file" URI for a drive or UNC path, a relative URI for anything else.
    virtual P<IURI> pathToURI(const String& path) const = 0;

    virtual bool isRelativePath(const String& path) const = 0;
    virtual String getPathSeparator() const = 0;

    /// True for an existing file; false for a folder.
    virtual bool exists(const IURI& uri) const = 0;

    /// False when the name holds characters that Windows forbids. They are appended to `badCharacters`, separated
    /// by ", ".
    virtual bool checkFileName(const String& name, String& badCharacters) const = 0;

    /// True when `uri` names the same path as `other` or, where that is a folder path, anything below it. Schemes must
    /// match; letter case, hosts and queries play no part.
    virtual bool isSamePath(const IURI& uri, const IURI& other) const = 0;

    /// Replaces "%NAME%" by the value of that environment variable.
    virtual String expandEnvironmentStrings(const String& text) const = 0;

    /// Replaces a well-known folder at the start of the path by its variable. Throws CError when there is none.
    virtual String unexpandEnvironmentStrings(const String& path) const = 0;
};

const P<IPathes>& getPathes();

/// IPathes::pathToURI of the process-wide converter.
P<IURI> pathToURI(const String& path);

} // namespace orlo
