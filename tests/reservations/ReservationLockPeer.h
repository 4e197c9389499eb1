/*
 * Runs a second program and talks to it in lines of text, so that a test can hold locks from
 * outside its own process. The constructor waits for the word ready, after which each Ask sends
 * one command and takes one line as its answer. The destructor asks the program to quit and kills
 * it if it has not ended within ten seconds.
 */
#pragma once
// A till in a process of its own (reservation_lock_peer.cpp) that locks
// reservation rows as the test tells it. RESERVATION_LOCK_PEER names the program.

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace vendrix {

class TLockPeer {
public:
    TLockPeer(const QString& AConnection, int AUser)
    {
        FProcess.start(QStringLiteral(RESERVATION_LOCK_PEER),
                       {AConnection, QString::number(AUser), QStringLiteral("TILL-%1").arg(AUser)});
        EXPECT_TRUE(FProcess.waitForStarted(10000));
        EXPECT_EQ(Line(), "ready") << FProcess.readAllStandardError().toStdString();
    }
    ~TLockPeer()
    {
        // After Kill there is no process left to write to or wait for.
        if (FProcess.state() == QProcess::NotRunning)
            return;
        FProcess.write("quit\n");
        if (!FProcess.waitForFinished(10000))
            Kill();
    }
    QString Ask(const QString& ACommand)
    {
        FProcess.write((ACommand + QLatin1Char('\n')).toUtf8());
        // Pushes the command out here, without relying on a running event loop.
        FProcess.waitForBytesWritten(10000);
        return Line();
    }
    void Kill()
    {
        FProcess.kill();
        FProcess.waitForFinished(10000);
    }

private:
    QString Line()
    {
        QDeadlineTimer deadline(20000);
        // A read may bring just part of a line, so this waits in short steps until a whole one is
        // there. After 20 seconds the placeholder is returned, and the test fails on a comparison
        // instead of hanging.
        while (!FProcess.canReadLine() && !deadline.hasExpired())
            FProcess.waitForReadyRead(50);
        return FProcess.canReadLine() ? QString::fromUtf8(FProcess.readLine()).trimmed()
                                      : QStringLiteral("<no answer>");
    }
    QProcess FProcess;
};

} // namespace vendrix
