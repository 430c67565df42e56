/*
 * Checks how extensions are added and how their list is written to and read from a wire.
 */
#include "lumo2_plugins/common/CPluginExtensions.h"
#include "tests/support/CWire.h"

#include <gtest/gtest.h>

namespace lumo2::common {
namespace {

using namespace orlo;

std::string serialised(const IPluginExtensions& extensions)
{
    const P<CWire> wire = newObject<CWire>();
    extensions.serialize(*wire);
    return wire->transcript();
}

TEST(PluginExtensions, AddsEachOnceInLowerCase)
{
    const P<CPluginExtensions> extensions = newObject<CPluginExtensions>();
    EXPECT_TRUE(extensions->add("Cda"));
    EXPECT_FALSE(extensions->add(L"CDA"));
    EXPECT_TRUE(extensions->add("cd"));
    // The count comes first, then each extension closed by a quote.
    EXPECT_EQ(serialised(*extensions), "2icda'cd'");
}

TEST(PluginExtensions, AppendsWhatItReadsAsItIs)
{
    const P<CPluginExtensions> extensions = newObject<CPluginExtensions>();
    extensions->add("wav");
    // A count of 0 or below reads nothing, and what is read is neither put in lower case nor
    // checked for duplicates, unlike in add.
    for (const char* transcript : {"0i", "-5iogg'", "2iCDA'cda'"})
        EXPECT_TRUE(extensions->deserialize(*newObject<CWire>(transcript)));
    EXPECT_FALSE(extensions->add("cda"));
    EXPECT_EQ(serialised(*extensions), "3iwav'CDA'cda'");
}

} // namespace
} // namespace lumo2::common
