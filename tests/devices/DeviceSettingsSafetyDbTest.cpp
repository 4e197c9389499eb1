// What a device setting may open and load. A line ("simulator pty:<path>") is
// only a terminal: a plain file, a folder or a missing path is refused and left
// as it was. A library comes only from the program's folder or the
// administrator's library folder of the hotel set-up: one of the same name in the
// working directory or its parent is never loaded, a relative name outside those
// folders is refused, and so is a library that others may change, that lies in a
// folder others may change, or that belongs to another user. Each refusal is
// logged with its path and is the device's error.

#include "core/net/DeviceLink.h"
#include "devices/libraries/SmallLibraries.h"
#include "settings/SettingsFixture.h"
#include "support/RecordingLog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include <unistd.h>

namespace vendrix {

namespace {

// The program's folder holds the test library under its own name; the copies
// planted elsewhere are the SMS library, which has other entries.
const QString kBareName = QFileInfo(QStringLiteral(DEVICE_TEST_LIBRARY)).fileName();

// A library the base looks for by its bare name.
class TBareNameLibrary : public TBaseDLL {
public:
    QString GetDLLName() const override { return kBareName; }
    QString ClassName() const override { return QStringLiteral("TBareNameLibrary"); }
};

// The working directory for its lifetime.
class TWorkingDirectory {
public:
    explicit TWorkingDirectory(const QString& AFolder) : FBefore(QDir::currentPath()) { QDir::setCurrent(AFolder); }
    ~TWorkingDirectory() { QDir::setCurrent(FBefore); }

private:
    QString FBefore;
};

class DeviceSettingsSafety : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        ASSERT_TRUE(FScratch.isValid());
        FLibraries = FScratch.filePath(QStringLiteral("libraries"));
        ASSERT_TRUE(QDir().mkpath(FLibraries));
        ASSERT_TRUE(QDir().mkpath(Scratch(QStringLiteral("work"))));
        // The administrator, who holds the hotel set-up right, names the library folder.
        THotelSetupMX::SetUserSource([] { return TSettingsUser{true, kUser, [] { return true; }}; });
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsDeviceLibraryFolder, FLibraries, 0));
        FPrevious = GetGlobalLog();
        SetGlobalLog(&FLog);
    }
    void TearDown() override
    {
        SetGlobalLog(FPrevious);
        TSettingsTest::TearDown();
    }

    QString Scratch(const QString& AName) const { return FScratch.filePath(AName); }
    // A copy of ALibrary at AName of the scratch folder, in place of what was there.
    void Plant(const char* ALibrary, const QString& AName) const
    {
        QFile::remove(Scratch(AName));
        EXPECT_TRUE(QFile::copy(QString::fromUtf8(ALibrary), Scratch(AName))) << AName.toStdString();
    }
    // A copy of the test library in the administrator's folder.
    QString InLibraries(const QString& AName, QFileDevice::Permissions APermissions) const
    {
        const QString file = QDir(FLibraries).filePath(AName);
        EXPECT_TRUE(QFile::copy(QStringLiteral(DEVICE_TEST_LIBRARY), file));
        EXPECT_TRUE(QFile::setPermissions(file, APermissions));
        return file;
    }

    QTemporaryDir FScratch;
    QString FLibraries;
    TRecordingLog FLog;
    TAbstractLogBase* FPrevious = nullptr;
};

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::ExeOther;

// What a path holds, to see that it is left as it was.
QString Contents(const QString& APath)
{
    const QFileInfo info(APath);
    if (!info.exists())
        return QStringLiteral("(nothing)");
    if (info.isDir())
        return QStringLiteral("folder: ") + QDir(APath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(',');
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(unreadable)");
}

} // namespace

TEST_F(DeviceSettingsSafety, OnlyTerminalsAreLinesAndOnlyTrustedLibrariesOfTheLibraryFoldersAreLoaded)
{
    struct TCase {
        const char* Name;
        // Makes what the setting names and gives the setting's target.
        std::function<QString()> Make;
        enum { Line, Library, BareName } Kind;
        const char* Refusal; // nullptr: the program folder's or the administrator's test library is loaded
    };
    const QList<TCase> cases{
        {"a plain file as the line",
         [this] {
             QFile file(Scratch(QStringLiteral("notes.json")));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("{\"keep\": \"these bytes\"}\n");
             return file.fileName();
         },
         TCase::Line, "is not a serial line (no character device)"},
        {"a folder as the line",
         [this] {
             EXPECT_TRUE(QDir().mkpath(Scratch(QStringLiteral("folder/inside"))));
             return Scratch(QStringLiteral("folder"));
         },
         TCase::Line, "is not a serial line (a folder)"},
        {"a missing path as the line", [this] { return Scratch(QStringLiteral("no-line")); }, TCase::Line,
         "is not a serial line (No such file or directory)"},
        {"a bare name planted in the working directory and its parent",
         [this] {
             Plant(SMS_LIBRARY_SIM, QStringLiteral("work/") + kBareName);
             Plant(SMS_LIBRARY_SIM, kBareName);
             return kBareName;
         },
         TCase::BareName, nullptr},
        {"a relative library setting planted in the working directory too",
         [this] {
             Plant(SMS_LIBRARY_SIM, QStringLiteral("work/") + kBareName);
             return kBareName;
         },
         TCase::Library, nullptr},
        {"a relative library found only in the working directory",
         [this] {
             Plant(DEVICE_TEST_LIBRARY, QStringLiteral("work/libplanted.so"));
             return QStringLiteral("libplanted.so");
         },
         TCase::Library, "libplanted.so is in none of the library folders"},
        {"a relative name that climbs out of the library folders",
         [this] {
             Plant(DEVICE_TEST_LIBRARY, QStringLiteral("libabove.so"));
             return QStringLiteral("../libabove.so");
         },
         TCase::Library, "../libabove.so is in none of the library folders"},
        {"a library that others may change",
         [this] { return InLibraries(QStringLiteral("libopen.so"), kOwnerOnly | QFileDevice::WriteOther); },
         TCase::Library, "libopen.so may be changed by other users (mode 0757)"},
        {"a library in a folder others may change",
         [this] {
             const QString file = InLibraries(QStringLiteral("libinopen.so"), kOwnerOnly);
             EXPECT_TRUE(QFile::setPermissions(FLibraries, kOwnerOnly | QFileDevice::WriteOther));
             return file;
         },
         TCase::Library, "libraries may be changed by other users (mode 0757)"},
        {"a library of another user",
         [this] {
             const QString file = InLibraries(QStringLiteral("libforeign.so"), kOwnerOnly);
             EXPECT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
             return file;
         },
         TCase::Library, "libforeign.so belongs to another user (uid 65534)"},
        {"the test library in the administrator's folder by its name",
         [this] {
             InLibraries(QStringLiteral("libviewer.so"), kOwnerOnly);
             return QStringLiteral("libviewer.so");
         },
         TCase::Library, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(QFile::setPermissions(FLibraries, kOwnerOnly));
        FLog.Posted.clear();
        const QString target = c.Make();
        const QString before = Contents(target);
        const TWorkingDirectory working(Scratch(QStringLiteral("work")));
        QString error;
        bool viewer = false;
        try {
            switch (c.Kind) {
            case TCase::Line: {
                TDeviceLink line(QStringLiteral("card terminal"), QStringLiteral("pty:") + target);
                line.Call(QStringLiteral("CreditCardSystemPresent"));
                break;
            }
            case TCase::Library: {
                TNotPostedTransactionsDLL library(TDeviceSetting::Parse(QStringLiteral("library ") + target));
                EXPECT_TRUE(library.IsEnabled()) << "a library the setting names is not passed over";
                viewer = library.Exports(QStringLiteral("ViewNotPosted"));
                EXPECT_FALSE(viewer && library.Exports(QStringLiteral("SendSMS")));
                break;
            }
            case TCase::BareName: {
                TBareNameLibrary library;
                EXPECT_EQ(QFileInfo(library.LocateFileName()).absolutePath(),
                          QFileInfo(QStringLiteral(DEVICE_TEST_LIBRARY)).absolutePath());
                viewer = library.Exports(QStringLiteral("ViewNotPosted"));
                EXPECT_FALSE(library.Exports(QStringLiteral("SendSMS"))) << "a planted copy was loaded";
                break;
            }
            }
        } catch (const Exception& e) {
            error = e.Message();
        }
        if (c.Kind == TCase::Line) {
            EXPECT_EQ(Contents(target), before) << "left as it was";
        }
        if (!c.Refusal) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_TRUE(viewer) << "the test library is loaded";
            continue;
        }
        // The device's error names the path and why; the log has them too.
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.Refusal))) << error.toStdString();
        EXPECT_TRUE(error.contains(target)) << error.toStdString();
        if (c.Kind == TCase::Library) {
            EXPECT_TRUE(error.startsWith(target + QStringLiteral(" cannot be loaded: "))) << error.toStdString();
        }
        EXPECT_TRUE(FLog.Text().contains(QString::fromLatin1(c.Refusal))) << FLog.Text().toStdString();
        EXPECT_TRUE(FLog.Text().contains(target)) << FLog.Text().toStdString();
    }
}

} // namespace vendrix
