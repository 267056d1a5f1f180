// A termination signal reaches the UI thread as a call, not as the end of
// the process, so that a program can ask about unsaved work first.
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

TEST(TerminationSignals, TermIntAndHupArriveInTheEventLoopInsteadOfEndingTheProgram)
{
    int argc = 1;
    char name[] = "app_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    std::vector<int> received;
    orux::TerminationSignals delivery([&](int number) { received.push_back(number); });
    ASSERT_TRUE(delivery.installed());
    const std::vector<int> sent = {SIGTERM, SIGINT, SIGHUP};
    for (int number : sent) {
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_TRUE(received.empty() || received.back() != number) << "nothing runs inside the handler";
        QElapsedTimer waited;
        waited.start();
        while ((received.empty() || received.back() != number) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(received, sent);
}

} // namespace
