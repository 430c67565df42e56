/*
 * Checks the order in which a CStringLocalizer looks for a text: its own entries, then its
 * fallback, then the default of the caller.
 */
#include "core/runtime/CStringLocalizer.h"
#include "tests/support/Text.h"

#include <thread>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(Localizer, AnswersWithItsOwnTextThenTheFallbacksThenTheDefault)
{
    const auto fallback = newObject<CStringLocalizer>();
    fallback->set("both", "theirs");
    fallback->set("nulled", "theirs");
    const auto localizer = newObject<CStringLocalizer>();
    localizer->setFallback(fallback);
    localizer->set("both", "replaced");
    // Wide and narrow keys name the same entry, and the later text wins.
    localizer->set(L"both", "ours");
    // A null text counts as no entry and lets the fallback answer, whereas the empty text below is
    // an answer.
    localizer->set("nulled", null);
    localizer->set("empty", "");

    EXPECT_EQ(localizer->localize("both", "default"), "ours");
    EXPECT_EQ(localizer->localize("BOTH", "default"), "default");
    EXPECT_EQ(localizer->localize("nulled", "default"), "theirs");
    EXPECT_EQ(localizer->localize("empty", "default"), "");

    // Removes the localizer's own texts but leaves its fallback in place.
    localizer->clear();
    EXPECT_EQ(localizer->localize("both", "default"), "theirs");
}

TEST(Localizer, MayHaveItsFallbackReplacedDuringLookups)
{
    const auto localizer = newObject<CStringLocalizer>();
    // Declared after the localizer, so it is joined before its own reference to the localizer
    // goes.
    const std::jthread replacer([&] {
        for (int i = 0; i < 2'000; ++i)
            localizer->setFallback(newObject<CStringLocalizer>());
    });
    for (int i = 0; i < 2'000; ++i)
        ASSERT_EQ(localizer->localize("key", "default"), "default");
}

} // namespace
} // namespace orlo
