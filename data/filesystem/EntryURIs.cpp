#include "data/filesystem/EntryURIs.h"

#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/text/encodings/Surrogates.h"
#include "data/filesystem/Messages.h"
#include "data/uri/CURI.h"
#include "data/variants/VariantText.h"

#include <array>
#include <cstdio>
#include <string>

namespace orlo {
namespace {

constexpr Message kNameWithoutURI{"orlo.CFileSystem.NameWithoutURI",
                                  "The entry '%NAME%' of '%FOLDER%' has a name that no URI can hold."};

String locationOf(const IURI& uri)
{
    String path = uri.getPath();
    CURI::normalizePath(path);
    return uri.getScheme() + L"://" + uri.getAuthority() + String(path->trimRight(U'/')) + L"/";
}

/// The name as a message can show it: a surrogate without its partner, which no message could hold, as "\uD800".
String shownName(const String& name)
{
    std::u32string shown;
    VariantTextReader reader(*name);
    for (char32_t character = 0; reader.next(character);) {
        if (!isSurrogate(character)) {
            shown += character;
            continue;
        }
        std::array<char, sizeof "\\uDFFF"> escape{};
        const int length = std::snprintf(escape.data(), escape.size(), "\\u%04X", static_cast<unsigned>(character));
        shown.append(escape.data(), escape.data() + length);
    }
    return String::fromUTF32(shown.data(), static_cast<int>(shown.size()));
}

} // namespace

P<IURI> childURI(const IURI& folder, const String& name)
{
    // A URI holds characters, and a surrogate without its partner is none: dropped, the name would be another's.
    if (hasLoneSurrogate(*name))
        throw CFileError(describe(kNameWithoutURI, {{"%NAME%", shownName(name)}, {"%FOLDER%", folder.toString()}}));
    P<IURI> child = newObject<CURI>(null, folder.isFolderPath() ? name : folder.getFileName() + L"/" + name);
    child->resolve(folder);
    return child;
}

bool isPlainName(const String& name)
{
    return name->findFirstOf(IString::WideSet(L"/\\")) == StringPos::npos
        && !name->trimAnyOf(IString::WideSet(L". "))->isEmpty();
}

bool isSpeltWithin(const IURI& entry, const IURI& folder)
{
    return locationOf(entry)->startsWithAtNoCase(*locationOf(folder));
}

void requireFileURIs(const IURI& source, const IURI& target)
{
    if (source.isEmpty() || source.isFolderPath() || target.isEmpty() || target.isFolderPath())
        throw CInvalidArgError();
}

} // namespace orlo
