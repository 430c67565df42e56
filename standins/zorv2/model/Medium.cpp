/*
 * Builds a Medium from a text of items parted by stars, such as "cue=D:\a.cue*title=Demo". For a
 * sheet, loadMedium has it parsed and its image measured to get the audio segments; a data folder
 * must exist. Errors in a sheet or image arrive as CueError, and blaming turns them into a Failure
 * with the file's name. split, which cuts the items, also serves the list of drives and the paths
 * of FolderCursor.
 */
#include "standins/zorv2/model/Medium.h"

#include "standins/zorv2/model/Failure.h"

#include <algorithm>
#include <cwchar>
#include <fstream>
#include <optional>
#include <utility>

namespace zorv2 {
namespace {

namespace fs = std::filesystem;

/// Far more than 99 tracks need, and little enough for an image that was named in place of its sheet.
constexpr std::streamsize kLongestSheet = std::streamsize{1} << 20;

std::string readSheet(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw CueError("the file cannot be opened");
    std::string text(kLongestSheet, '\0');
    // A read that fills the buffer means that the file has at least 1048576 bytes, which is
    // refused. A shorter file ends the read early, and gcount tells its size.
    if (file.read(text.data(), kLongestSheet))
        throw CueError("the file is too long for a sheet");
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

/// Sheets do not say how they are encoded: a name that is no UTF-8 is taken for Latin-1.
fs::path toPath(const std::string& name)
{
    try {
        return std::u8string(name.begin(), name.end());
    } catch (const fs::filesystem_error&) {
        return widen(name);
    }
}

std::uint64_t sizeOfImage(const fs::path& image)
{
    std::error_code error;
    const std::uint64_t size = fs::file_size(image, error);
    // Thrown as CueError so that blaming can add the path.
    if (error)
        throw CueError("the file cannot be opened");
    return size;
}

/// Runs `action`, blaming a file for what it finds wrong.
template <class Action>
auto blaming(Error code, const fs::path& file, Action action)
{
    // Only CueError is caught here; other exceptions pass unchanged.
    try {
        return action();
    } catch (const CueError& error) {
        throw Failure{code, file.wstring() + L": " + widen(error.what())};
    }
}

void loadAudio(Medium& medium, const fs::path& sheetPath)
{
    const CueSheet sheet = blaming(Error::badSheet, sheetPath, [&] { return parseCueSheet(readSheet(sheetPath)); });
    // A relative name counts from the sheet's folder, and an absolute one replaces it. The result
    // does not depend on later changes of the current directory.
    medium.image = fs::absolute(sheetPath).parent_path() / toPath(sheet.imageName);
    medium.segments =
        blaming(Error::badImage, medium.image, [&] { return audioSegments(sheet, sizeOfImage(medium.image)); });
}

fs::path existingFolder(const fs::path& folder)
{
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored))
        throw Failure{Error::badImage, folder.wstring() + L": there is no such folder"};
    return fs::absolute(folder);
}

MediumType toMediumType(const std::wstring& digits)
{
    constexpr int kDecimal = 10;
    wchar_t* end = nullptr;
    const long code = std::wcstol(digits.c_str(), &end, kDecimal);
    // An empty text needs its own test, because the parse then ends on the terminator too. "12x"
    // stops at the x and is refused.
    if (digits.empty() || *end != L'\0')
        throw Failure{Error::badDriveList, L"'" + digits + L"' is no medium type"};
    return static_cast<MediumType>(code);
}

} // namespace

// Goes by the type alone: a blank cdR is not erasable.
bool Medium::isErasable() const
{
    using enum MediumType;
    return type == cdRw || type == dvdRam || type == dvdRw || type == dvdPlusRw || type == bdRe;
}

const Segment& Medium::segment(int index) const
{
    if (index < 0 || std::cmp_greater_equal(index, segments.size()))
        throw Failure{Error::noSuchTrack, L"the disc has " + std::to_wstring(segments.size())};
    return segments[static_cast<std::size_t>(index)];
}

Medium loadMedium(std::wstring_view items)
{
    Medium medium;
    std::optional<MediumType> type;
    for (const std::wstring_view item : split(items, L"*")) {
        // Cuts at the first equals sign, so "title=A=B" gives "A=B". Without one, npos + 1 wraps
        // to 0 and the value is the whole item, which "blank" and "virtual" do not use.
        const std::wstring value(item.substr(item.find(L'=') + 1));
        if (item.starts_with(L"cue="))
            loadAudio(medium, value);
        else if (item.starts_with(L"data="))
            medium.dataFolder = existingFolder(value);
        else if (item.starts_with(L"title="))
            medium.title = value;
        else if (item.starts_with(L"medium="))
            type = toMediumType(value);
        else if (item == L"blank")
            medium.isBlank = true;
        else if (item == L"virtual")
            medium.isVirtual = true;
        else
            throw Failure{Error::badDriveList, L"unknown item '" + std::wstring(item) + L"'"};
    }
    // Checked after the loop, as the data folder may be named after the sheet. A sheet without
    // audio is accepted only beside a data folder.
    if (!medium.image.empty() && medium.segments.empty() && medium.dataFolder.empty())
        throw Failure{Error::badSheet, L"it has no audio track"};
    // A type given by "medium=" wins, wherever it stands among the items.
    medium.type = type.value_or(medium.isBlank ? MediumType::cdR : MediumType::cdRom);
    return medium;
}

// The pieces are views into the text, which must outlive them. Empty pieces are dropped: "*a**b"
// split at stars gives "a" and "b".
std::vector<std::wstring_view> split(std::wstring_view text, std::wstring_view separators)
{
    std::vector<std::wstring_view> pieces;
    while (!text.empty()) {
        const std::wstring_view piece = text.substr(0, text.find_first_of(separators));
        if (!piece.empty())
            pieces.push_back(piece);
        // The last piece has no separator after it, and remove_prefix must not go past the end.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

} // namespace zorv2
