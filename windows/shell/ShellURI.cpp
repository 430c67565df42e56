#include "windows/shell/ShellURI.h"

#include "core/errors/CURIFormatError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "core/memory/CMemoryBlock.h"
#include "data/uri/CURI.h"
#include "data/values/HexText.h"
#include "windows/shell/CItemIDList.h"
#include "windows/shell/ItemBytes.h"

#include <cstring>
#include <utility>

namespace orlo::win32 {
namespace {

String segmentOf(const ITEMIDLIST* item)
{
    const ItemBytes data = bytesOfItem(item).subspan(sizeof(ItemSize));
    return bytesToHex(data.data(), static_cast<int>(data.size()));
}

/// The segments, without the slash before the first and the one that marks a folder; null when there is none.
String segmentsOf(const IURI& uri)
{
    String path = uri.getPath();
    if (!path->startsWithAt(L"/"))
        throw CURIFormatError(&uri);
    if (uri.isFolderPath())
        path = path.substring(0, path->getLength() - 1);
    return path->getLength() > 1 ? path.substring(1) : String(null);
}

void appendSegment(CItemIDList& list, const String& segment, const IURI& uri)
{
    const P<IMemoryBlock> item = newObject<CMemoryBlock>();
    hexToBytes(segment, *item, sizeof(ItemSize));
    if (!std::in_range<ItemSize>(item->getSize()))
        throw CURIFormatError(&uri);
    const auto size = static_cast<ItemSize>(item->getSize());
    std::memcpy(item->getData(), &size, sizeof size);
    list.appendItem(reinterpret_cast<const ITEMIDLIST*>(item->getData()));
}

} // namespace

P<IURI> itemIDListToShellURI(const CItemIDList& list, bool folder)
{
    String path;
    for (const ITEMIDLIST* item = list.getFirstItem(); item; item = CItemIDList::getNextItem(item))
        path += L"/" + segmentOf(item);
    if (path->isEmpty() || (folder && !path->endsWith(L"/")))
        path += L"/";
    return newObject<CURI>(String(kShellScheme) + L":" + path);
}

P<CItemIDList> shellURIToItemIDList(const IURI& uri)
{
    if (!uri.isScheme(kShellScheme))
        throw CURITypeNotSupportedError(&uri);
    const String segments = segmentsOf(uri);
    P<CItemIDList> list = newObject<CItemIDList>();
    for (StringPos at = StringPos::begin; !segments->isNull() && at != StringPos::npos;)
        appendSegment(*list, segments->nextToken(at, U'/'), uri);
    return list;
}

} // namespace orlo::win32
