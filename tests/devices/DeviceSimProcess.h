#pragma once
// vendrix-devicesim started for one test: its state file seeded with AState, its
// fault script, over TCP or a pseudo-terminal; stopped when the object goes.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace vendrix {

class TDeviceSimProcess {
public:
    enum TLine { Tcp, Pty };

    explicit TDeviceSimProcess(TLine ALine, const QJsonObject& AState = {}, const QJsonArray& AFaults = {})
    {
        Write(StateFile(), AState);
        QStringList args{QStringLiteral("--state"), StateFile()};
        if (!AFaults.isEmpty()) {
            Write(FDir.filePath(QStringLiteral("faults.json")), QJsonObject{{QStringLiteral("faults"), AFaults}});
            args << QStringLiteral("--faults") << FDir.filePath(QStringLiteral("faults.json"));
        }
        if (ALine == Tcp)
            args << QStringLiteral("--tcp");
        else
            args << QStringLiteral("--pty") << FDir.filePath(QStringLiteral("line"));
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral(DEVICESIM), args);
        // The address is its first line; wait for it, not for a time.
        while (FProcess.state() != QProcess::NotRunning && !FProcess.canReadLine())
            FProcess.waitForReadyRead(1000);
        FAddress = QString::fromUtf8(FProcess.readLine()).trimmed();
    }
    ~TDeviceSimProcess()
    {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }

    const QString& Address() const { return FAddress; }
    // The workstation setting that names this simulator.
    QString Setting() const { return QStringLiteral("simulator ") + FAddress; }
    QString StateFile() const { return FDir.filePath(QStringLiteral("state.json")); }
    QJsonObject State() const
    {
        QFile file(StateFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private:
    static void Write(const QString& AFile, const QJsonObject& AObject)
    {
        QFile file(AFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(AObject).toJson());
    }

    QTemporaryDir FDir;
    QProcess FProcess;
    QString FAddress;
};

// The workstation's settings file in AHome holds ADevices as its [Devices]
// section ("Kind=driver" lines) and is the one the program reads.
inline void UseDeviceSettings(const QTemporaryDir& AHome, const QString& ADevices)
{
    QFile file(AHome.filePath(QStringLiteral("UserID.sys")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral("[Devices]\n") + ADevices).toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("ORVANTA_HOME", AHome.path().toUtf8());
}

} // namespace vendrix
