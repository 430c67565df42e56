// Bytes survive both the text functions and the streams, and any text decodes to something.

#include "core/text/Base64Text.h"
#include "core/text/UTF8Bytes.h"
#include "data/streams/CBase64InStream.h"
#include "data/streams/CBase64OutStream.h"
#include "data/streams/CStringInStream.h"
#include "data/streams/CStringOutStream.h"
#include "fuzz/Fuzz.h"

namespace orlo {
namespace {

std::string decodeText(const std::string& text)
{
    const P<IMemoryBlock> block = base64Decode(text.data(), static_cast<int>(text.size()));
    return {block->getData(), block->getData() + block->getSize()};
}

std::string decodeStream(const std::string& text)
{
    // Base64 turns four characters into at most three bytes, so a buffer as long as the text has
    // room for the whole result. The count that read returns then cuts off the unused rest.
    std::string bytes(text.size(), '\0');
    const auto stream = newObject<CBase64InStream>(newObject<CStringInStream>(text.c_str()));
    bytes.resize(static_cast<std::size_t>(stream->read(bytes.data(), static_cast<int>(bytes.size()))));
    return bytes;
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const auto size = static_cast<int>(bytes.size());
    require(decodeText(bytes).size() <= bytes.size());
    // The result is dropped: arbitrary bytes only have to get through the stream without an
    // exception or a crash.
    decodeStream(bytes);

    require(decodeText(toUTF8Bytes(base64Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), size))) == bytes);

    const auto text = newObject<CStringOutStream>();
    // The temporary stream is destroyed at the end of this statement, so anything its destruction
    // still writes is in the text before the next line reads it.
    newObject<CBase64OutStream>(text)->write(bytes.data(), size);
    require(decodeStream(toUTF8Bytes(text->getString())) == bytes);
}

} // namespace orlo
