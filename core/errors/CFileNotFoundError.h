#pragma once

#include "core/errors/CFileError.h"

namespace orlo {

/// A file does not exist, or nobody can open its URI.
class CFileNotFoundError : public CFileError {
public:
    CFileNotFoundError();
    explicit CFileNotFoundError(const String& description);
    /// Names the file by its path.
    explicit CFileNotFoundError(const IURI& uri);
    /// Names the file by its path, and adds `extraText`.
    CFileNotFoundError(const String& extraText, const IURI& uri);
};

} // namespace orlo
