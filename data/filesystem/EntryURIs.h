#pragma once

#include "core/object/P.h"

namespace orlo {

class IURI;
class String;

/// The URI of the entry `name` in a folder, whether or not the folder's path ends in "/". The name is plain text, in
/// which "%", "?" and "#" mean nothing; that of a sub-folder ends in "/". Throws CFileError for a name that no URI can
/// hold, one with a UTF-16 surrogate unit without its partner, which would otherwise become the URI of another entry.
P<IURI> childURI(const IURI& folder, const String& name);

/// Whether a name stays inside the folder that it is appended to: it holds no separator, and more than dots and blanks.
bool isPlainName(const String& name);

/// Whether the URIs spell `entry` as `folder` itself or something below it. Letter case plays no part, as it may play
/// none in their file system.
bool isSpeltWithin(const IURI& entry, const IURI& folder);

/// Throws CInvalidArgError when one of the URIs is empty or a folder path.
void requireFileURIs(const IURI& source, const IURI& target);

} // namespace orlo
