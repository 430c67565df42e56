// Any bytes in any encoding give a text, and its lines add up to it as far as its first U+0000.

#include "core/memory/CMemoryBlock.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/text/CTextFileReader.h"
#include "fuzz/Fuzz.h"

namespace orlo {

void fuzz(FuzzedDataProvider& input)
{
    const auto encoding = static_cast<DefaultEncoding>(
        input.ConsumeIntegralInRange(0, static_cast<int>(DefaultEncoding::utf8OrCodePage)));
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const auto block = newObject<CMemoryBlock>(static_cast<int>(bytes.size()), bytes.data());
    const auto reader = newObject<CTextFileReader>(newObject<CMemoryIOStream>(block), encoding);

    int lineCount = 0;
    for (; reader->hasMoreLines(); ++lineCount)
        require(reader->readLine()->findFirstOf("\r\n") == StringPos::npos);
    require(lineCount == reader->getLineCount());

    reader->reset();
    const String lines = reader->readAll();
    const String whole = reader->getText();
    const String text = whole.substring(StringPos::begin, whole->find(U'\0')).replaceAll("\r", "");
    require(text == lines || text == lines + "\n");
}

} // namespace orlo
