// A bill's PDF, made to be shown or mailed, is written where nobody else can plant
// a link: a folder of the program's user only, the file created anew and never
// through a link, and a write that fails is told to the user.

#include "core/Dialog.h"
#include "core/Folders.h"
#include "receipts/output/BillReportItem.h"
#include "receipts/output/ReceiptOutputFixture.h"
#include "session/PrivateFolders.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace vendrix {

namespace {

class OutsideInputPdf : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // TDialog holds a pointer to the fixture's own prompter. It has to be taken back before
        // the fixture is destroyed, or a later dialog would reach a dead object.
        TDialog::SetPrompter(nullptr);
        TReceiptOutputTest::TearDown();
    }

    TRecordingPrompter prompter;
    QTemporaryDir folder;
};

// Uses lstat, which describes a link itself and not its target, so a link left at the file's name
// can't pass as a regular file. A path that can't be read gives 0, which fails both the type and
// the permission checks.
mode_t ModeOf(const QString& APath)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(APath).constData(), &st) == 0 ? st.st_mode : 0;
}

// Files may grow to ABytes while it lives; the signal of a larger write is ignored,
// so the write fails as on a full disk.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t ABytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FOld);
        // The default action of SIGXFSZ ends the process. When it is ignored, the write returns an
        // error instead, which is what the program is meant to handle.
        FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = ABytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first and the signal second, so there is no moment with the small limit
    // in force and the signal deadly again.
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldSignal);
    }
    // A copy would restore the limit and the signal a second time, perhaps in the middle of
    // another limit's life.
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FOld{};
    void (*FOldSignal)(int) = nullptr;
};

} // namespace

TEST_F(OutsideInputPdf, ABillsPdfIsWrittenOnlyIntoAFolderOfTheUsersOwnNeverThroughALinkAndAFailureIsTold)
{
    TPrivateFolders folders;
    const int folio = SoldAndPaidInCash();
    TReceiptCX controller;
    Prepare(controller);
    TOutput output(folio);
    ASSERT_TRUE(output.Made);
    ASSERT_TRUE(controller.DoReceiptWrite(output.Manager));
    const QString base = output.Manager.BillCD().FieldByName(QStringLiteral("MailFileName")).toString();
    const QString bills = VendrixRuntimeFolder() + QStringLiteral("/bills");
    ASSERT_EQ(QFileInfo(base).path(), bills) << base.toStdString();
    EXPECT_FALSE(base.startsWith(QDir::tempPath() + QLatin1Char('/') + QFileInfo(base).fileName()));
    // The mask leaves out the file type bits, so only the permissions are compared: everything for
    // the owner, nothing for group and others.
    EXPECT_EQ(ModeOf(bills) & 0777, mode_t(0700));
    ASSERT_TRUE(folder.isValid());
    const QString victim = folder.filePath(QStringLiteral("victim"));
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString pdf = base + QStringLiteral(".pdf");
    output.Manager.SetOutputDevice(pdFile);
    TBillReportItem item(output.Manager);

    struct Case {
        const char* Name;
        std::function<void()> Plant;
        bool Written;
    };
    // The order matters, because each row starts from what the row before left on disk. The second
    // needs the first one's file to write over, and the full disk needs the whole bill that the
    // third row wrote. The replaced folder comes last, since it removes the bills folder for good.
    const Case cases[] = {
        {"a first copy", [] {}, true},
        {"a copy over the earlier one", [] {}, true},
        {"a link planted at the file's name",
         [&] {
             // The earlier bill has to go first, because QFile::link doesn't replace an existing
             // file.
             QFile::remove(pdf);
             QFile target(victim);
             ASSERT_TRUE(target.open(QIODevice::WriteOnly));
             target.write("untouched");
             target.close();
             ASSERT_TRUE(QFile::link(victim, pdf));
         },
         true},
        {"a write that fails as on a full disk", [] {}, false},
        {"the folder replaced by a link",
         [&] {
             ASSERT_TRUE(QDir(bills).removeRecursively());
             ASSERT_TRUE(QFile::link(elsewhere, bills));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Plant();
        prompter.Messages.clear();
        // What a failed write must leave: nothing, or the whole file of before.
        QByteArray before;
        // Read only from a real file, not through a link. In the last row the folder leads to an
        // empty one, so this stays empty and the check after the failure expects no file.
        if (QFile earlier(pdf);
            QFileInfo(pdf).isFile() && !QFileInfo(pdf).isSymLink() && earlier.open(QIODevice::ReadOnly))
            before = earlier.readAll();
        bool done = false;
        {
            // The limit holds for the whole process, so it lives only in this block around the
            // print. The checks after it read and report without it. A PDF is far larger than 64
            // bytes, so the write is sure to fail.
            std::optional<TFileSizeLimit> limit;
            if (QLatin1String(c.Name).contains(QLatin1String("full disk")))
                limit.emplace(64);
            done = item.DoPrintReport(false);
        }
        EXPECT_EQ(done, c.Written);
        if (c.Written) {
            EXPECT_TRUE(prompter.Messages.isEmpty());
            // For the planted link this means that the link itself was replaced; following it
            // would have left a link here and changed the victim.
            EXPECT_TRUE(S_ISREG(ModeOf(pdf))) << "a file of its own, no link";
            EXPECT_EQ(ModeOf(pdf) & 0777, mode_t(0600));
            QFile written(pdf);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_TRUE(written.readAll().startsWith("%PDF"));
        } else {
            ASSERT_EQ(prompter.Messages.size(), 1);
            EXPECT_TRUE(prompter.Messages[0].contains(QStringLiteral("could not be written")))
                << prompter.Messages[0].toStdString();
            // A failed write may leave the earlier bill, unchanged to the byte, or no file if
            // there was none before. The else branch catches the third outcome, an earlier bill
            // that has gone.
            if (QFile left(pdf);
                QFileInfo(pdf).isFile() && !QFileInfo(pdf).isSymLink() && left.open(QIODevice::ReadOnly))
                EXPECT_EQ(left.readAll(), before) << "no half-written file is left: the earlier bill stays whole";
            else
                EXPECT_TRUE(before.isEmpty()) << "the earlier bill is kept";
            EXPECT_EQ(output.Manager.ResultCode, rcfPrintDevice);
        }
        // The victim exists from the third row on and is checked again in each later row.
        if (QFile::exists(victim)) {
            QFile target(victim);
            ASSERT_TRUE(target.open(QIODevice::ReadOnly));
            EXPECT_EQ(target.readAll(), QByteArray("untouched"));
        }
        EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing written through the folder's link";
    }
}

} // namespace vendrix
