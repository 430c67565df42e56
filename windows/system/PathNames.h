#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// The separators of a Windows path, and the names between them.
namespace orlo::win32 {

/// Windows reads a slash as it reads a backslash, and writes backslashes.
inline constexpr wchar_t kSeparators[] = LR"(\/)";

constexpr bool isSeparator(wchar_t unit)
{
    return std::wstring_view(kSeparators).find(unit) != std::wstring_view::npos;
}

/// Appends a backslash unless the path ends in a separator.
std::wstring withSeparator(std::wstring path);

/// Calls `visit` with each name of the path in turn: the text in front of the first separator, between two, and behind
/// the last. So a path with n separators has n + 1 names, some of them empty, and the empty path has one.
template <class Visit>
void forEachName(std::wstring_view path, Visit visit)
{
    for (std::size_t begin = 0;;) {
        const std::size_t end = std::min(path.find_first_of(kSeparators, begin), path.size());
        visit(path.substr(begin, end - begin));
        if (end == path.size())
            return;
        begin = end + 1;
    }
}

} // namespace orlo::win32
