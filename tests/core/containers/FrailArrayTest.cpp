#include "core/containers/TFrailArray.h"
#include "tests/core/containers/Items.h"

#include <memory>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using Listeners = TFrailArray<CLetter>;

/// The letters that a walk visits when `change` runs as the listener `trigger` is called.
std::string visit(auto walk, char trigger = 0, const std::function<void()>& change = {})
{
    std::string names;
    for (const P<CLetter>& listener : walk) {
        if (listener->name() == trigger)
            change();
        names += listener->name();
    }
    return names;
}

TEST(FrailArray, OwnsOnlyItsStrongEntries)
{
    std::string destroyed;
    const auto make = [&](char name) {
        P<CLetter> listener = newObject<CLetter>(name);
        listener->whenDestroyed([&, name] { destroyed += name; });
        return listener;
    };
    Listeners listeners;
    P<CLetter> weak = make('W');
    listeners.addWeak(*weak);
    listeners.add(make('A'));
    listeners.add(make('B'));
    EXPECT_TRUE(listeners.at(0).isStrong());

    listeners.remove(*listeners.at(1));
    EXPECT_EQ(destroyed, "A");
    listeners.clear();
    EXPECT_EQ(destroyed, "AB");

    listeners.addWeak(*weak);
    weak->whenDestroyed([&, self = weak.get()] { listeners.remove(*self); });
    weak.reset();
    EXPECT_TRUE(listeners.isEmpty());
}

TEST(FrailArray, RemovesOneEntryAtATimeAndWalksPastNull)
{
    Letters letters;
    Listeners listeners;
    for (const char name : std::string_view("AB-A"))
        listeners.add(letters[name]);

    EXPECT_FALSE(listeners.at(2));
    EXPECT_FALSE(listeners.remove(*letters['X']));
    EXPECT_TRUE(listeners.remove(*letters['A']));
    EXPECT_EQ(visit(listeners.firstToLast()), "BA");
    EXPECT_EQ(visit(listeners.lastToFirst()), "AB");
}

TEST(FrailArray, AWalkCallsNobodyTwiceAndNobodyWhoLeftOrCameMeanwhile)
{
    const struct {
        std::string_view removed;
        std::string_view added;
        const char* forward;
        const char* backward;
    } changesAtC[] = {
        {"C", "", "ABCDE", "EDCBA"},
        {"AB", "", "ABCDE", "EDC"},
        {"DE", "", "ABC", "EDCBA"},
        {"BD", "X", "ABCE", "EDCA"},
        {"ABCDE", "", "ABC", "EDC"},
        {"C", "C", "ABCDE", "EDCBA"},
        {"", "KLMNOPQRSTUV", "ABCDE", "EDCBA"},
    };
    for (const auto& change : changesAtC) {
        for (const Direction direction : {Direction::firstToLast, Direction::lastToFirst}) {
            Letters letters;
            Listeners listeners;
            for (const char name : std::string_view("ABCDE"))
                listeners.addWeak(*letters[name]);
            const auto apply = [&] {
                for (const char name : change.removed)
                    listeners.remove(*letters[name]);
                for (const char name : change.added)
                    listeners.addWeak(*letters[name]);
            };

            if (direction == Direction::firstToLast)
                EXPECT_EQ(visit(listeners.firstToLast(), 'C', apply), change.forward);
            else
                EXPECT_EQ(visit(listeners.lastToFirst(), 'C', apply), change.backward);
        }
    }
}

TEST(FrailArray, AListenerMayDestroyTheListThatOwnsIt)
{
    auto listeners = std::make_unique<Listeners>();
    for (const char name : std::string_view("ABC"))
        listeners->add(newObject<CLetter>(name));
    EXPECT_EQ(visit(listeners->firstToLast(), 'B', [&] { listeners.reset(); }), "AB");
}

} // namespace
} // namespace orlo
