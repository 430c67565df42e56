#pragma once

#include <string>
#include <vector>

// Folder trees made, checked and removed by Windows' own functions alone, so that the time of making one is the same
// whatever the library under test does, and a check does not trust that library.
namespace benchmarks {

/// So many folders below a tree's root, and so many files in each.
struct TreeShape {
    int folders = 0;
    int filesPerFolder = 0;

    int files() const { return folders * filesPerFolder; }
};

/// Makes the folder. Throws std::runtime_error, naming the path, where the call fails.
void makeFolder(const std::wstring& path);

/// Makes the folder `root` and the tree below it, each file holding a few hundred bytes that begin with `mark`. Throws
/// std::runtime_error, naming the path, where a call fails.
void makeTree(const std::wstring& root, TreeShape shape, char mark);

/// Throws std::runtime_error unless the folder holds a tree of the shape whose files begin with `mark`. It reads the
/// first file of each folder.
void requireTree(const std::wstring& root, TreeShape shape, char mark);

/// The names in the folder, sorted, without "." and "..".
std::vector<std::wstring> namesIn(const std::wstring& folder);

/// Removes the folder with all it holds, whatever their attributes. Throws std::runtime_error where a call fails.
void removeTree(const std::wstring& root);

} // namespace benchmarks
