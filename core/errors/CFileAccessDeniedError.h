#pragma once

#include "core/errors/CFileError.h"

namespace orlo {

/// The system refused access to a file.
class CFileAccessDeniedError : public CFileError {
public:
    /// Names the file by its path.
    explicit CFileAccessDeniedError(const IURI& uri);
    explicit CFileAccessDeniedError(const String& description, const IURI* uri = nullptr);
};

} // namespace orlo
