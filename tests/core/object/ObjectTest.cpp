/*
 * Checks the counting pointers P, PC and PFrail, and the casts between interfaces. CMortal counts
 * its destructions in an int owned by the test, which shows when the last owner let go. CSteered
 * reports whatever refusal, delegate or extensions a test has set, so the order in which a cast
 * consults them can be observed.
 */
#include "core/errors/CCastError.h"
#include "core/object/CObject.h"
#include "core/object/Cast.h"
#include "core/object/PFrail.h"
#include "tests/support/Errors.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {

// These classes stand outside the unnamed namespace, which would otherwise become part of the
// names expected in the texts, such as 'orlo::CShape'.
class IColour : public virtual IBase {};
class IShape : public virtual IBase {};
class CColour final : public CObject, public virtual IColour {};
class CShape final : public CObject, public virtual IShape {};

namespace {

class CMortal final : public CObject, public virtual IShape {
public:
    explicit CMortal(int& deaths)
        : m_deaths(deaths)
    {
    }

    ~CMortal() override
    {
        // Takes and drops a reference while the object is already being destroyed. The count goes
        // up and back down, and this must not start a second destruction.
        const P<IShape> lastLook = this;
        ++m_deaths;
    }

    P<CMortal> next;

private:
    // The counter must outlive the object, so the tests declare it before their pointers.
    int& m_deaths;
};

/// An object of a host's, which steers its own conversions.
struct CSteered final : CObject, virtual IShape {
    // Ignores the requested type and hands out the fields as they are. They are raw pointers, so
    // the test keeps their targets alive.
    bool getCastInfo(const std::type_info&, IBase*& outDelegate, const CastExtension*& outExtensions) const override
    {
        outDelegate = delegate;
        outExtensions = extensions;
        return allowed;
    }

    bool allowed = true;
    IBase* delegate = nullptr;
    const CastExtension* extensions = nullptr;
};

TEST(Pointer, DestroysTheObjectOnceWithItsLastOwner)
{
    int deaths = 0;
    P<CMortal> first = newObject<CMortal>(deaths);
    PC<IBase> copy = first;
    P<IShape> moved = std::move(first);
    EXPECT_EQ(first, nullptr);

    moved.reset();
    // Assigns the pointer to itself while it is the sole owner. Releasing the old object before
    // taking the new one would destroy it here.
    copy = std::as_const(copy);
    EXPECT_EQ(deaths, 0);
    copy.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Pointer, MayBeAssignedWhatOnlyItsOldObjectHolds)
{
    int deaths = 0;
    P<CMortal> head = newObject<CMortal>(deaths);
    head->next = newObject<CMortal>(deaths);
    // The source pointer lies inside the object that this assignment releases, so its value must
    // be taken out before the old head is destroyed.
    head = std::move(head->next);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(head->next, nullptr);
}

TEST(Pointer, CountsFromManyThreads)
{
    int deaths = 0;
    std::vector<std::jthread> threads;
    P<CMortal> shared = newObject<CMortal>(deaths);
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([shared] {
            for (int round = 0; round < 20'000; ++round)
                const P<IShape> copy = shared;
        });
    }
    // Joins the threads and so ends their copies. A lost count would show as a death too early
    // here, or as a missing one after the reset.
    threads.clear();
    EXPECT_EQ(deaths, 0);
    shared.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(FrailPointer, OwnsOnlyWhenStrong)
{
    int deaths = 0;
    P<CMortal> owner = newObject<CMortal>(deaths);
    const PFrail<IShape> weak(owner.get(), false);
    PFrail<IShape> strong(owner.get());
    owner.reset();
    EXPECT_EQ(deaths, 0);

    // The assignment copies the weakness as well, so strong gives up the last ownership and the
    // object dies.
    strong = weak;
    EXPECT_FALSE(strong.isStrong());
    EXPECT_EQ(deaths, 1);
}

TEST(Cast, GivesNullOrThrowsForAnObjectOfAnotherKind)
{
    const P<IBase> shape = newObject<CShape>();
    EXPECT_NE(cast<IShape>(shape), nullptr);
    EXPECT_EQ(cast<IColour>(shape), nullptr);
    // A null pointer is no failed cast: it comes back as null without an exception.
    EXPECT_EQ(castOrThrow<IColour>(P<IBase>()), nullptr);
    EXPECT_EQ(descriptionOf<CCastError>([&] { castOrThrow<IColour>(shape); }),
              "Error casting a 'orlo::CShape' object to 'orlo::IColour'.");
}

TEST(Cast, ObeysARefusalAndADelegate)
{
    const auto object = newObject<CSteered>();
    const auto colour = newObject<CColour>();
    object->delegate = colour.get();
    EXPECT_EQ(cast<IColour>(object), colour.get());
    // The delegate answers in place of the object, so the object's own IShape is not found.
    EXPECT_EQ(cast<IShape>(object), nullptr);

    object->allowed = false;
    EXPECT_EQ(cast<IBase>(object), nullptr);
}

TEST(Cast, TriesTheObjectThenItsExtensionsButNotTheirDelegates)
{
    const auto hidden = newObject<CColour>();
    const auto delegating = newObject<CSteered>();
    delegating->delegate = hidden.get();
    const auto colour = newObject<CColour>();
    const CastExtension second{.object = colour.get()};
    // The first extension could reach an IColour only through its delegate, which is not asked, so
    // the search goes on to the second.
    const CastExtension first{.object = delegating.get(), .next = &second};
    const auto object = newObject<CSteered>();
    object->extensions = &first;

    // The first extension is an IShape too, but the object itself is tried before it.
    EXPECT_EQ(cast<IShape>(object), object.get());
    EXPECT_EQ(cast<IColour>(object), colour.get());
}

TEST(Object, DescribesItselfByItsClass)
{
    EXPECT_EQ(newObject<CShape>()->toString(), "orlo::CShape object");
}

} // namespace
} // namespace orlo
