// The attachment store on both engines: documents in and out byte for byte (also
// rows another module compressed), the links a store writes, the procedures that
// link a customer's documents to a guest and remove confirmations, deletes that
// stay whole when a statement fails, the replaced documents of a customer, work
// files that stay in the session's folder, damaged content, old documents and
// mail bodies.

#include "documents/AttachmentContent.h"
#include "documents/AttachmentFX.h"
#include "documents/AttachmentMX.h"
#include "documents/AttachmentTL.h"
#include "data/sets/BasicClient.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtEndian>

namespace vendrix {

namespace {

// Two customers, so that a test can show that a call for one leaves the documents of the other
// alone.
constexpr int kCustomer = 5;
constexpr int kOtherCustomer = 6;
constexpr int kReference = 1200;

// A document of the size of a scanned letter: a PDF's frame around text and
// pictures that do not compress.
QByteArray SamplePdf(qsizetype ASize)
{
    QByteArray pdf("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n");
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(274);
    int object = 3;
    while (pdf.size() < ASize) {
        pdf += QByteArray::number(object++) + " 0 obj << /Length 4096 >> stream\n";
        QByteArray picture(4096, Qt::Uninitialized);
        // fillRange writes whole 32-bit words: 4096 bytes are 1024 of them. The picture size must
        // stay a multiple of 4, or its last bytes would remain uninitialized.
        random.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
        pdf += picture;
        pdf += "\nendstream endobj\nBT /F1 12 Tf 72 712 Td (Invoice 2024-01-05, room 12, 2 nights) Tj ET\n";
    }
    // The loop overshoots ASize by part of an object. Cutting to ASize - 6 and adding the six
    // bytes of the end mark gives exactly ASize bytes.
    pdf.truncate(ASize - 6);
    pdf += "%%EOF\n";
    return pdf;
}

// The stored blob read back by the test's own means: a zlib stream is what
// qUncompress reads after its length prefix.
QByteArray InflatedByQt(const QByteArray& ABlob, qsizetype ASize)
{
    // qUncompress wants four bytes with the expected length, highest byte first, ahead of the
    // stream. The stored blob has no such prefix, so it is built here from the size the caller
    // knows.
    QByteArray framed(4, '\0');
    qToBigEndian(quint32(ASize), framed.data());
    return qUncompress(framed + ABlob);
}

// Fixture with the attachment tables, a temporary folder and a recording prompter. Store goes
// through the code under test, while Insert, LinkGuest, LinkCustomer and Certify write by SQL, so
// a test can set up rows without relying on what it checks. Blob, Rows and Snapshot read the
// tables directly for the same reason.
class AttachmentStore : public TSettingsTest {
protected:
    void SetUp() override
    {
        // The base comes first, as the unit of work below needs its database.
        TSettingsTest::SetUp();
        TXStateGuard work(QStringLiteral("AttachmentStore.SetUp"));
        // The documents, the two link tables and the certificates, which also point at documents.
        // The deletes have to deal with all four.
        TDatabaseSchema::CreateTables(
            work.State(), {"Attachment", "CustomerAttachmentXTab", "ReservationAttachmentXTab", "ProductCertificate"});
        work.Commit();
        // From here on messages are recorded in the fixture and not shown, so no test waits for a
        // click.
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The prompter is a member of this fixture. The pointer must be cleared before the member
        // is destroyed, or the dialogs would keep the address of a dead object.
        TDialog::SetPrompter(nullptr);
        TSettingsTest::TearDown();
    }

    // Writes over an earlier file of the same name. The file is closed when the function returns,
    // so the whole content is on disk before the caller uses the path.
    QString File(const QString& AName, const QByteArray& AContent)
    {
        const QString path = files.filePath(AName);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(AContent);
        return path;
    }

    // The marker text tells a file that cannot be opened from one that is empty.
    static QByteArray Read(const QString& APath)
    {
        QFile in(APath);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    // Stores by way of a file on disk and returns the new document's number. The empty first
    // argument makes the store take the name from the file. A zero for reference, guest or
    // customer leaves that link out. The file is written anew on each call, because some file
    // groups remove it once it is stored.
    int Store(const QString& AName, const QByteArray& AContent, int AFileGroup, int AReference, int AGuest,
              int ACustomer)
    {
        return TAttachmentMX::SaveToDatabase(QString(), File(AName, AContent), atGuest, dtLetter, AReference, AGuest,
                                             ACustomer, AFileGroup, -1, false);
    }

    // A row as another program stores it, straight into the table.
    int Insert(const QString& AName, const QByteArray& ABlob, int AFileGroup, bool ABatch = false,
               const QDateTime& AStamp = QDateTime(QDate(2024, 1, 5), QTime(12, 0)))
    {
        TSqlParams p;
        p.Set(QStringLiteral("n"), AName);
        p.Set(QStringLiteral("b"), ABlob);
        p.Set(QStringLiteral("g"), AFileGroup);
        p.Set(QStringLiteral("batch"), ABatch ? 1 : 0);
        // The dialect turns the time into the form its engine expects, so the same statement
        // serves both engines.
        p.Set(QStringLiteral("d"), db.Dialect().DateTimeParam(AStamp));
        db.Exec("INSERT INTO Attachment (AddressTypeNumber, Batch, Blob, DateStamp, FileGroup, Name, Readonly,"
                " TemplateNumber) VALUES (0, :batch, :b, :d, :g, :n, 1, -1)",
                p);
        // The table hands out the number itself, so it is read back as the highest one. This holds
        // as long as numbers rise and nobody else inserts in between.
        return Scalar(QStringLiteral("SELECT MAX(AttachmentNumber) FROM Attachment"));
    }
    void LinkGuest(int AAttachment, int AReference, int AGuest)
    {
        // A link names a reference and a guest number together, so two guests of one reservation
        // have separate rows.
        db.Exec(QStringLiteral("INSERT INTO ReservationAttachmentXTab (AttachmentNumber, ReferenceNumber, GuestNumber)"
                               " VALUES (%1, %2, %3)")
                    .arg(AAttachment)
                    .arg(AReference)
                    .arg(AGuest));
    }
    void LinkCustomer(int AAttachment, int ACustomer)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerAttachmentXTab (AttachmentNumber, CustomerNumber) VALUES (%1, %2)")
                    .arg(AAttachment)
                    .arg(ACustomer));
    }
    void Certify(int AAttachment)
    {
        // The single arg call fills both places: document 7 gives certificate 'C-7' pointing at 7.
        db.Exec(QStringLiteral("INSERT INTO ProductCertificate (CertificateNumber, FK_CertificateAttachmentID,"
                               " FK_TemplateProductXtabId) VALUES ('C-%1', %1, 1)")
                    .arg(AAttachment));
    }

    // A row without content gives an empty array. The marker for a missing row is eight characters
    // long, so a check for fewer than two bytes fails on it as well.
    QByteArray Blob(int AAttachment)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT Blob FROM Attachment WHERE AttachmentNumber = %1").arg(AAttachment));
        return q.next() ? q.value(0).toByteArray() : QByteArray("<no row>");
    }
    // Works for each table with an AttachmentNumber column, the documents' own table included.
    // Certificates use another column name and are counted by their own statements.
    int Rows(const QString& ATable, int AAttachment)
    {
        return Scalar(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE AttachmentNumber = %2").arg(ATable).arg(AAttachment));
    }
    // Every row of the three tables and the certificates' references, as one text.
    QString Snapshot()
    {
        // The ORDER BY clauses make the text independent of the order in which an engine returns
        // rows, and the bar closes each table's part. A document 7 for guest 1 of 1200 and
        // customer 5 reads "7,offer.pdf | 7,5 | 7,1200,1 | |" while it has no certificate.
        QStringList out;
        for (const char* sql :
             {"SELECT AttachmentNumber, Name FROM Attachment ORDER BY 1",
              "SELECT AttachmentNumber, CustomerNumber FROM CustomerAttachmentXTab ORDER BY 1, 2",
              "SELECT AttachmentNumber, ReferenceNumber, GuestNumber FROM ReservationAttachmentXTab ORDER BY 1, 2, 3",
              "SELECT CertificateNumber, FK_CertificateAttachmentID FROM ProductCertificate ORDER BY 1"}) {
            QSqlQuery q = db.Exec(QLatin1String(sql));
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i).toString();
                out << row.join(QLatin1Char(','));
            }
            out << QStringLiteral("|");
        }
        return out.join(QLatin1Char(' '));
    }

    // The document as the store gives it back.
    QByteArray Restore(int AAttachment, int ACustomer)
    {
        // Opens the customer's documents, so the row must be linked to ACustomer or Locate fails.
        TAttachmentFX rows(nullptr, ACustomer);
        rows.Open();
        EXPECT_TRUE(rows.Locate(QStringLiteral("AttachmentNumber"), {AAttachment}));
        const QString out = files.filePath(QStringLiteral("restored.bin"));
        // Removes the result of an earlier call, which could otherwise be read as the result of
        // this one.
        QFile::remove(out);
        if (!rows.SaveAttachmentToFile(out))
            return QByteArray("<not written>");
        return Read(out);
    }

    // The folder and the files in it are removed together with the fixture.
    QTemporaryDir files;
    TRecordingPrompter prompter;
};

TEST_F(AttachmentStore, DocumentsComeBackByteForByte)
{
    const QByteArray text = QStringLiteral("Kære gæst,\r\nvelkommen på værelse 12.\r\n").toUtf8();
    // The sizes cover the edges: no byte, one byte, and a zero byte followed by 0xff, whose length
    // is given because a plain literal would end at the zero. The text has letters of more than
    // one byte and CRLF line ends, and the last case is 5 MiB that hardly shrinks.
    const struct Case {
        const char* Name;
        QByteArray Content;
    } cases[] = {
        {"empty.txt", QByteArray()},
        {"one.txt", QByteArray("x")},
        {"two.txt", QByteArray("\0\xff", 2)},
        {"letter.txt", text},
        {"scan.pdf", SamplePdf(5 * 1024 * 1024)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int number = Store(QLatin1String(c.Name), c.Content, fgFile, 0, 0, kCustomer);
        ASSERT_GT(number, 0);
        const QByteArray blob = Blob(number);
        // One zlib stream at the default level, as the suite's other modules read it.
        ASSERT_GE(blob.size(), 2);
        // 0x78 and 0x9c are the header zlib writes for deflate with a 32 KB window at the default
        // level.
        EXPECT_EQ(quint8(blob[0]), 0x78);
        EXPECT_EQ(quint8(blob[1]), 0x9c);
        // Checked first without the store's own reader and then with it. A mistake shared by
        // writing and reading would pass the second check but not this one.
        EXPECT_EQ(InflatedByQt(blob, c.Content.size()), c.Content);
        EXPECT_EQ(Restore(number, kCustomer), c.Content);
    }
}

TEST_F(AttachmentStore, RowsCompressedByAnotherProgramRead)
{
    // Made with Python: zlib.compress(text, 9), a stream of another level than ours.
    const QByteArray text = QByteArray::fromHex(
        "42656b72c3a66674656c7365202f20436f6e6669726d6174696f6e0a56c3a672656c73652031322c2032206ec3a6747465720a");
    // This stream starts with 0x78 0xda and not with 0x78 0x9c, so the reader may not insist on
    // the header that the store itself writes.
    const QByteArray python = QByteArray::fromHex("78da734acd2e3abc2cad2435a73855415fc1393f2f2db32837b124333f8f2becf0b"
                                                  "222b0b8a1918e829142dee1652525a9455c000a2c136e");
    const int number = Insert(QStringLiteral("Confirmation.txt"), python, fgEmail);
    // Restore looks through the customer's documents, so a row inserted by SQL needs this link to
    // be found.
    LinkCustomer(number, kCustomer);
    EXPECT_EQ(Restore(number, kCustomer), text);
}

TEST_F(AttachmentStore, AStoreLinksTheDocumentToWhomItNames)
{
    // The four combinations of guest and customer. The last one, guest 2 with customer 5, must
    // give one link of each kind, two in total.
    const struct Case {
        int Reference, Guest, Customer;
        int GuestLinks, CustomerLinks;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {kReference, 1, 0, 1, 0},
        {0, 0, kCustomer, 0, 1},
        {kReference, 2, kCustomer, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Reference << "/" << c.Guest << " customer " << c.Customer);
        const int number = Store(QStringLiteral("fax.pdf"), "fax", fgFax, c.Reference, c.Guest, c.Customer);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAttachmentXTab WHERE AttachmentNumber = %1"
                                        " AND ReferenceNumber = %2 AND GuestNumber = %3")
                             .arg(number)
                             .arg(c.Reference)
                             .arg(c.Guest)),
                  c.GuestLinks);
        // The count above asks for this reference and guest, this one for the document alone.
        // Equal results mean that no link went to somebody else.
        EXPECT_EQ(Rows(QStringLiteral("ReservationAttachmentXTab"), number), c.GuestLinks);
        EXPECT_EQ(Rows(QStringLiteral("CustomerAttachmentXTab"), number), c.CustomerLinks);
        EXPECT_EQ(TAttachmentMX::LinksToAttachment(number), c.GuestLinks + c.CustomerLinks);
        if (c.GuestLinks) {
            TAttachmentFX guest(nullptr, 1, c.Reference, c.Guest);
            guest.Open();
            EXPECT_TRUE(guest.Locate(QStringLiteral("AttachmentNumber"), {number}));
            // The next guest of the same reservation must not see the document. It is looked up by
            // number, so documents from earlier cases do not matter.
            TAttachmentFX otherGuest(nullptr, 1, c.Reference, c.Guest + 1);
            otherGuest.Open();
            EXPECT_FALSE(otherGuest.Locate(QStringLiteral("AttachmentNumber"), {number}));
        }
    }
    // Two guests and one customer.
    const int shared = Store(QStringLiteral("offer.pdf"), "offer", fgEmail, kReference, 1, kCustomer);
    // A store names at most one guest, so the second one is linked by SQL. Two guests and one
    // customer make three links.
    LinkGuest(shared, kReference, 2);
    EXPECT_EQ(TAttachmentMX::LinksToAttachment(shared), 3);
    // The fax, the mail and the other fax of guest 2 count as sent documents.
    EXPECT_EQ(TAttachmentMX::SavedAttachments(kReference, 2), 2);
}

TEST_F(AttachmentStore, TheStoredNameAndTheFileOnDisk)
{
    const QString path = File(QStringLiteral("letter.rtf"), "{\\rtf1 letter}");
    // A given full name wins over the file's own name and loses its colon and backslashes. Without
    // one, the file name is used. Printed and fax documents take the file off the disk once
    // stored; files and mails leave it there.
    const struct Case {
        QString Fullname;
        int FileGroup;
        QString Name;
        bool FileKept;
    } cases[] = {
        {QStringLiteral("C:\\Letters\\offer.rtf"), fgPrinted, QStringLiteral("CLettersoffer.rtf"), false},
        {QString(), fgFax, QStringLiteral("letter.rtf"), false},
        {QString(), fgFile, QStringLiteral("letter.rtf"), true},
        {QString(), fgEmail, QStringLiteral("letter.rtf"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FileGroup);
        // The round before may have removed the file, so it is written again for each case.
        File(QStringLiteral("letter.rtf"), "{\\rtf1 letter}");
        const int number = TAttachmentMX::SaveToDatabase(c.Fullname, path, atNone, dtLetter, 0, 0, kCustomer,
                                                         c.FileGroup, -1, false);
        EXPECT_EQ(QFileInfo::exists(path), c.FileKept);
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT Name, Readonly FROM Attachment WHERE AttachmentNumber = %1").arg(number));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), c.Name);
        // Documents of the group fgFile are the ones here that stay editable; the other groups are
        // stored read-only.
        EXPECT_EQ(q.value(1).toInt() != 0, c.FileGroup != fgFile);
    }
    // A link keeps the path and no content, and is never deleted.
    const QString linked = File(QStringLiteral("contract.pdf"), "contract");
    const int link = TAttachmentMX::SaveToDatabase(QString(), linked, atNone, dtNone, 0, 0, kCustomer, fgFileLink, -1,
                                                   false);
    EXPECT_TRUE(QFileInfo::exists(linked));
    // Even an empty document is stored as a stream with a two-byte header, so fewer than two bytes
    // means that there is no content.
    EXPECT_LT(Blob(link).size(), 2);
    TAttachmentFX rows(nullptr, kCustomer);
    rows.Open();
    ASSERT_TRUE(rows.Locate(QStringLiteral("AttachmentNumber"), {link}));
    EXPECT_EQ(rows.Properties().Name(), linked);
    // For a link nothing is unpacked: the path that comes back is the linked file itself, not a
    // copy in the work folder.
    EXPECT_EQ(rows.ExtractFile(rows.Properties().Name()), linked);
    // With no content to write, the save reports false and does not throw.
    EXPECT_FALSE(rows.SaveAttachmentToFile(files.filePath(QStringLiteral("nothing"))));

    // The list shows each document's kind by its text.
    TAttachmentFX list(nullptr, kCustomer);
    // The lookup field is added before the set is opened and is then read through the client.
    list.AddFileGroupLookupField();
    TBasicClient& shown = list.Client();
    shown.Open();
    QStringList kinds;
    for (shown.First(); !shown.Eof(); shown.Next())
        kinds << shown.FieldByName(QStringLiteral("FileGroupLookup")).toString();
    // One row for each of the four cases and one for the link, in the order they were stored.
    EXPECT_EQ(kinds, QStringList({"Printed", "Fax", "File", "Email", "File-link"}));
}

TEST_F(AttachmentStore, ABatchRowGetsItsContentLater)
{
    // The empty path stores a row with a name and links but no content, and the final true marks
    // it as waiting for batch printing.
    const int number = TAttachmentMX::SaveToDatabase(QStringLiteral("Confirmation 1200.rtf"), QString(), atGuest,
                                                     dtConfirmation, kReference, 1, 0, fgPrinted, 3, true);
    EXPECT_LT(Blob(number).size(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Batch FROM Attachment WHERE AttachmentNumber = %1").arg(number)), 1);
    // A missing file changes nothing.
    EXPECT_FALSE(
        TAttachmentMX::UpdateAttachment(files.filePath(QStringLiteral("missing.rtf")), number, fgPrinted, true));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Batch FROM Attachment WHERE AttachmentNumber = %1").arg(number)), 1);
    const QByteArray letter("{\\rtf1 Confirmation of reservation 1200}");
    // Now the content arrives. Passing false clears the Batch mark from 1 to 0, which takes the
    // row out of the queue.
    EXPECT_TRUE(TAttachmentMX::UpdateAttachment(File(QStringLiteral("c.rtf"), letter), number, fgPrinted, false));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Batch FROM Attachment WHERE AttachmentNumber = %1").arg(number)), 0);
    EXPECT_EQ(InflatedByQt(Blob(number), letter.size()), letter);
}

TEST_F(AttachmentStore, TheListsOfAReservationAndOfBatchPrinting)
{
    {
        TXStateGuard work(QStringLiteral("AttachmentStore.Reservations"));
        // Only this test needs the reservation tables, so SetUp does not create them. The inner
        // scope finishes the unit of work before the rows below are inserted.
        TDatabaseSchema::CreateTables(work.State(), {"Reservations", "ReservationMain"});
        work.Commit();
    }
    // Reservation 1200 of hotel 1 (guests 1 and 2), 1300 of hotel 2, 1400 of hotel 1 cancelled (status 3).
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType) VALUES (1200, 1, 0),"
            " (1300, 2, 0), (1400, 1, 0)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (1200, 1, 1), (1200, 2, 1),"
            " (1300, 1, 1), (1400, 1, 3)");
    // The four queued rows carry the Batch mark and no content. The printed one has content and no
    // mark, so no batch list may show it.
    const int queued = Insert(QStringLiteral("Confirmation 1200-1.rtf"), {}, fgPrinted, true);
    const int queuedGuest2 = Insert(QStringLiteral("Confirmation 1200-2.rtf"), {}, fgPrinted, true);
    const int otherHotel = Insert(QStringLiteral("Confirmation 1300.rtf"), {}, fgPrinted, true);
    const int cancelled = Insert(QStringLiteral("Confirmation 1400.rtf"), {}, fgPrinted, true);
    const int printed = Insert(QStringLiteral("Offer 1200-1.pdf"), TAttachmentContent::Compress(QByteArray("o")),
                               fgPrinted);
    LinkGuest(queued, kReference, 1);
    LinkGuest(queuedGuest2, kReference, 2);
    LinkGuest(otherHotel, 1300, 1);
    LinkGuest(cancelled, 1400, 1);
    LinkGuest(printed, kReference, 1);
    // Opens the set after the case has chosen its rows, and returns the numbers in the order the
    // set gives them. The comparison below depends on that order too.
    const auto numbers = [](TAttachmentFX& ARows) {
        QList<int> out;
        ARows.Open();
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            out << ARows.Properties().AttachmentNumber();
        return out;
    };
    // For SelectBatched, -1 takes every hotel, and the text lists the reservation states to leave
    // out. Hotel 1 drops the row of 1300, and "3, 4" also drops that of 1400, whose status is 3.
    // For guest 1 the ending ".pdf" keeps the printed offer and drops the queued .rtf.
    const struct Case {
        const char* Name;
        std::function<void(TAttachmentFX&)> Select;
        QList<int> Numbers;
    } cases[] = {
        {"batch, every hotel",
         [](TAttachmentFX& A) { A.SelectBatched(QString(), -1); },
         {queued, queuedGuest2, otherHotel, cancelled}},
        {"batch, hotel 1", [](TAttachmentFX& A) { A.SelectBatched(QString(), 1); }, {queued, queuedGuest2, cancelled}},
        {"batch, hotel 1 without cancelled",
         [](TAttachmentFX& A) { A.SelectBatched(QStringLiteral("3, 4"), 1); },
         {queued, queuedGuest2}},
        {"guest 1", [](TAttachmentFX& A) { A.SelectReservation(1, kReference, 1); }, {queued, printed}},
        {"guest 1, PDFs",
         [](TAttachmentFX& A) { A.SelectConfirmations(1, kReference, 1, QStringLiteral(".pdf")); },
         {printed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TAttachmentFX rows;
        c.Select(rows);
        EXPECT_EQ(numbers(rows), c.Numbers);
    }
    // A status list that is no list of numbers never reaches the statement.
    TAttachmentFX refused;
    // The error comes from the select call itself, before the set is opened.
    EXPECT_THROW(refused.SelectBatched(QStringLiteral("3) OR (1=1"), 1), Exception);

    // In course production a reservation's documents are those of all its guests.
    THotelSetupTX::SetSettingBool(hsInternalCourseProduction, true, 1);
    TAttachmentFX course(nullptr, 1, kReference, 1);
    // The set was made for guest 1 but now also holds the document of guest 2. Without the setting
    // the same guest gave only the queued and the printed one.
    EXPECT_EQ(numbers(course), QList<int>({queued, queuedGuest2, printed}));
}

TEST_F(AttachmentStore, ACustomersDocumentsAreLinkedToTheGuestOnce)
{
    const int letter = Store(QStringLiteral("letter.pdf"), "letter", fgFile, 0, 0, kCustomer);
    const int signature = Store(QStringLiteral("signature.jpg"), "jpg", fgSignatureFile, 0, 0, kCustomer);
    const int body = Store(QStringLiteral("body.rtf"), "rtf", fgMailBodyFile, 0, 0, kCustomer);
    const int other = Store(QStringLiteral("other.pdf"), "other", fgFile, 0, 0, kOtherCustomer);
    // The second round finds the link already there. It must still report success and must not add
    // another row.
    for (int round = 0; round < 2; ++round)
        EXPECT_TRUE(TAttachmentMX::LinkAttachmentsToReservation(kCustomer, kReference, 1));
    EXPECT_EQ(Rows(QStringLiteral("ReservationAttachmentXTab"), letter), 1);
    // Signatures and mail bodies belong to the customer alone and are passed over, as is the
    // document of the other customer.
    for (int kept : {signature, body, other})
        EXPECT_EQ(Rows(QStringLiteral("ReservationAttachmentXTab"), kept), 0);

    // Without the procedure nothing is written.
    TStoredProcRegistry::Unregister(QStringLiteral("LinkAttachmentsToReservation"));
    // Guest 2 had no links before, so a count of zero shows that this call wrote none.
    EXPECT_FALSE(TAttachmentMX::LinkAttachmentsToReservation(kCustomer, kReference, 2));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAttachmentXTab WHERE GuestNumber = 2")), 0);
}

TEST_F(AttachmentStore, DeletingConfirmationsTakesTheGuestsOwn)
{
    // Guest 1 gets four documents: a confirmation, a queued row, a printed one and a confirmation
    // that a customer also holds. The fifth belongs to guest 2.
    const int confirmation = Insert(QStringLiteral("Confirmation.rtf"), {}, fgConfirmation);
    const int queued = Insert(QStringLiteral("Queued.rtf"), {}, fgPrinted, true);
    const int printed = Insert(QStringLiteral("Printed.pdf"), TAttachmentContent::Compress(QByteArray("p")), fgPrinted);
    const int sharedConfirmation = Insert(QStringLiteral("Shared.rtf"), {}, fgConfirmation);
    const int otherGuest = Insert(QStringLiteral("Other.rtf"), {}, fgConfirmation);
    for (int number : {confirmation, queued, printed, sharedConfirmation})
        LinkGuest(number, kReference, 1);
    LinkCustomer(sharedConfirmation, kCustomer);
    LinkGuest(otherGuest, kReference, 2);

    // With true only the queued row goes, and the finished confirmation stays for the second call.
    EXPECT_TRUE(TAttachmentMX::DeleteConfirmation(kReference, 1, true));
    EXPECT_EQ(Rows(QStringLiteral("Attachment"), queued), 0);
    EXPECT_EQ(Rows(QStringLiteral("Attachment"), confirmation), 1);

    // With false the confirmation goes together with its link. The shared one loses just the
    // guest's link, because the customer's link still needs the row.
    EXPECT_TRUE(TAttachmentMX::DeleteConfirmation(kReference, 1, false));
    EXPECT_EQ(Rows(QStringLiteral("Attachment"), confirmation), 0);
    EXPECT_EQ(Rows(QStringLiteral("ReservationAttachmentXTab"), confirmation), 0);
    // The printed document, the other guest's and the customer's stay.
    EXPECT_EQ(Rows(QStringLiteral("Attachment"), printed), 1);
    EXPECT_EQ(Rows(QStringLiteral("Attachment"), otherGuest), 1);
    EXPECT_EQ(Rows(QStringLiteral("Attachment"), sharedConfirmation), 1);
    EXPECT_EQ(Rows(QStringLiteral("ReservationAttachmentXTab"), sharedConfirmation), 0);
    EXPECT_EQ(Rows(QStringLiteral("CustomerAttachmentXTab"), sharedConfirmation), 1);
    EXPECT_TRUE(prompter.Messages.isEmpty());
}

TEST_F(AttachmentStore, DeletesStayWholeWhenAStatementFails)
{
    const QString detach = QStringLiteral("Database error. Could not detach document\r\n\r\n");
    // All three take a state and a number, so that one loop can run them. A null state lets the
    // method open its own unit of work; otherwise it works within the caller's. DeleteConfirmation
    // goes by reservation and guest and ignores the number.
    const struct Case {
        const char* Name;
        std::function<bool(TDbState*, int)> Delete;
        QString Caption;
    } cases[] = {
        {"DeleteAttachment",
         [](TDbState* AState, int ANumber) { return TAttachmentMX::DeleteAttachment(AState, ANumber); }, detach},
        {"DeleteLink",
         [](TDbState* AState, int ANumber) {
             return TAttachmentMX::DeleteLink(AState, ANumber, kCustomer, ppMarketing);
         },
         detach},
        {"DeleteConfirmation",
         [](TDbState* AState, int) { return TAttachmentMX::DeleteConfirmation(kReference, 1, false, AState); },
         QStringLiteral("Could not delete confirmation\r\n\r\n")},
    };
    // The document gets each kind of reference: two guests, a customer and a certificate. A delete
    // that stopped halfway would leave a visible gap in at least one table.
    const int number = Store(QStringLiteral("offer.pdf"), "offer", fgEmail, kReference, 1, kCustomer);
    LinkGuest(number, kReference, 2);
    Certify(number);
    LinkGuest(Insert(QStringLiteral("Confirmation.rtf"), {}, fgConfirmation), kReference, 1);
    // Taken before the rename, since Snapshot reads ProductCertificate under its own name.
    const QString before = Snapshot();
    // The certificates' table goes, so the statement after the links' deletes fails
    // (for a confirmation: the check that nothing else names it).
    db.Exec(QStringLiteral("ALTER TABLE ProductCertificate RENAME TO ProductCertificateAway"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        prompter.Messages.clear();
        // Without a caller's unit the method undoes its own work, shows one error and returns
        // false.
        EXPECT_FALSE(c.Delete(nullptr, number));
        // An ASSERT, because the next line reads the first message and may not run on an empty
        // list.
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_TRUE(prompter.Messages[0].startsWith(c.Caption)) << prompter.Messages[0].toStdString();
        EXPECT_EQ(prompter.Types.value(0), mtError);
        // In the caller's unit the error passes on, for the caller to roll back.
        {
            TXStateGuard work(QStringLiteral("AttachmentStore.Caller"));
            // The guard leaves its scope without Commit, so the deletes made before the error are
            // undone. The snapshot below would show any that were not.
            EXPECT_THROW(c.Delete(work.State(), number), Exception);
        }
        // The table gets its name back just for the snapshot and is moved away again for the next
        // case.
        db.Exec(QStringLiteral("ALTER TABLE ProductCertificateAway RENAME TO ProductCertificate"));
        EXPECT_EQ(Snapshot(), before);
        db.Exec(QStringLiteral("ALTER TABLE ProductCertificate RENAME TO ProductCertificateAway"));
    }
    db.Exec(QStringLiteral("ALTER TABLE ProductCertificateAway RENAME TO ProductCertificate"));

    // Whole, the delete takes the links and frees the certificate.
    prompter.Messages.clear();
    // With ppReception the number given is a reservation, so the links of both guests go and the
    // customer's stays. With ppMarketing, as above, it is a customer.
    EXPECT_TRUE(TAttachmentMX::DeleteLink(nullptr, number, kReference, ppReception));
    EXPECT_EQ(Rows(QStringLiteral("ReservationAttachmentXTab"), number), 0);
    EXPECT_EQ(Rows(QStringLiteral("CustomerAttachmentXTab"), number), 1);
    EXPECT_TRUE(TAttachmentMX::DeleteAttachment(nullptr, number));
    EXPECT_EQ(Rows(QStringLiteral("Attachment"), number), 0);
    EXPECT_EQ(Rows(QStringLiteral("CustomerAttachmentXTab"), number), 0);
    // The certificate outlives its document: the row stays and its reference becomes NULL.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductCertificate WHERE FK_CertificateAttachmentID IS NULL")), 1);
    EXPECT_TRUE(prompter.Messages.isEmpty());
}

TEST_F(AttachmentStore, AReplacedDocumentIsTheCustomersOnly)
{
    // Only this document is held by nothing but the customer's link. The others differ from it in
    // one point each: another customer, no customer, another group, a guest's link or a
    // certificate.
    const int replaced = Store(QStringLiteral("old-signature.jpg"), "old", fgSignatureFile, 0, 0, kCustomer);
    const int othersSignature = Store(QStringLiteral("signature.jpg"), "other", fgSignatureFile, 0, 0, kOtherCustomer);
    const int unlinked = Store(QStringLiteral("kept.jpg"), "kept", fgSignatureFile, 0, 0, 0);
    const int letter = Store(QStringLiteral("letter.pdf"), "letter", fgFile, 0, 0, kCustomer);
    const int alsoGuests = Store(QStringLiteral("guest-signature.jpg"), "g", fgSignatureFile, kReference, 1, kCustomer);
    const int certified = Store(QStringLiteral("certified.jpg"), "c", fgSignatureFile, 0, 0, kCustomer);
    Certify(certified);

    TAttachmentMX::DeleteChosenAttachments(nullptr, kCustomer, fgSignatureFile);

    EXPECT_EQ(Rows(QStringLiteral("Attachment"), replaced), 0);
    // The customer loses the links to all the signatures, including the two whose documents stay.
    // Only the letter, left out of the count, may still be linked.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerAttachmentXTab WHERE CustomerNumber = %1 AND"
                                    " AttachmentNumber <> %2")
                         .arg(kCustomer)
                         .arg(letter)),
              0);
    // A document goes only when nothing else refers to it. The guest's link keeps one of these and
    // the certificate another.
    for (int kept : {othersSignature, unlinked, letter, alsoGuests, certified})
        EXPECT_EQ(Rows(QStringLiteral("Attachment"), kept), 1) << kept;
    EXPECT_EQ(Rows(QStringLiteral("CustomerAttachmentXTab"), othersSignature), 1);
}

TEST_F(AttachmentStore, WorkFilesStayInTheSessionsFolder)
{
    const QString folder = TAttachmentContent::WorkFolder();
    // The mask picks out read and write for others and read for the group. None of them may be
    // set, as the folder holds guests' documents.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
              QFileDevice::Permissions());
    // Stored names come from other programs, so the local name is made from them by rule. After a
    // Windows path the last part remains, slashes become hyphens, and colons, control characters
    // and the direction mark are dropped. A bracketed "(copy)" is cut off with what follows it,
    // and a name of dots alone becomes "attachment".
    const struct Case {
        QString Stored;
        QString Local;
    } cases[] = {
        {QStringLiteral("letter.pdf"), QStringLiteral("letter.pdf")},
        {QStringLiteral("../../outside.pdf"), QStringLiteral("..-..-outside.pdf")},
        {QStringLiteral("C:\\Users\\frontdesk\\offer.pdf"), QStringLiteral("offer.pdf")},
        {QStringLiteral("Invoice 05/01/2024 (copy).pdf"), QStringLiteral("Invoice 05-01-2024")},
        {QStringLiteral("bad\nname\t.pdf"), QStringLiteral("badname.pdf")},
        {QStringLiteral("..\\..\\Windows\\win.ini"), QStringLiteral("win.ini")},
        {QStringLiteral("report:2024.pdf"), QStringLiteral("report2024.pdf")},
        {QStringLiteral("\x1b[2Jinvoice\u202Efdp.exe"), QStringLiteral("[2Jinvoicefdp.exe")},
        {QStringLiteral(".."), QStringLiteral("attachment")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored.toStdString());
        const int number = Insert(c.Stored, TAttachmentContent::Compress(QByteArray("document")), fgEmail);
        LinkCustomer(number, kCustomer);
        TAttachmentFX rows(nullptr, kCustomer);
        rows.Open();
        ASSERT_TRUE(rows.Locate(QStringLiteral("AttachmentNumber"), {number}));
        const QString local = rows.ExtractFile(rows.Properties().Name());
        // The folder ends with its separator, so the plain sum of the two is the full path.
        EXPECT_EQ(local, folder + c.Local);
        EXPECT_EQ(Read(local), QByteArray("document"));
    }
    // Two levels above the work folder is where the second case would have landed had its name
    // been used as stored.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder + QStringLiteral("../../outside.pdf")).absoluteFilePath()));
}

TEST_F(AttachmentStore, DamagedContentIsRefusedByName)
{
    const QByteArray good = TAttachmentContent::Compress(QByteArray(4000, 'a'));
    // The first case has a correct header with no stream behind it, the second stops halfway, and
    // the third is whole but followed by four extra bytes. The last one shows that a good
    // beginning is not enough.
    const struct Case {
        const char* Name;
        QByteArray Blob;
    } cases[] = {
        {"garbage.pdf", QByteArray("\x78\x9c not a stream at all")},
        {"cut.pdf", good.left(good.size() / 2)},
        {"trailing.pdf", good + QByteArray("tail")},
    };
    // One target exists already and the other does not, as a failed save must neither harm the
    // first nor leave the second behind.
    const QString target = File(QStringLiteral("existing.pdf"), "earlier file");
    const QString fresh = files.filePath(QStringLiteral("fresh.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int number = Insert(QLatin1String(c.Name), c.Blob, fgEmail);
        LinkCustomer(number, kCustomer);
        TAttachmentFX rows(nullptr, kCustomer);
        rows.Open();
        ASSERT_TRUE(rows.Locate(QStringLiteral("AttachmentNumber"), {number}));
        for (const QString& path : {target, fresh}) {
            try {
                rows.SaveAttachmentToFile(path);
                // Returning normally counts as a failure here, whether the result is true or
                // false.
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                // The message has to carry the name and the number, so that the user can tell
                // which document is damaged.
                EXPECT_TRUE(e.Message().contains(QLatin1String(c.Name))) << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(QString::number(number))) << e.Message().toStdString();
            }
        }
        EXPECT_EQ(Read(target), QByteArray("earlier file"));
        EXPECT_FALSE(QFileInfo::exists(fresh));
    }
}

TEST_F(AttachmentStore, OldDocumentsGoAfterTheRetention)
{
    // The business date is 2024-01-05.
    const auto stamp = [](int AYear, int AMonth) { return QDateTime(QDate(AYear, AMonth, 1), QTime(9, 0)); };
    // Twelve months back is January 2023, so the rows of 2021 and 2022 go and that of June 2023
    // stays. The ancient row counts 4: two links, the certificate and the row itself; the old one
    // adds 1, which makes 5. A limit of one delete takes the oldest. With 36 months the line is
    // January 2021, before all three, and 0 turns the deletion off.
    const struct Case {
        int Months, Most;
        int Deleted, RowsAffected;
        QStringList Kept;
    } cases[] = {
        {12, 100, 2, 5, {"recent"}},
        {12, 1, 1, 4, {"old", "recent"}},
        {36, 100, 0, 0, {"ancient", "old", "recent"}},
        {0, 100, 0, 0, {"ancient", "old", "recent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Months << " months, at most " << c.Most);
        // Each case starts from empty tables. The tables that refer to documents are emptied
        // before the documents themselves.
        for (const char* table :
             {"CustomerAttachmentXTab", "ReservationAttachmentXTab", "ProductCertificate", "Attachment"})
            db.Exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        const int ancient = Insert(QStringLiteral("ancient"), {}, fgConfirmation, false, stamp(2021, 3));
        LinkCustomer(ancient, kCustomer);
        LinkGuest(ancient, kReference, 1);
        Certify(ancient);
        const int old = Insert(QStringLiteral("old"), {}, fgConfirmation, false, stamp(2022, 6));
        Insert(QStringLiteral("recent"), {}, fgConfirmation, false, stamp(2023, 6));
        Q_UNUSED(old)
        THotelSetupTX::SetSettingInt(hsKeepAttachmentsMonths, c.Months, 0);
        THotelSetupTX::SetSettingInt(hsMaximumDeletes, c.Most, 0);
        TDeleteInfo info;
        {
            TXStateGuard work(QStringLiteral("AttachmentStore.Old"));
            // Works in the caller's unit, so the deletes last only because of the Commit that
            // follows.
            info = TAttachmentMX::DeleteOldAttachments(work.State());
            work.Commit();
        }
        EXPECT_EQ(info.Deleted, c.Deleted);
        EXPECT_EQ(info.TotalRowsAffected, c.RowsAffected);
        QStringList kept;
        // Sorted by name, which for these three names is also the order of age.
        for (QSqlQuery q = db.Exec("SELECT Name FROM Attachment ORDER BY Name"); q.next();)
            kept << q.value(0).toString();
        EXPECT_EQ(kept, c.Kept);
        // The certificate is counted but never deleted: where its document goes, only the
        // reference is cleared.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductCertificate")), 1);
    }
}

TEST_F(AttachmentStore, TheMailBodyIsTheCustomersText)
{
    // A customer without a mail body gives an empty text and no error.
    EXPECT_EQ(TAttachmentMX::GetBodyText(kCustomer), QString());
    Store(QStringLiteral("letter.txt"), "not the body", fgFile, 0, 0, kCustomer);
    const QString body = QStringLiteral("Kære gæst, tak for dit besøg.");
    // The three bytes in front are the UTF-8 byte order mark. The text comes back without it, or
    // the comparison below would fail.
    Store(QStringLiteral("body.txt"), "\xEF\xBB\xBF" + body.toUtf8(), fgMailBodyFile, 0, 0, kCustomer);
    Store(QStringLiteral("other.txt"), "someone else's", fgMailBodyFile, 0, 0, kOtherCustomer);
    EXPECT_EQ(TAttachmentMX::GetBodyText(kCustomer), body);
}

} // namespace

} // namespace vendrix
