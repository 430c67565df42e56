#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"
#include "core/text/String.h"

namespace orlo {

class IEnum;

/// A URI after RFC 2396; `toString` gives its text.
///
/// Each part exists raw, as the text has it, and decoded. A part that is absent is the null string, one that is there
/// but has no characters the empty string; the `has` tests tell them apart. Any number of threads may read a URI while
/// none changes it.
class IURI : public virtual IBase {
public:
    /// Whether the URI names nothing at all: it has no part, or only an empty path.
    virtual bool isEmpty() const = 0;
    /// Whether the scheme is missing.
    virtual bool isRelative() const = 0;
    /// False for an opaque URI such as "urn:a?b", in which all that follows the scheme is the path.
    virtual bool isHierarchical() const = 0;
    /// Whether the path ends with "/".
    virtual bool isFolderPath() const = 0;

    virtual bool hasScheme() const = 0;
    /// Compares without regard to case; false when there is no scheme.
    virtual bool isScheme(const String& scheme) const = 0;
    virtual String getScheme() const = 0;

    /// All that follows the scheme and its colon, query and fragment included.
    virtual String getSchemeSpecificPart() const = 0;
    virtual String getRawSchemeSpecificPart() const = 0;

    virtual bool hasAuthority() const = 0;
    virtual String getAuthority() const = 0;
    virtual String getRawAuthority() const = 0;

    virtual bool hasUserInfo() const = 0;
    virtual String getUserInfo() const = 0;
    virtual String getRawUserInfo() const = 0;

    virtual bool hasHost() const = 0;
    virtual String getHost() const = 0;

    virtual bool hasPort() const = 0;
    virtual String getPortText() const = 0;
    /// -1 when there is no port or its number is too large for an `int`.
    virtual int getPort() const = 0;

    virtual bool hasPath() const = 0;
    virtual String getPath() const = 0;
    virtual String getRawPath() const = 0;

    /// The file name is the last segment of the path; a folder path has none.
    virtual bool hasFileName() const = 0;
    virtual String getFileName() const = 0;
    virtual String getRawFileName() const = 0;

    /// The name is the file name or, for a folder path, the folder's own name.
    virtual bool hasName() const = 0;
    virtual String getName() const = 0;
    virtual String getRawName() const = 0;

    /// Compares without regard to case. An extension includes its dot; the empty text stands for none.
    virtual bool isExtension(const String& extension) const = 0;
    virtual bool hasExtension() const = 0;
    virtual String getExtension() const = 0;
    virtual String getRawExtension() const = 0;

    /// The directory is the path up to and including the "/" before the name.
    virtual bool hasDirectory() const = 0;
    virtual String getDirectory() const = 0;
    virtual String getRawDirectory() const = 0;
    /// This URI with the directory for its path, query and fragment kept; null when there is no directory.
    virtual P<IURI> getDirectoryURI() const = 0;
    /// A copy of a folder's URI; for anything else the directory URI.
    virtual P<IURI> getFolderURI() const = 0;

    virtual bool hasQuery() const = 0;
    virtual String getQuery() const = 0;
    virtual String getRawQuery() const = 0;
    /// The name of every parameter as an `IString`, in the order of the query and with its repetitions. The query is
    /// split at "&" and "=" as it is written, and each name and value is then decoded once.
    virtual P<IEnum> getQueryParameterNames() const = 0;
    /// The value of the first parameter "name=value", whatever the case of its name; null when there is none.
    virtual String getQueryParameter(const String& name) const = 0;

    virtual bool hasFragment() const = 0;
    virtual String getFragment() const = 0;
    virtual String getRawFragment() const = 0;

    /// Whether the path is "/".
    virtual bool isRootPath() const = 0;
    /// Whether the directory is "/".
    virtual bool isInRootFolder() const = 0;

    /// Turns a relative URI into what it refers to when seen from `base` (RFC 2396, section 5.2).
    virtual void resolve(const IURI& base) = 0;
    /// Turns this URI into a path relative to `base`, every segment of which counts as a folder. Nothing changes when
    /// the schemes differ, or when the paths have no first segment in common and `base` is not the root.
    virtual void relativize(const IURI& base) = 0;

    /// An independent copy.
    virtual P<IURI> clone() const = 0;

    /// The text with every character beyond ASCII written as the escapes of its UTF-8 bytes.
    virtual String toASCIIString() const = 0;
    /// The text as a string in the UTF-8 encoding.
    virtual String toUTF8String() const = 0;

    /// False for null.
    virtual bool equals(const IURI* other) const = 0;
    /// Whether both have the same text, case included.
    virtual bool equals(const IURI& other) const = 0;
};

} // namespace orlo
