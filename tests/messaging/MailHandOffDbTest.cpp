// The hand-off of mails to the suite's mail program on both engines: the rows a
// mail leaves in MailXchange, MailXchangeAttachments and MailXchangeXtab, read back
// with the test's own connection; the body decoded by the test's own reader of the
// length-prefixed format; the attachments byte for byte; and a mail that cannot be
// stored whole leaves nothing.

#include "core/OrvantaException.h"
#include "core/platform/ModuleComCL.h"
#include "messaging/MailXchangeFX.h"
#include "messaging/MailXchangeMX.h"
#include "reports/engine/ReportMail.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Reads the body format on its own: a length in 7-bit groups, least significant
// first, high bit set on every byte but the last; then that many bytes of UTF-8.
struct TDecodedBody {
    // The prefix as stored, kept beside its value so a test can check the encoding itself and not
    // only the number it stands for.
    QByteArray LengthBytes;
    quint64 Length = 0;
    QByteArray Text;
};

// Each length byte adds its low seven bits, seven places higher than the byte before. For ac 02
// that is 44 plus 2 shifted by 7, 256, which gives 300. The text is taken to the end of the value
// and not cut to the length, so surplus or missing bytes show up when a test compares the two.
// Empty input gives length 0 and no text.
TDecodedBody Decode(const QByteArray& AStored)
{
    TDecodedBody body;
    int shift = 0;
    int i = 0;
    for (; i < AStored.size(); ++i) {
        const auto byte = static_cast<unsigned char>(AStored[i]);
        body.LengthBytes.append(AStored[i]);
        // Widened to 64 bits before the shift, because from the fifth group on the bits would no
        // longer fit an int.
        body.Length |= quint64(byte & 0x7F) << shift;
        shift += 7;
        if ((byte & 0x80) == 0)
            break;
    }
    // The loop stops on the last length byte without stepping past it, so the text starts one byte
    // further on.
    body.Text = AStored.mid(i + 1);
    return body;
}

// Adds the three mail tables, a folder for attachment files and a recording prompter to the
// settings fixture. The prompter and the poll step are set through static calls and outlast a
// test, so TearDown has to put both back.
class MailHandOff : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        {
            // The tables are made and committed in a block of their own, so that the work is
            // finished before a test reads them over its own connection.
            TXStateGuard work(QStringLiteral("MailHandOff.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"MailXchange", "MailXchangeAttachments", "MailXchangeXtab"});
            work.Commit();
        }
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(files.isValid());
        TDialog::SetPrompter(&prompter);
        TModuleComCL::SetPollStepMs(1);
    }
    void TearDown() override
    {
        TModuleComCL::SetPollStepMs(200);
        // Taken out while the prompter still exists: it is a member of the fixture and is
        // destroyed after TearDown.
        TDialog::SetPrompter(nullptr);
        TSettingsTest::TearDown();
    }

    // Returns the full path inside the temporary folder. The file is closed when f goes out of
    // scope, so its bytes are on disk before the caller uses the path. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    QString WriteFile(const QString& AName, const QByteArray& AData)
    {
        QFile f(files.filePath(AName));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AData);
        return f.fileName();
    }

    // The marker text keeps a missing row apart from an empty body. Decoded, its first character
    // would read as length 60 and the comparisons would fail.
    QByteArray StoredBody(int AId)
    {
        QSqlQuery q = db.Exec("SELECT BodyBinary FROM MailXchange WHERE ID = :id", P({{"id", AId}}));
        return q.next() ? q.value(0).toByteArray() : QByteArray("<no row>");
    }
    // NULL and an empty value both turn into an empty QByteArray, so the test for NULL has to look
    // at the QVariant. A missing row counts as false.
    bool BodyIsNull(int AId)
    {
        QSqlQuery q = db.Exec("SELECT BodyBinary FROM MailXchange WHERE ID = :id", P({{"id", AId}}));
        return q.next() && q.value(0).isNull();
    }
    // File name and bytes of the mail's attachments, in the order stored.
    QList<QPair<QString, QByteArray>> Attachments(int AId)
    {
        // Both inner joins must match, so an attachment without a link to this mail, or a link
        // without its attachment, is left out and shows as a wrong count.
        QSqlQuery q = db.Exec("SELECT A.Filename, A.AttachmentBinary FROM MailXchangeAttachments A"
                              " INNER JOIN MailXchangeXtab X ON X.MailXchangeAttachmentID = A.ID"
                              " WHERE X.MailXchangeID = :id ORDER BY A.ID",
                              P({{"id", AId}}));
        QList<QPair<QString, QByteArray>> rows;
        while (q.next())
            rows << qMakePair(q.value(0).toString(), q.value(1).toByteArray());
        return rows;
    }
    // A table name cannot be bound as a parameter, so it is put into the SQL text; the callers
    // pass literals.
    int Rows(const char* ATable)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(ATable)));
    }

    QTemporaryDir files;
    TRecordingPrompter prompter;
};

} // namespace

TEST_F(MailHandOff, TheBodyIsItsUtf8BytesBehindTheirCount)
{
    struct Case {
        const char* Name;
        QString Body;
        QByteArray Length;
    };
    // The lengths sit where the prefix grows: 127 is the largest that fits seven bits, 128 needs a
    // second byte, and 16,384, two to the power of 14, needs a third. In the last case the 24
    // bytes are 11 of plain ASCII, three for each of the dash, the euro sign and the check mark,
    // and four for the emoji; its trailing blank also shows that the body is not trimmed.
    const Case cases[] = {
        {"127 bytes, one length byte", QString(127, u'a'), QByteArray::fromHex("7f")},
        {"128 bytes, the first with a second group", QString(128, u'a'), QByteArray::fromHex("8001")},
        {"300 bytes of two-byte letters (150 characters)", QString(150, u'æ'), QByteArray::fromHex("ac02")},
        {"16,384 bytes, three groups", QString(16384, u'b'), QByteArray::fromHex("808001")},
        {"1 MiB", QString(1024 * 1024, u'c'), QByteArray::fromHex("808040")},
        {"letters of three and four bytes", QStringLiteral("Tak – €uro ✓ 😀 "), QByteArray::fromHex("18")},
    };
    for (const Case& c : cases) {
        TOrvantaMailParams mail;
        mail.ToAddress = QStringLiteral("guest@example.test");
        mail.Body = c.Body;
        const int id = TMailXchangeMX::Add(mail);
        const TDecodedBody body = Decode(StoredBody(id));
        EXPECT_EQ(body.LengthBytes.toHex(), c.Length.toHex()) << c.Name;
        // Counts bytes and not characters: the 150 letters æ must give 300.
        EXPECT_EQ(body.Length, quint64(c.Body.toUtf8().size())) << c.Name;
        // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text twice.
        EXPECT_TRUE(body.Text == c.Body.toUtf8()) << c.Name << ": the text follows the length, byte-equal";
    }
    // A null string and one of nothing but white space must both leave NULL, not a stored length
    // of zero.
    for (const QString& blank : {QString(), QStringLiteral("  \r\n\t ")}) {
        TOrvantaMailParams mail;
        mail.Body = blank;
        EXPECT_TRUE(BodyIsNull(TMailXchangeMX::Add(mail))) << "an empty or blank body has no value";
    }
}

TEST_F(MailHandOff, AMailIsStoredWithItsFilesBeforeTheMailProgramIsAsked)
{
    QByteArray pdf("%PDF-1.4\n\x00\x01\xfe\xff\r\n\n\r binary", 26);
    // A quoted name of the list is one name, its comma included.
    const QString bill = WriteFile(QStringLiteral("bill 4711 Hansen, Lars.pdf"), pdf);
    const QString note = WriteFile(QStringLiteral("Kvittering ÆØÅ.txt"),
                                   QStringLiteral("Tak for besøget\r\n").toUtf8());

    TOrvantaMailCommunicationParams params;
    params.FromAddress = QStringLiteral("booking@hotel.test");
    params.FromName = QStringLiteral("Hôtel Ærø");
    params.ToAddress = QStringLiteral("guest@example.test");
    params.CCAddress = QStringLiteral("cc@example.test");
    params.BCCAddress = QStringLiteral("hidden@example.test");
    params.Subject = QStringLiteral("Bekræftelse");
    params.Body = QStringLiteral("Velkommen");
    // The first path is quoted because its name holds a comma; the second is bare and follows a
    // blank that must not become part of its name.
    params.AttachmentFilenames = QLatin1Char('"') + bill + QStringLiteral("\", ") + note;
    params.MailType = QString::number(int(mltConfirmation));
    params.ErrorMessage = QStringLiteral("none");
    // No file of this name is written to the folder, so there is no program to start.
    params.ExeFilename = files.filePath(QStringLiteral("OrvantaMail"));
    params.LoginHotelCustomerNumber = 20;
    // Nobody runs the mail program here: the mail is stored, and the user hears
    // that the program could not be reached.
    EXPECT_TRUE(TModuleComCL::OpenOrvantaEmail(nullptr, params));
    // Fatal on a mismatch, since the next line reads the first message.
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(prompter.Messages[0].endsWith(QStringLiteral(" failed."))) << prompter.Messages[0].toStdString();

    ASSERT_EQ(Rows("MailXchange"), 1);
    QSqlQuery q = db.Exec("SELECT ID, FromAddress, FromName, ToAddress, CCAddress, BCCAddress, Subject, MailType,"
                          " ErrorMessage, ExeFilename, LoginHotelCustomerNumber FROM MailXchange");
    ASSERT_TRUE(q.next());
    const int id = q.value(0).toInt();
    // In the order of the SELECT from its second column on; column 0 is the ID, which is why the
    // loop reads i + 1. The type is the enum's number as text.
    const QStringList expected{params.FromAddress,  params.FromName,     params.ToAddress,
                               params.CCAddress,    params.BCCAddress,   params.Subject,
                               QStringLiteral("2"), params.ErrorMessage, params.ExeFilename};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(q.value(i + 1).toString(), expected[i]) << "column " << i + 1;
    EXPECT_EQ(q.value(10).toInt(), 20);
    EXPECT_TRUE(Decode(StoredBody(id)).Text == QByteArrayLiteral("Velkommen"));

    // Comes back by ascending ID, so the checks below also hold the stored order to the order of
    // the list.
    const auto attachments = Attachments(id);
    ASSERT_EQ(attachments.size(), 2);
    // The file name alone is stored, without the folder it was read from.
    EXPECT_EQ(attachments[0].first, QStringLiteral("bill 4711 Hansen, Lars.pdf"));
    // The file mixes a zero byte, bytes above 0x7f and several kinds of line end, so any pass
    // through text would change it.
    EXPECT_TRUE(attachments[0].second == pdf) << "the file's bytes unchanged";
    EXPECT_EQ(attachments[1].first, QStringLiteral("Kvittering ÆØÅ.txt"));
    EXPECT_TRUE(attachments[1].second == QStringLiteral("Tak for besøget\r\n").toUtf8());
}

TEST_F(MailHandOff, WhatAMailLeavesInTheTables)
{
    const QString bare = QStringLiteral("folio.pdf");
    // The returned path is not needed: this test names the file without a folder, which works only
    // while the temporary folder is the current one.
    WriteFile(bare, "folio");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(files.path()));
    // Goes back to the old folder on every way out of the test, a failed ASSERT included, and
    // before the temporary folder is removed.
    struct Restore {
        QString Folder;
        ~Restore() { QDir::setCurrent(Folder); }
    } restore{previous};

    struct Case {
        const char* Name;
        QString Attachments;
        TMailType Type;
        int AttachmentRows;
        QString StoredType;
    };
    // In the second case the same file is named once bare and once in quotes, so the duplicate has
    // to be found after the quotes are gone. The third list holds only blanks and a comma and must
    // give no attachment.
    const Case cases[] = {
        {"no attachments: the mail row alone", QString(), mltGeneral, 0, QStringLiteral("1")},
        {"a bare file name listed twice is stored once", bare + QStringLiteral(",\"") + bare + QLatin1Char('"'),
         mltBill, 1, QStringLiteral("3")},
        {"a GDPR mail's type is the text 4", QStringLiteral(" , "), mltGDPR, 0, QStringLiteral("4")},
    };
    for (const Case& c : cases) {
        // The rows of earlier cases stay in the tables, so each case is measured by what it adds.
        // The second case takes the mails from 1 to 2 and the attachments from 0 to 1.
        const int mailsBefore = Rows("MailXchange");
        const int attachmentsBefore = Rows("MailXchangeAttachments");
        const int linksBefore = Rows("MailXchangeXtab");
        TOrvantaMailParams mail;
        mail.AttachmentFilenames = c.Attachments;
        mail.MailType = QString::number(int(c.Type));
        const int id = TMailXchangeMX::Add(mail);
        EXPECT_EQ(Rows("MailXchange"), mailsBefore + 1) << c.Name;
        EXPECT_EQ(Rows("MailXchangeAttachments"), attachmentsBefore + c.AttachmentRows) << c.Name;
        EXPECT_EQ(Rows("MailXchangeXtab"), linksBefore + c.AttachmentRows) << c.Name;
        // The counts above cover whole tables; this one shows that the new rows belong to this
        // mail.
        EXPECT_EQ(Attachments(id).size(), c.AttachmentRows) << c.Name;
        QSqlQuery q = db.Exec("SELECT MailType FROM MailXchange WHERE ID = :id", P({{"id", id}}));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), c.StoredType) << c.Name;
    }
}

TEST_F(MailHandOff, AMailThatCannotBeStoredWholeLeavesNothing)
{
    TOrvantaMailParams mail;
    mail.Body = QStringLiteral("Body");
    // The file that exists comes first, so the failure comes at the second name, when part of the
    // mail may already have been handled.
    mail.AttachmentFilenames = WriteFile(QStringLiteral("first.pdf"), "first") + QLatin1Char(',')
                               + files.filePath(QStringLiteral("gone.pdf"));
    try {
        TMailXchangeMX::Add(mail);
        // Not fatal, so the row counts below are checked even when nothing was thrown.
        ADD_FAILURE() << "a missing attachment must fail the hand-off";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("gone.pdf"))) << e.Message().toStdString();
    }
    // Plain zeros are enough, as this test stores no other mail.
    EXPECT_EQ(Rows("MailXchange"), 0);
    EXPECT_EQ(Rows("MailXchangeAttachments"), 0);
    EXPECT_EQ(Rows("MailXchangeXtab"), 0);
}

TEST_F(MailHandOff, AttachmentsAreAddedSavedAndDeletedWithTheirLinks)
{
    // The length is given because the first byte is zero and would end a C string: three bytes and
    // the six of " image" make 9.
    const QByteArray bytes("\x00\x01\x02 image", 9);
    TOrvantaMailParams mail;
    mail.AttachmentFilenames = WriteFile(QStringLiteral("logo.png"), bytes);
    const int id = TMailXchangeMX::Add(mail);
    // A second mail with the same file, there to show that deleting the first does not take its
    // attachment along.
    const int other = TMailXchangeMX::Add(mail);
    // Success is 0 here, while saving and deleting answer with a bool.
    EXPECT_EQ(TMailXchangeMX::AddAttachmentFile(id, WriteFile(QStringLiteral("terms.txt"), "terms")), 0);
    EXPECT_EQ(Attachments(id).size(), 2);

    // None of these three folders exists yet, so saving has to create them. The path ends in a
    // slash because the file name is put straight after it.
    const QString out = files.filePath(QStringLiteral("out/of/mail/"));
    EXPECT_TRUE(TMailXchangeMX::SaveAttachmentFile(id, out, QStringLiteral("logo.png")));
    QFile saved(out + QStringLiteral("logo.png"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll() == bytes);
    // A name the mail does not have is answered with false and not with an exception.
    EXPECT_FALSE(TMailXchangeMX::SaveAttachmentFile(id, out, QStringLiteral("nothing.png")));

    EXPECT_TRUE(TMailXchangeMX::DeleteAttachmentFile(id, QStringLiteral("terms.txt")));
    EXPECT_EQ(Attachments(id).size(), 1);
    TMailXchangeMX::Delete(id);
    // One mail, one attachment and one link are left, so the deleted mail leaves no orphan in
    // either of the other tables.
    EXPECT_EQ(Rows("MailXchange"), 1);
    EXPECT_EQ(Attachments(other).size(), 1) << "the other mail keeps its own";
    EXPECT_EQ(Rows("MailXchangeAttachments"), 1);
    EXPECT_EQ(Rows("MailXchangeXtab"), 1);
}

} // namespace vendrix
