/*
 * Pins the texts of the value kinds listed here and the encoding in which each is stored, which
 * comparing the texts would not reveal, as equality holds across encodings.
 */
#include "core/text/ICharEncoding.h"
#include "data/variants/ValueKinds.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(ValueKinds, AreNamedByNarrowTexts)
{
    const std::pair<const String*, const char*> kinds[] = {
        {&kURIValueKind, "uri"},
        {&kMultipleURIsValueKind, "multipleURIs"},
        {&kStringValueKind, "string"},
        {&kStringEnumValueKind, "stringEnum"},
    };
    for (const auto& [kind, text] : kinds) {
        EXPECT_EQ(*kind, text);
        EXPECT_TRUE((*kind)->hasEncoding(kCPEncodingId)) << text;
    }
}

} // namespace
} // namespace orlo
