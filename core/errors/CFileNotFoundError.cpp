#include "core/errors/CFileNotFoundError.h"

#include "core/runtime/Localize.h"

namespace orlo {

namespace {

constexpr char kTitle[] = "FileNotFoundError";

} // namespace

CFileNotFoundError::CFileNotFoundError()
    : CFileNotFoundError(localize("orlo.CFileNotFoundError.GeneralDesc", "The file was not found."))
{
}

CFileNotFoundError::CFileNotFoundError(const String& description)
    : CFileError(description)
{
    setTitle(kTitle);
}

CFileNotFoundError::CFileNotFoundError(const IURI& uri)
    : CFileError(null, &uri)
{
    setTitle(kTitle);
    setDescription(withPath(localize("orlo.CFileNotFoundError.Desc", "The file '%FILE%' was not found."), uri));
}

CFileNotFoundError::CFileNotFoundError(const String& extraText, const IURI& uri)
    : CFileNotFoundError(uri)
{
    setDescription(CException::getDescription() + " " + extraText);
}

} // namespace orlo
