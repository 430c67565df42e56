/*
 * Checks when CGlobalObjFactory makes and destroys the objects it holds by key. Each CLetter
 * writes to a shared diary at its making and its end, so that the order of events reads as one
 * string. The fixture empties the diary and sets up a new registry for each test, which the
 * creators reach through a static pointer.
 */
#include "core/errors/CError.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "tests/support/StartingLine.h"

#include <algorithm>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace orlo {
namespace {

/// Writes its letter to the diary when it is made, and the capital when it goes.
struct CLetter final : CObject {
    static inline std::string diary;

    explicit CLetter(char name)
        : letter(name)
    {
        diary += letter;
    }

    ~CLetter() override
    {
        // The capital is written before the last wish runs, so whatever the wish makes comes later
        // in the diary.
        diary += static_cast<char>(std::toupper(letter));
        if (lastWish)
            lastWish();
    }

    char letter;
    std::function<void()> lastWish;
};

template <char letter>
P<CLetter> createLetter()
{
    return newObject<CLetter>(letter);
}

class GlobalObjFactory : public testing::Test {
protected:
    GlobalObjFactory()
    {
        CLetter::diary.clear();
        // Members are initialised before the constructor's body, so m_owner already holds the
        // registry.
        registry = m_owner.get();
    }

    // The static pointer keeps its value, because a last wish still calls through it while the
    // registry is being destroyed.
    void tearDownRegistry() { m_owner.reset(); }

    // Static, since creators are plain functions.
    static inline CGlobalObjFactory* registry;
    static inline CGlobalObjFactory::Key a, b, c;

private:
    P<CGlobalObjFactory> m_owner = newObject<CGlobalObjFactory>();
};

TEST_F(GlobalObjFactory, DestroysNewestFirstAndAnOuterObjectBeforeItsInnerOne)
{
    registry->getObject(c, createLetter<'c'>);
    // The creator of a asks for b before it makes its own letter, so b is finished first and,
    // newest first, a goes before it.
    registry->getObject<CLetter>(a, [] {
        registry->getObject(b, createLetter<'b'>);
        return createLetter<'a'>();
    });
    tearDownRegistry();
    EXPECT_EQ(CLetter::diary, "cbaABC");
}

TEST_F(GlobalObjFactory, MakesAgainWhatADestructorAsksForAfterItsEnd)
{
    (*registry->getObject(a, createLetter<'a'>))->lastWish = [] { registry->getObject(b, createLetter<'b'>); };
    registry->getObject(b, createLetter<'b'>);
    tearDownRegistry();
    // Both are made (ab), b goes first (B), then a (A). Its wish makes b anew (b), and that one is
    // destroyed as well (B).
    EXPECT_EQ(CLetter::diary, "abBAbB");
}

TEST_F(GlobalObjFactory, TriesAgainAfterACreatorFailed)
{
    EXPECT_THROW(registry->getObject<CLetter>(a, []() -> P<CLetter> { throw CError(); }), CError);
    // The failed attempt left nothing under the key, so the next creator runs.
    EXPECT_EQ((*registry->getObject(a, createLetter<'a'>))->letter, 'a');
}

TEST_F(GlobalObjFactory, CreatesOnceForThreadsThatAskTogether)
{
    constexpr int kThreads = 8;
    const P<CLetter>* results[kThreads]{};
    StartingLine start(kThreads);
    std::vector<std::jthread> threads;
    for (auto& result : results) {
        threads.emplace_back([&] {
            start.arriveAndWait();
            result = registry->getObject(a, createLetter<'a'>);
        });
    }
    threads.clear();

    EXPECT_EQ(CLetter::diary, "a");
    // The results are addresses of the stored pointer, so equal ones mean that every thread got
    // the same entry.
    EXPECT_EQ(std::ranges::count(results, results[0]), kThreads);
}

} // namespace
} // namespace orlo
