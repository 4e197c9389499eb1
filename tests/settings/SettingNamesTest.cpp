// The generated settings names: callers get only the names the sources use, with
// the ordinals of the list, and a setting added to the list without a user changes
// the store's header alone (so adding one compiles the store, not its callers).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Runs the settings generator as a separate process on a small list and source tree in a temporary
// folder, then reads the two headers it writes. SettingNames.h gets the settings that the sources
// mention and SettingList.h gets the rest, so a new setting without users must leave the first
// header untouched. SetUp writes the sources and the basic list; a test calls Generate, looks at
// the headers, and may change the input and generate again.
class SettingNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        ASSERT_TRUE(QDir(FDir.path()).mkpath(QStringLiteral("sources/sub")));
        // Each word here tests the scan: a name in a comment counts as used, xhsNotAName must not
        // match hsNotAName, and hsNotInTheList has no line in the list.
        Write(QStringLiteral("sources/sub/Caller.cpp"),
              "// hsMentionedInAComment\n"
              "int F() { return HotelSettingBool(hsArrDisabling) ? hsExtrasEnabled : 0; }\n"
              "int G() { return xhsNotAName + hsNotInTheList; }\n");
        Write(QStringLiteral("sources/Readme.txt"), "hsUsedOnlyInText\n");
        WriteList({});
    }

    // A failed ASSERT leaves only this helper; the test is marked as failed but its caller goes
    // on.
    void Write(const QString& AName, const QByteArray& AText)
    {
        QFile file(FDir.filePath(AName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(AText);
    }
    void WriteList(const QByteArray& AExtra)
    {
        // The first field is the ordinal that ends up in TSetting(n). The basic list uses 0 to 5,
        // so an extra line continues with 6.
        Write(QStringLiteral("settings.table"), "# the list\n"
                                                "0 hsDUMMYdoNOTuse tpnArrangement skUnknown - \"DUMMY\" \"\"\n"
                                                "1 hsMentionedInAComment tpnArrangement skBoolean - - \"0\"\n"
                                                "2 hsArrDisabling tpnArrangement skBoolean - - \"1\"\n"
                                                "3 hsUsedOnlyInText tpnArrangement skBoolean - - \"1\"\n"
                                                "4 hsExtrasEnabled tpnArrangement skBoolean H - \"1\"\n"
                                                "5 hsNotAName tpnArrangement skBoolean - - \"1\"\n"
                                                    + AExtra);
    }
    int Generate()
    {
        QProcess gen;
        // SETTINGSGEN is a macro with the generator's path. The arguments are, in order, the list,
        // the output folder and the source folder.
        gen.start(QStringLiteral(SETTINGSGEN),
                  {FDir.filePath(QStringLiteral("settings.table")), FDir.filePath(QStringLiteral("out")),
                   FDir.filePath(QStringLiteral("sources"))});
        // A generator that does not start or takes longer than 20 seconds gives -1, so it cannot
        // pass for success.
        if (!gen.waitForFinished(20'000))
            return -1;
        FErrors = gen.readAllStandardError();
        return gen.exitCode();
    }
    QByteArray Read(const QString& AName) const
    {
        // A header that cannot be opened reads as empty, so a check that it contains a line fails,
        // but a check that something is absent would pass.
        QFile file(FDir.filePath(QStringLiteral("out/include/settings/") + AName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QDateTime Modified(const QString& AName) const
    {
        return QFileInfo(FDir.filePath(QStringLiteral("out/include/settings/") + AName)).lastModified();
    }

    // Each test gets a new fixture and with it a new folder, which is removed with its contents at
    // the end.
    QTemporaryDir FDir;
    QByteArray FErrors;
};

} // namespace

TEST_F(SettingNames, CallersGetTheNamesTheSourcesUseWithTheListsOrdinals)
{
    ASSERT_EQ(Generate(), 0) << FErrors.toStdString();
    const QByteArray names = Read(QStringLiteral("SettingNames.h"));
    const QByteArray all = Read(QStringLiteral("SettingList.h"));
    struct TCase {
        const char* Line;
        bool ForCallers;
    };
    const TCase cases[] = {
        {"inline constexpr TSetting hsArrDisabling = TSetting(2);", true},
        {"inline constexpr TSetting hsExtrasEnabled = TSetting(4);", true},
        {"inline constexpr TSetting hsMentionedInAComment = TSetting(1);", true},
        // Not words of the code: inside another word, or in a file that is no source.
        {"inline constexpr TSetting hsNotAName = TSetting(5);", false},
        {"inline constexpr TSetting hsUsedOnlyInText = TSetting(3);", false},
        {"inline constexpr TSetting hsDUMMYdoNOTuse = TSetting(0);", false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(names.contains(c.Line), c.ForCallers) << c.Line;
        // The opposite expectation for the same line: a name in both headers would be defined
        // twice, because SettingList.h includes SettingNames.h.
        EXPECT_EQ(all.contains(c.Line), !c.ForCallers) << c.Line << ": each name is in exactly one header";
    }
    // The fixed underlying type lets callers use the type and its constants without seeing the
    // full list.
    EXPECT_TRUE(names.contains("enum TSetting : int;"));
    EXPECT_FALSE(names.contains("hsNotInTheList")) << "a word of the sources that the list lacks";
    // The count grows with every added setting, so it must stay out of the header that callers
    // include.
    EXPECT_FALSE(names.contains("SettingCount"));
    EXPECT_TRUE(all.contains("#include \"settings/SettingNames.h\""));
    EXPECT_TRUE(all.contains("inline constexpr int SettingCount = 6;"));
}

TEST_F(SettingNames, ASettingWithoutUsersChangesOnlyTheStoresHeader)
{
    ASSERT_EQ(Generate(), 0) << FErrors.toStdString();
    const QByteArray names = Read(QStringLiteral("SettingNames.h"));
    const QDateTime namesTime = Modified(QStringLiteral("SettingNames.h"));
    QThread::msleep(20); // a rewrite would show in the time stamp

    // Replaces the whole list with the basic one plus ordinal 6, a name that no source mentions
    // yet.
    WriteList("6 hsAddedLater tpnArrangement skBoolean - - \"0\"\n");
    ASSERT_EQ(Generate(), 0) << FErrors.toStdString();
    EXPECT_EQ(Read(QStringLiteral("SettingNames.h")), names);
    // Equal content is not enough: a new time stamp alone would make build tools compile the
    // callers again.
    EXPECT_EQ(Modified(QStringLiteral("SettingNames.h")), namesTime) << "not even written again";
    EXPECT_TRUE(
        Read(QStringLiteral("SettingList.h")).contains("inline constexpr TSetting hsAddedLater = TSetting(6);"));

    // Once code uses it, callers get its name.
    Write(QStringLiteral("sources/Later.h"), "inline bool Later() { return HotelSettingBool(hsAddedLater); }\n");
    ASSERT_EQ(Generate(), 0) << FErrors.toStdString();
    EXPECT_TRUE(
        Read(QStringLiteral("SettingNames.h")).contains("inline constexpr TSetting hsAddedLater = TSetting(6);"));
    // The name moves from one header to the other and keeps its ordinal 6.
    EXPECT_FALSE(Read(QStringLiteral("SettingList.h")).contains("hsAddedLater"));
}

TEST_F(SettingNames, AMissingSourceFolderStopsTheBuild)
{
    // Started directly because Generate passes the existing source folder. The list is valid, so
    // the missing folder is the only difference.
    QProcess gen;
    gen.start(QStringLiteral(SETTINGSGEN),
              {FDir.filePath(QStringLiteral("settings.table")), FDir.filePath(QStringLiteral("out")),
               FDir.filePath(QStringLiteral("no-such-folder"))});
    ASSERT_TRUE(gen.waitForFinished(20'000));
    EXPECT_NE(gen.exitCode(), 0);
    // No earlier run wrote to this folder, so a header found here could come only from the failed
    // run.
    EXPECT_FALSE(QFile::exists(FDir.filePath(QStringLiteral("out/include/settings/SettingNames.h"))))
        << "nothing is written then";
}

} // namespace vendrix
