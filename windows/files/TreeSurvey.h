#pragma once

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace orlo::win32 {

/// Who is to delete a tree. The shell knows no long-path prefix, so it reads some names as other entries than they are.
enum class TreeRemover { ownCalls, shell };

/// An entry of a tree that keeps a delete from removing it whole, and why, as a Windows error.
struct TreeObstacle {
    std::wstring entry;
    DWORD reason;
};

/// What deleting a folder with all it holds would meet, learnt in one walk before anything is deleted. Each entry is
/// opened once: to see that no other handle holds it open, whatever it shares, and, where the system acts through
/// links, where it leads. A link is an entry of its own, which the walk does not go through; where the system would act
/// through it, it is an obstacle.
class TreeSurvey {
public:
    struct Entry {
        std::wstring path;
        bool isFolder;
    };

    /// `folder` has the long-path form; it is surveyed too.
    TreeSurvey(const std::wstring& folder, TreeRemover remover);

    /// The first entry that would keep the tree from going whole; none where nothing would.
    const std::optional<TreeObstacle>& obstacle() const { return m_obstacle; }

    /// Every entry, each folder after all that it holds, the folder itself last. Complete only without an obstacle.
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    bool survey(const std::wstring& path, const std::wstring& name, bool isFolder, const std::wstring& parentPlace);
    bool surveyFolder(const std::wstring& folder, const std::wstring& place);
    bool stop(const std::wstring& entry, DWORD reason);

    const TreeRemover m_remover;
    std::optional<TreeObstacle> m_obstacle;
    std::vector<Entry> m_entries;
};

} // namespace orlo::win32
