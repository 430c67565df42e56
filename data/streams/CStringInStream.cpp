#include "data/streams/CStringInStream.h"

#include "core/memory/CMemoryBlock.h"
#include "core/text/TTextArg.h"

namespace orlo {
namespace {

template <class Char>
P<CMemoryIOStream> streamOverCopyOf(const Char* text)
{
    const int size = TTextArg(text).measure() * static_cast<int>(sizeof(Char));
    return newObject<CMemoryIOStream>(newObject<CMemoryBlock>(size, text));
}

} // namespace

CStringInStream::CStringInStream(const char* text)
    : TInStreamAdapter(streamOverCopyOf(text))
{
}

CStringInStream::CStringInStream(const wchar_t* text)
    : TInStreamAdapter(streamOverCopyOf(text))
{
}

} // namespace orlo
