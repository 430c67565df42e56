#include "core/errors/CException.h"

#include "core/errors/ExceptionTextStorage.h"
#include "core/memory/CMemoryBlock.h"
#include "core/object/Cast.h"
#include "core/text/StringConversions.h"

namespace orlo {
namespace {

/// Copies terminated code-page text to the calling thread's block, where it outlives its string.
const char* keepForThread(const String& text)
{
    IThreadLocalStorage* storage = getExceptionTextStorage();
    if (!storage->getObject())
        storage->setObject(newObject<CMemoryBlock>().get());

    auto* block = castOrThrow<IMemoryBlock>(storage->getObject());
    block->write(text->getData(), text->getByteLength() + 1);
    return reinterpret_cast<const char*>(block->getData());
}

} // namespace

CException::CException(const String& description, const String& title)
    : m_title(title)
    , m_description(description)
{
}

const char* CException::what() const noexcept
{
    try {
        const String text = toCPString(m_description);
        return text.get() == m_description.get() ? static_cast<const char*>(text->getData()) : keepForThread(text);
    } catch (...) {
        return "Unspecified error";
    }
}

P<CException> CException::clone() const
{
    return newObject<CException>(m_description, m_title);
}

String CException::orUnspecified(const String& description)
{
    return description->isNull() ? String("Unspecified error") : description;
}

} // namespace orlo
