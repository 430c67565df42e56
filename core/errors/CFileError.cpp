#include "core/errors/CFileError.h"

#include "core/platform/Paths.h"

namespace orlo {

CFileError::CFileError(const String& description, const IURI* uri)
    : CURIError(description, uri)
{
    setTitle("FileError");
}

String CFileError::withPath(const String& text, const IURI& uri)
{
    return text.replaceAll("%FILE%", systemUriToPath(uri, true));
}

} // namespace orlo
