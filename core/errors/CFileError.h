#pragma once

#include "core/errors/CURIError.h"

namespace orlo {

/// An operation on a file failed.
class CFileError : public CURIError {
public:
    explicit CFileError(const String& description, const IURI* uri = nullptr);

protected:
    /// Returns `text` with "%FILE%" replaced by the path of `uri`.
    static String withPath(const String& text, const IURI& uri);
};

} // namespace orlo
