#pragma once

#include <cstdint>

namespace orlo {
class IURI;
}

// Questions about an entry of any scheme. Windows answers for "file" URIs, the file-system manager for all others.
namespace orlo::win32 {

bool fileExists(const IURI& uri);
bool folderExists(const IURI& uri);

/// Throws CFileNotFoundError.
std::uint64_t getFileSize(const IURI& uri);

} // namespace orlo::win32
