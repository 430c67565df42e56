/*
 * Checks that a manager passes a request to its factories in the order they were added, stops at
 * the first that returns a store, and gives null when none does.
 */
#include "data/stores/CJsonValueStore.h"
#include "data/stores/CValueStoreManager.h"
#include "data/uri/CURI.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

// Answers with null until a test sets `store`, and counts its requests.
struct CCountingFactory final : CObject, virtual IValueStoreFactory {
    P<IValueStore> createValueStore(const IURI&, ValueStoreMode) override
    {
        ++calls;
        return store;
    }

    int calls = 0;
    P<IValueStore> store;
};

TEST(StoreManager, AsksItsFactoriesInOrderUntilOneAnswers)
{
    const auto silent = newObject<CCountingFactory>();
    const auto answering = newObject<CCountingFactory>();
    answering->store = newObject<CJsonValueStore>(newObject<CVariantMap>(), ValueStoreMode::read);
    const auto manager = newObject<CValueStoreManager>();
    const auto ask = [&] { return manager->createValueStore(CURI("any:thing"), ValueStoreMode::read); };
    EXPECT_EQ(ask(), nullptr);

    manager->addFactory(silent);
    manager->addFactory(answering);
    manager->addFactory(silent);
    EXPECT_EQ(ask(), answering->store);
    EXPECT_EQ(silent->calls, 1);

    // The silent factory was added twice. This takes out the earlier entry alone: the later one,
    // behind the answering factory, is asked once that is gone.
    manager->removeFactory(*silent);
    EXPECT_EQ(ask(), answering->store);
    EXPECT_EQ(silent->calls, 1);

    manager->removeFactory(*answering);
    EXPECT_EQ(ask(), nullptr);
    EXPECT_EQ(silent->calls, 2);
}

} // namespace
} // namespace orlo
