// The unit maker's library behind the wrapper: loaded from the file the
// workstation names, its entries called with the records as they are; the
// simulator in its place; and the wrapper's answers when no library can be used.

#include "cashbox/fiscal/FcuHostLibrary.h"
#include "cashbox/fiscal/FcuSharedLibrary.h"
#include "cashbox/fiscal/FcuSimulator.h"
#include "settings/HotelSetupTX.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace vendrix {

// Loads the test library straight into the test process, without a helper. That library puts what
// it was given into its answers, which lets the test see what arrived.
TEST(FiscalUnitLibrary, TheMakersEntriesGetTheTextsAndTheRecordAsTheyAre)
{
    TFcuSharedLibrary library(QStringLiteral(FCU_TEST_LIBRARY));
    QString error;
    // The entries can be called only after a successful load, so a failure here ends the test.
    ASSERT_TRUE(library.Load(error)) << error.toStdString();

    TFCUResponse answer;
    EXPECT_TRUE(library.IsFiscalControlUnitReady(answer, "tcp://fcu:9100", "5566778899", "5566778899000101"));
    // The three texts come back joined in their order, so a swapped, cut or changed argument would
    // show.
    EXPECT_EQ(answer.ErrorText.Text(), QStringLiteral("tcp://fcu:9100|5566778899|5566778899000101"));
    EXPECT_EQ(answer.DeviceManuFactureID.Text(), QStringLiteral("TESTLIB-1"));
    EXPECT_FALSE(library.IsFiscalControlUnitReady(answer, "offline", "5566778899", "5566778899000101"));
    EXPECT_EQ(answer.RetryOption, CallSupport);

    TFCUBillData bill{};
    bill.BillNo.Assign(QStringLiteral("4711"));
    bill.BillType = CARBONCOPY;
    TFCUBillData::SetMoney(bill.TotalSalesAmount, TCurrency::FromInt(100));
    EXPECT_TRUE(library.RegisterBillWithFCU(answer, "tcp://fcu:9100", bill));
    // The receipt number 4711 is part of the control code, which shows that the record reached the
    // library's entry.
    EXPECT_EQ(answer.ControlCode.Text(), QStringLiteral("K4711-1"));
    // The same answer record held the joined texts of the first call, so an empty text shows that
    // nothing old is carried over.
    EXPECT_EQ(answer.ErrorText.Text(), QString()) << "an answer starts empty";

    TFCUBillData correction = bill;
    // Only the total differs from the receipt accepted above, so the refusal must come from that
    // field.
    correction.TotalSalesAmount = 0;
    EXPECT_FALSE(library.RegisterBillWithFCU(answer, "tcp://fcu:9100", correction));
    EXPECT_EQ(answer.RetryOption, FixAndRetry);
    EXPECT_EQ(answer.ErrorText.Text(), QStringLiteral("no sales on tcp://fcu:9100"));
    // The code K4711-1 of the accepted receipt must not survive into a refusal, where it could
    // pass for a registration.
    EXPECT_EQ(answer.ControlCode.Text(), QString());
}

// Goes through three reasons in turn: a file that does not exist, a name without an absolute path,
// and a real library that lacks the entries.
TEST(FiscalUnitLibrary, AFileThatIsNoUnitLibraryIsRefusedWithItsReason)
{
    QString error;
    TFcuSharedLibrary missing(QStringLiteral("/nonexistent/libfcu.so"));
    EXPECT_FALSE(missing.Load(error));
    EXPECT_FALSE(error.isEmpty());

    // A library without the two entries: the C library itself, by its path (a
    // bare name would be looked up by the loader, and is refused).
    TFcuSharedLibrary bare(QStringLiteral("libc.so.6"));
    // Cleared before each further load, so the text checked afterwards cannot be left over from
    // the one before.
    error.clear();
    EXPECT_FALSE(bare.Load(error));
    EXPECT_TRUE(error.contains(QStringLiteral("no absolute path"))) << error.toStdString();
    QString libc;
    // The C library lies in different places on different systems; the first path that exists is
    // taken, and the assertion below fails if none does.
    for (const char* path : {"/lib/x86_64-linux-gnu/libc.so.6", "/usr/lib/x86_64-linux-gnu/libc.so.6",
                             "/lib64/libc.so.6", "/usr/lib64/libc.so.6", "/lib/libc.so.6"})
        if (QFile::exists(QLatin1String(path)) && libc.isEmpty())
            libc = QLatin1String(path);
    ASSERT_FALSE(libc.isEmpty());
    TFcuSharedLibrary other(libc);
    error.clear();
    EXPECT_FALSE(other.Load(error));
    // The message names the entry that was looked for, so the reader can tell a wrong library from
    // a damaged file.
    EXPECT_TRUE(error.contains(QStringLiteral("IsFiscalControlUnitReady"))) << error.toStdString();
}

TEST(FiscalUnitLibrary, TheSimulatorAcceptsEveryReceiptWithItsOwnCode)
{
    TFcuSimulator simulator;
    QString error;
    ASSERT_TRUE(simulator.Load(error));
    TFCUResponse answer;
    EXPECT_TRUE(simulator.IsFiscalControlUnitReady(answer, {}, {}, {}));
    TFCUBillData bill{};
    // The same record is sent twice, so the differing codes can come only from the simulator and
    // not from the receipt.
    ASSERT_TRUE(simulator.RegisterBillWithFCU(answer, {}, bill));
    const QString first = answer.ControlCode.Text();
    ASSERT_TRUE(simulator.RegisterBillWithFCU(answer, {}, bill));
    EXPECT_NE(answer.ControlCode.Text(), first) << "each receipt its own code";
    EXPECT_EQ(answer.DeviceManuFactureID.Text(), QStringLiteral("SIMULATOR"));
}

TEST(FiscalUnitLibrary, TheWorkstationsSettingsFileNamesTheLibrary)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Must be set before ConfiguredLibrary is called, which then reads UserID.sys from the
    // temporary folder. The variable holds for the whole process, so the test removes it at its
    // end.
    qputenv("ORVANTA_HOME", home.path().toUtf8());
    // Truncate makes each text replace the one before, so a step sees only its own section. The
    // file is closed when the lambda returns, before the settings are read.
    const auto write = [&](const QByteArray& AText) {
        QFile file(home.filePath(QStringLiteral("UserID.sys")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(AText);
    };
    write("[Database]\nProvider=sqlite\n");
    EXPECT_EQ(TFiscalDLL::ConfiguredLibrary(), nullptr) << "no [Fiscal] section";

    write("[Fiscal]\nSimulator=1\n");
    auto simulator = TFiscalDLL::ConfiguredLibrary();
    // The cast checks which kind of library was chosen; it yields null for another kind and also
    // when no library was made.
    EXPECT_NE(dynamic_cast<TFcuSimulator*>(simulator.get()), nullptr);

    // The till runs the maker's library in its helper process, never in itself.
    write("[Fiscal]\nLibrary=" FCU_TEST_LIBRARY "\n");
    // Names the helper program for the whole process, so it has to be set before Load starts a
    // helper, and it is reset below.
    TFcuHostLibrary::SetProgram(QStringLiteral(FCU_HOST));
    auto library = TFiscalDLL::ConfiguredLibrary();
    auto* hosted = dynamic_cast<TFcuHostLibrary*>(library.get());
    // The process number is read through this pointer below, so the test cannot go on without it.
    ASSERT_NE(hosted, nullptr);
    QString error;
    EXPECT_TRUE(library->Load(error)) << error.toStdString();
    // A process number above zero shows that loading has started the helper.
    EXPECT_GT(hosted->HostProcess(), 0);
    TFcuHostLibrary::SetProgram(QString());
    qunsetenv("ORVANTA_HOME");
}

} // namespace vendrix

namespace vendrix {

// The library runs its code in the till: it is loaded only from a file and a
// folder that nobody but root or the till's user could have changed.
TEST(OutsideInputFiscalLibrary, ALibraryOthersCouldHaveChangedIsRefusedWithAMessage)
{
    // The effective user is asked for, since that is the one whose rights count when a file is
    // given away.
    const bool root = ::geteuid() == 0;
    // Refusal serves twice: whether it is empty tells if the load should succeed, and its text
    // must appear in the error.
    struct Case {
        const char* Name;
        QFileDevice::Permissions File;
        QFileDevice::Permissions Folder;
        bool Foreign;        // the file belongs to another user
        bool Link;           // the workstation names a link to the file
        const char* Refusal; // empty: it loads
    };
    // The owner keeps the execute right in each case, because without it the folder could not be
    // entered to reach the library.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const auto others = QFileDevice::WriteOther | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // The first case is the one that loads. The others loosen one right or change the owner, so
    // each refusal has a single cause; the link case adds a link to a file that is refused by
    // itself.
    const Case cases[] = {
        {"the till's own", owner, owner, false, false, ""},
        {"writable by everyone", owner | others, owner, false, false, "may be changed by other users"},
        {"writable by its group", owner | QFileDevice::WriteGroup, owner, false, false,
         "may be changed by other users"},
        {"in a folder everyone may write", owner, owner | others, false, false, "may be changed by other users"},
        {"a link to a library everyone may write", owner | others, owner, false, true, "may be changed by other users"},
        {"another user's", owner, owner, true, false, "belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Foreign && !root)
            continue; // only root can give a file away
        // A new folder for each case, so rights and owners set for one do not reach the next.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkdir(QStringLiteral("lib"));
        // The library gets a folder of its own, so that folder's rights can be varied without
        // touching the temporary folder above it.
        const QString folder = home.filePath(QStringLiteral("lib"));
        const QString file = folder + QStringLiteral("/libfcu.so");
        ASSERT_TRUE(QFile::copy(QStringLiteral(FCU_TEST_LIBRARY), file));
        // Set after the copy, because QFile::copy brings the rights of the source file along.
        ASSERT_TRUE(QFile::setPermissions(file, c.File));
        ASSERT_TRUE(QFile::setPermissions(folder, c.Folder));
        if (c.Foreign) {
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
        }
        QString named = file;
        if (c.Link) {
            // The link lies outside the library's folder and in a folder of the owner's, so the
            // refusal has to come from the file it leads to.
            named = home.filePath(QStringLiteral("libfcu-link.so"));
            ASSERT_TRUE(QFile::link(file, named));
        }
        TFcuSharedLibrary library(named);
        QString error;
        const bool loaded = library.Load(error);
        // An empty Refusal makes the right side true, so a load is expected; for "another user's"
        // it is false, and the load must fail.
        EXPECT_EQ(loaded, *c.Refusal == 0) << error.toStdString();
        if (*c.Refusal) {
            // The message gives the path as the workstation named it: in the link case the link's
            // path, not that of its target.
            EXPECT_TRUE(
                error.startsWith(QStringLiteral("The fiscal unit library ") + named + QStringLiteral(" is refused")))
                << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String(c.Refusal))) << error.toStdString();
        }
        // Takes back the rights given to others before the temporary folder is removed at the end
        // of the pass.
        QFile::setPermissions(folder, owner);
    }
}

} // namespace vendrix
