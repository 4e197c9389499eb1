#pragma once
// A till in a process of its own (lease_peer.cpp) that holds folio leases as the
// test tells it, for the folio lock tests. LEASE_PEER names the program.

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace vendrix {

class TPeer {
public:
    TPeer(const QString& AConnection, const QString& AUser, const QString& ATerminal, int ARenewMs = 30000,
          int AFreeAfterMs = 120000)
    {
        FProcess.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        FProcess.start(QStringLiteral(LEASE_PEER), {AConnection, AUser, ATerminal, QString::number(ARenewMs),
                                                    QString::number(AFreeAfterMs)});
        EXPECT_TRUE(FProcess.waitForStarted(10000));
        EXPECT_EQ(Line(), "ready") << FProcess.readAllStandardError().toStdString();
    }
    ~TPeer()
    {
        if (FProcess.state() == QProcess::NotRunning)
            return;
        FProcess.write("quit\n");
        if (!FProcess.waitForFinished(10000)) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }
    // Written through at once: QProcess otherwise keeps it until this peer is read.
    void Send(const QString& ACommand)
    {
        FProcess.write((ACommand + QLatin1Char('\n')).toUtf8());
        FProcess.waitForBytesWritten(10000);
    }
    QString Line(int ATimeoutMs = 15000)
    {
        QDeadlineTimer deadline(ATimeoutMs);
        while (!FProcess.canReadLine() && !deadline.hasExpired())
            FProcess.waitForReadyRead(50);
        return FProcess.canReadLine() ? QString::fromUtf8(FProcess.readLine()).trimmed() : QStringLiteral("<no answer>");
    }
    QString Ask(const QString& ACommand)
    {
        Send(ACommand);
        return Line();
    }
    void Kill()
    {
        FProcess.kill();
        FProcess.waitForFinished(10000);
    }

private:
    QProcess FProcess;
};

} // namespace vendrix
