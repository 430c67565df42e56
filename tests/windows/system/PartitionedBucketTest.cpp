#include "windows/system/CPartitionedBucket.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

class PartitionedBucket : public testing::Test {
protected:
    PartitionedBucket()
    {
        bucket->add(L"Type", x);
        bucket->add(L"Type", y);
        bucket->add(L"type", x);
    }

    std::string contents(const String& key) const
    {
        std::string names;
        for (const P<IConstEnum> items = bucket->getConstEnum(key); items->hasNext();)
            names += items->next().get() == x.get() ? 'x' : 'y';
        return names;
    }

    const P<IPartitionedBucket> bucket = newObject<CPartitionedBucket>();
    const P<IBase> x = newObject<CObject>();
    const P<IBase> y = newObject<CObject>();
};

TEST_F(PartitionedBucket, KeepsKeysApartAndReadsAMissingOneAsEmpty)
{
    bucket->addAll(L"Type", *bucket->getConstEnum(L"Type"));
    EXPECT_EQ(contents(L"Type"), "xyxy");
    EXPECT_FALSE(bucket->contains(L"type", y.get()));

    bucket->clear(L"Type");
    EXPECT_TRUE(bucket->isEmpty(L"Type"));
    EXPECT_FALSE(bucket->remove(L"Type", x.get()));
    EXPECT_EQ(bucket->getEnum(L"Type")->getCount(), 0u);
    EXPECT_EQ(contents(null), "x");
}

TEST_F(PartitionedBucket, TakesTheNullKeyForAllPartitions)
{
    bucket->add(null, y);
    bucket->trimToSize(null);
    EXPECT_EQ(bucket->getCount(null), 4);
    EXPECT_TRUE(bucket->contains(null, y.get()));

    EXPECT_TRUE(bucket->remove(null, x.get()));
    EXPECT_EQ(contents(null), "yy");
    bucket->removeAll(null, *bucket->getEnum(L"Type"));
    EXPECT_TRUE(bucket->isEmpty(null));

    bucket->add(L"type", x);
    bucket->clear(null);
    EXPECT_EQ(bucket->getCount(null), 0);
}

} // namespace
} // namespace orlo
