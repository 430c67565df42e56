#pragma once

#include "core/text/String.h"
#include "windows/support/Handles.h"

#include <cstdint>

namespace host {

/// A file that appears under its name whole or not at all. Until `commit` the bytes go to a neighbour, which Windows
/// deletes when it is closed, also when the process is killed. Failures throw CError.
class DraftFile {
public:
    explicit DraftFile(const orlo::String& path);

    void writeAt(std::uint32_t offset, const void* data, std::uint32_t size);

    /// Takes the place of whatever file has the name.
    void commit();

private:
    void setDeleteOnClose(bool isDeleted);
    [[noreturn]] void fail(DWORD code) const;

    orlo::String m_path;
    orlo::String m_draftPath;
    orlo::win32::FileHandle m_file;
};

} // namespace host
