#pragma once

#include "windows/files/FolderSearch.h"

#include <string>

// Links: symbolic links, junctions and mount points, each an entry of its own that leads to another.
namespace orlo::win32 {

/// Not every reparse point leads elsewhere: a folder that is kept in the cloud holds entries of its own.
bool isLink(const FindData& entry);

/// Whether the entry at the path, which has the long-path form, is a link. Where the system acts through links (see
/// below), it also sees a link to a file that shows as a plain file.
bool isLink(const std::wstring& path);

/// Opens the entry at the path as itself, a folder as well as a file, and a link rather than what it leads to.
FileHandle openEntryItself(const std::wstring& path, DWORD access, DWORD share);

/// Where an open entry leads, as the system tells it; empty where it cannot.
std::wstring finalPathOf(HANDLE entry);

/// The same for the entry at the path, which the system may tell for a link as for what it leads to.
std::wstring finalPathAt(const std::wstring& path);

/// Whether an entry named `name` in its folder, which the system opened at the final path `place`, leads elsewhere than
/// where its folder, at the final path `parentPlace`, holds it. A system that acts through links also resolves the
/// handle of one to what it leads to. `name` is the entry's own, as its folder spells it: a link may lead to a
/// neighbour whose name differs in case alone. False where either path is unknown.
bool leadsElsewhere(const std::wstring& parentPlace, const std::wstring& name, const std::wstring& place);

/// Whether the calls that delete, move or remove an entry act, for a link, on what it leads to, as Wine does with the
/// links of its host. Windows acts on the link itself.
bool actsThroughLinks();

/// Whether an operation may delete, move or remove the entry at the path by its own name: not a link where the system
/// would act on what the link leads to instead.
bool mayActOnEntry(const std::wstring& path);

/// Whether no entry shows at the path. Wine shows no link of its host that leads nowhere, yet a file that is created
/// under its name is made where it leads.
bool showsNoEntry(const std::wstring& path);

} // namespace orlo::win32
