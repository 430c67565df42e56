#pragma once

#include "windows/files/CFileSystemEntry.h"

namespace orlo::win32 {

/// A local file or folder as it was when this object was made. A drive's root is named like "Label (C:)".
class CFileSystemFileObject final : public CFileSystemEntry {
public:
    /// Throws as throwWin32Error does when the entry cannot be read.
    explicit CFileSystemFileObject(const IURI& uri);

    /// The URI as it was given.
    P<IURI> getURI() const override { return m_uri->clone(); }

    String getTypeDescription() const override;

private:
    const P<IURI> m_uri;
};

} // namespace orlo::win32
