#pragma once

#include "discaccess/Vocabulary.h"

namespace zorvpp {

class IDisc;

/// The fragment of such a URI names the image, and its path an entry in it.
inline constexpr wchar_t kDiscImageScheme[] = L"zorvppdiscimage";
inline constexpr wchar_t kVirtualDiscScheme[] = L"zorvppvirtualdisc";

/// The decoded path with slashes only and none at its end; that of a "file" URI also has none before the drive.
String pathOfURI(const IURI& uri);

/// The path of `uri` from the disc's root on. Whether it lies on the disc is not checked.
String discRelativePath(const IDisc& disc, const IURI& uri);

/// Composes a URI from decoded parts, leaving out those that are null.
P<IURI> makeURI(const String& scheme, const String& path, const String& host, const String& portText,
                const String& userInfo, const String& query, const String& fragment);

/// A URI without authority or query, whose path starts with a slash whether `path` does or not.
P<IURI> makeDiscImageURI(const String& scheme, const String& path, const String& fragment);

/// The URI of what a relative Windows path names below `root`.
P<IURI> resolvePath(const IURI& root, const String& path);

/// Whether the texts of both URIs differ in letter case at most.
bool isSameURIText(const IURI& a, const IURI& b);

} // namespace zorvpp
