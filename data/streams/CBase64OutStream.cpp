/*
 * Collects bytes in memory and writes them to the target as one base64 text. flush, close and the
 * destructor all go through writeText, where m_isTextWritten keeps an unchanged text from being
 * written twice.
 */
#include "data/streams/CBase64OutStream.h"

#include "core/text/Base64Text.h"
#include "core/text/StringConversions.h"
#include "data/streams/Base64Buffer.h"

#include <exception>
#include <utility>

namespace orlo {

CBase64OutStream::CBase64OutStream(P<IOutStream> target, P<IMemoryManager> memoryManager)
    : TOutStreamAdapter(std::move(target))
    , m_memoryManager(memoryManager ? std::move(memoryManager) : createMemoryManager())
    , m_bytes(createBase64Buffer(*m_memoryManager))
{
}

CBase64OutStream::~CBase64OutStream()
{
    try {
        writeText();
    } catch (const std::exception&) {
        // A destructor has nobody to tell.
    }
}

void CBase64OutStream::close()
{
    // flush has no such test, so flushing a stream without bytes writes the zero byte alone.
    if (m_bytes->getSize() > 0)
        writeText();
    inner().close();
}

int CBase64OutStream::write(const void* data, int count)
{
    m_bytes->write(data, count);
    if (count > 0)
        m_isTextWritten = false;
    return count;
}

void CBase64OutStream::flush()
{
    writeText();
    inner().flush();
}

void CBase64OutStream::writeText()
{
    if (m_isTextWritten)
        return;
    const P<IMemoryBlock> bytes = m_bytes->getMemoryBlock();
    const String text = toCPString(base64Encode(bytes->getData(), bytes->getSize()).trim('='));
    inner().write(text->getData(), text->getByteLength() + 1);
    // Set last, so that a text whose write threw is tried again by the next call.
    m_isTextWritten = true;
}

} // namespace orlo
