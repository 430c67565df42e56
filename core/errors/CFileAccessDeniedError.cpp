#include "core/errors/CFileAccessDeniedError.h"

#include "core/runtime/Localize.h"

namespace orlo {

CFileAccessDeniedError::CFileAccessDeniedError(const IURI& uri)
    : CFileAccessDeniedError(null, &uri)
{
    const String text = localize("orlo.CFileAccessDeniedError.Desc", "The access of the file '%FILE%' was denied.");
    setDescription(withPath(text, uri));
}

CFileAccessDeniedError::CFileAccessDeniedError(const String& description, const IURI* uri)
    : CFileError(description, uri)
{
    setTitle("FileAccessDeniedError");
}

} // namespace orlo
