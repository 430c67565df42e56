/*
 * Turns a message into display text by localising it and then filling in its placeholders.
 */
#include "data/filesystem/Messages.h"

#include "core/runtime/Localize.h"

namespace orlo {

String describe(const Message& message, std::initializer_list<Placeholder> placeholders)
{
    String text = localize(message.key, message.defaultText);
    // Works on the text so far, so a later placeholder's name within an earlier value is replaced
    // too.
    for (const auto& [name, value] : placeholders)
        text = text.replaceAll(name, value);
    return text;
}

} // namespace orlo
