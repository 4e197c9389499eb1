#pragma once
// Work that several threads start at one moment, each thread on connections of its
// own (the state pool never shares one between threads). Waits for every thread to
// end and gives what they threw, one a line; empty when none did.

#include <QStringList>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vendrix {

inline QStringList RunAtOnce(int ACount, const std::function<void(int AThread)>& AWork)
{
    std::atomic<int> ready{0};
    QStringList failures;
    std::mutex failuresLock;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < ACount; ++i) {
        threads.emplace_back(QThread::create([&, i] {
            ++ready;
            while (ready.load() < ACount)
                QThread::yieldCurrentThread();
            try {
                AWork(i);
            } catch (const std::exception& e) {
                std::lock_guard lock(failuresLock);
                failures << QString::fromUtf8(e.what());
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        if (!thread->wait(120000)) {
            std::lock_guard lock(failuresLock);
            failures << QStringLiteral("a thread did not end");
        }
    return failures;
}

} // namespace vendrix
