#include "tests/windows/system/Worker.h"
#include "windows/system/CWorkerManager.h"

#include <climits>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(WorkerManager, FindsTheLongestIntervalThatSuitsAllWorkers)
{
    const std::pair<std::vector<int>, int> cases[] = {{{0, 0}, 0}, {{0, 30, 45}, 15}, {{30, 31, 60}, 1}, {{-5}, 1}};
    for (const auto& [intervals, expected] : cases) {
        std::string log;
        const P<IWorkerManager> manager = newObject<CWorkerManager>();
        for (const int interval : intervals)
            manager->addStrongWorker(*newObject<CLoggingWorker>(log, "w", interval));
        EXPECT_EQ(manager->getInterval(), expected);
    }
    EXPECT_EQ(greatestCommonDivisor(0, 7), 1);
    EXPECT_EQ(greatestCommonDivisor(INT_MIN, -1), -1);
}

TEST(WorkerManager, PassesAChangedIntervalUpToItsOwnManagers)
{
    std::string log;
    const P<CLoggingWorker> worker = newObject<CLoggingWorker>(log, "w", 40);
    const P<IWorkerManager> inner = newObject<CWorkerManager>();
    const P<IWorkerManager> outer = newObject<CWorkerManager>();
    outer->addWorker(*inner);
    inner->addWorker(*worker);
    EXPECT_EQ(outer->getInterval(), 40);

    worker->interval = 25;
    inner->updateWorker(*worker);
    EXPECT_EQ(outer->getInterval(), 25);

    inner->removeWorker(*worker);
    EXPECT_EQ(outer->getInterval(), 0);
}

TEST(WorkerManager, RunsEachRemainingWorkerOnceWhileOthersLeave)
{
    std::string log;
    const auto a = newObject<CLoggingWorker>(log, "a");
    const auto b = newObject<CLoggingWorker>(log, "b");
    const auto c = newObject<CLoggingWorker>(log, "c");
    const auto d = newObject<CLoggingWorker>(log, "d");
    P<IWorkerManager> manager = newObject<CWorkerManager>();
    for (const auto& worker : {a, b, c, d})
        manager->addWorker(*worker);
    d->onWork = [&] { manager->removeWorker(*a); };
    c->onWork = [&] { manager->removeWorker(*c); };

    manager->work();
    manager.reset();
    EXPECT_EQ(log,
              "+a+b+c+d"
              "d-ac-cb"
              "-d-b");
}

} // namespace
} // namespace orlo
