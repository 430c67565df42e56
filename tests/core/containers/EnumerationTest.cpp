#include "core/containers/CEmptyEnum.h"
#include "core/containers/CMultiEnum.h"
#include "core/errors/CCastError.h"
#include "core/errors/CEndOfEnumError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CInvalidObjectStateError.h"
#include "tests/core/containers/Items.h"
#include "tests/support/Errors.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

template <class Multi>
class BothMultiEnums : public testing::Test {
};

using MultiEnums = testing::Types<CMultiEnum, CConstMultiEnum>;
TYPED_TEST_SUITE(BothMultiEnums, MultiEnums);

TYPED_TEST(BothMultiEnums, ChainTheirPartsAndRewindThem)
{
    Letters letters;
    const auto multi = newObject<TypeParam>();
    multi->add(letters.array("AB")->getEnum());
    multi->add(newObject<CEmptyEnum>());
    multi->add(letters.array("C-E")->getEnum());

    EXPECT_EQ(spell(multi), "ABC-E");
    EXPECT_EQ(multi->getCount(), 5U);
    EXPECT_THROW(multi->next(), CEndOfEnumError);
    multi->reset();
    EXPECT_EQ(spell(multi), "ABC-E");
}

TYPED_TEST(BothMultiEnums, DoNotKnowTheirCountOnceAPartDoesNot)
{
    Letters letters;
    const auto multi = newObject<TypeParam>();
    multi->add(newObject<CUncountedEnum>(letters.array("A")->getEnum()));
    multi->add(letters.array("BC")->getEnum());
    EXPECT_EQ(multi->getCount(), 0xFFFFFFFF);
}

TYPED_TEST(BothMultiEnums, TakeNoPartOnceTheyWereRead)
{
    const auto multi = newObject<TypeParam>();
    EXPECT_EQ(multi->getCount(), 0U);
    const String error = descriptionOf<CInvalidObjectStateError>([&] { multi->add(newObject<CEmptyEnum>()); });
    const char* expected = std::is_same_v<TypeParam, CMultiEnum> ? "its IEnum methods" : "its IConstEnum methods";
    EXPECT_NE(error->find(expected), StringPos::npos) << utf8(error);
}

TYPED_TEST(BothMultiEnums, RefuseANullPart)
{
    const auto multi = newObject<TypeParam>();
    EXPECT_THROW(multi->add(nullptr), CInvalidArgError);
    EXPECT_FALSE(multi->hasNext());
    EXPECT_EQ(multi->getCount(), 0U);
}

TEST(EmptyEnum, HasNothingToGive)
{
    EXPECT_THROW(newObject<CEmptyEnum>()->next(), CEndOfEnumError);
}

TEST(Enumeration, GivesNullForWhatIsNoStringAndMovesOn)
{
    Letters letters;
    const P<IArray> array = letters.array("A-");
    array->add(String("text").get());

    const P<IEnum> items = array->getEnum();
    EXPECT_FALSE(nextString(items));
    EXPECT_FALSE(nextString(items));
    EXPECT_EQ(String(nextString(items)), "text");
    EXPECT_THROW(nextString(items), CEndOfEnumError);

    String joined;
    for (const String& text : stringsOf(array->getConstEnum()))
        joined += text->isNull() ? String("?") : text;
    EXPECT_EQ(joined, "??text");
}

TEST(Enumeration, ATypedLoopTakesOnlyWhatItVisitsAndRefusesOtherTypes)
{
    Letters letters;
    const P<IArray> array = letters.array("ABC");
    const P<IEnum> items = array->getEnum();
    for (const P<CLetter>& item : itemsOf<CLetter>(items)) {
        if (item->name() == 'B')
            break;
    }
    EXPECT_EQ(spell(items), "C");

    array->add(String("text").get());
    EXPECT_THROW(spell(array->getEnum()), CCastError);
}

} // namespace
} // namespace orlo
