// The card settlement import on the sample files of tests/golden/reports/teller:
// the transaction records stored converted with their card numbers masked, a file
// imported whole or not at all, the decimal separator the map declares, and a file
// counted as imported by its content or its batches, not by its path.

#include "TellerFixture.h"
#include "reports/RegisterReports.h"
#include "reports/TellerFileImport.h"
#include "schema/DatabaseSchema.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Runs TTellerFileImport against the test database and reads the Teller table back to see what
// stayed. Each test sets CSVFileName to a sample or to a file it writes, calls DoImport and then
// counts or reads the rows. The column map comes from the UISetting table, so emptying that table
// takes the map away and WriteMap puts another in its place. DoImport(false) refuses a repeat with
// an exception, while DoImport(true) stores the file regardless.
class TellerImportDb : public TTellerTest {};

struct TStoredRow {
    QString CardNumber;
    QString Amount;
    QString ReceivingDate;
    int BatchNumber;
    QString Moment;
    QString Terminal;
    QString MessageTypeText;
};

} // namespace

TEST_F(TellerImportDb, StoresTheTransactionRecordsConvertedAndTheCardNumbersMasked)
{
    TTellerFileImport import;
    import.CSVFileName = Sample("settlement.csv");
    ASSERT_TRUE(import.DoImport(false));
    // Records are counted, not file lines: the fourth one has a line break inside its quoted
    // message text.
    EXPECT_EQ(import.Imported(), 4);
    const TStoredRow expected[] = {
        {"457123******0123", "125.50", "20260517", 501, "2026-05-17 10:15:00", "11110001", "Purchase, chip"},
        {"541300******2222", "80.00", "20260517", 501, "2026-05-17 11:30:45", "11110002", "Purchase"},
        {"457199******7777", "42.25", "20260517", 501, "2026-05-17 12:00:00", "11110001", "Purchase"},
        {"457100******3333", "15.00", "20260518", 502, "2026-05-18 09:00:00", "11110003", "Purchase\r\ncontactless"},
    };
    // Ordering by Id lets the rows be compared with the expected list by position. The column
    // order fixes the indices 0 to 11 used below.
    QSqlQuery q = db.Exec(
        "SELECT CardNumber, Amount, ReceivingDate, BatchNumber, DateTimeTransaction, TerminalNumber,"
        " MessageTypeText, MerchantName, Currency, FileName, FileHash, Fieldx1 FROM Teller ORDER BY Id");
    for (const TStoredRow& row : expected) {
        ASSERT_TRUE(q.next());
        SCOPED_TRACE(row.CardNumber.toStdString());
        EXPECT_EQ(q.value(0).toString(), row.CardNumber);
        EXPECT_EQ(QString::number(q.value(1).toDouble(), 'f', 2), row.Amount);
        EXPECT_EQ(q.value(2).toString(), row.ReceivingDate);
        EXPECT_EQ(q.value(3).toInt(), row.BatchNumber);
        EXPECT_EQ(q.value(4).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), row.Moment);
        EXPECT_EQ(q.value(5).toString(), row.Terminal);
        EXPECT_EQ(q.value(6).toString(), row.MessageTypeText);
        // These quotation marks belong to the name itself, so they must survive the removal of the
        // field quoting.
        EXPECT_EQ(q.value(7).toString(), QStringLiteral("Fjord \"Bar\""));
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("DKK"));
        EXPECT_EQ(q.value(9).toString(), Sample("settlement.csv"));
        EXPECT_EQ(q.value(10).toString().size(), 64);
        // Asked with isNull because toString would give the same empty text for NULL and for an
        // empty string.
        EXPECT_TRUE(q.value(11).isNull());
    }
    EXPECT_FALSE(q.next());
}

TEST_F(TellerImportDb, AFileIsImportedWholeOrNotAtAll)
{
    const struct {
        const char* File;
        bool WithMap;
        const char* Failure; // the start of the message, or "" for success
        // The rows in Teller after the case. It is 0 throughout, so no clearing is needed between
        // the cases.
        int Imported;
    } cases[] = {
        // A bad amount on line 7 (after a record spanning lines 5 and 6): no row stays.
        {"bad_amount.csv", true, "TTellerFileImport.DoImport: Line 7, column 8 (Amount): \"12,3x\" is not an amount",
         0},
        // Only records of other types than 110: success, nothing stored.
        {"no_transactions.csv", true, "", 0},
        {"empty.csv", true, "Nothing to import", 0},
        {"settlement.csv", false, "Teller import ini file not found", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        // The map is not put back afterwards, so a case that needs it must stand before this one
        // in the table.
        if (!c.WithMap)
            db.Exec("DELETE FROM UISetting");
        TTellerFileImport import;
        import.CSVFileName = Sample(QString::fromLatin1(c.File));
        QString failure;
        try {
            EXPECT_TRUE(import.DoImport(false));
        } catch (const TNothingToImportException& e) {
            // The three handlers keep just the message: a case is judged by its text, not by the
            // type that carried it.
            failure = e.Message();
        } catch (const TUINotFoundException& e) {
            failure = e.Message();
        } catch (const EOrvantaException& e) {
            failure = e.Message();
        }
        // Success needs a branch of its own, because every message starts with the empty text.
        if (QByteArray(c.Failure).isEmpty())
            EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        else
            EXPECT_TRUE(failure.startsWith(QLatin1String(c.Failure))) << failure.toStdString();
        EXPECT_EQ(Rows(), c.Imported);
    }
}

TEST_F(TellerImportDb, AmountsAreReadWithTheMapsDecimalSeparator)
{
    const struct {
        const char* Separator; // the map's line, none when empty
        // The raw field as it goes into the file. An amount with a comma is quoted, since the
        // comma also separates the fields.
        const char* Amount;
        const char* Stored; // "" when refused
    } cases[] = {
        {"", "125.50", "125.5000"},           {"", "\"125,50\"", ""},  {"DecimalSeparator=,", "\"125,50\"", "125.5000"},
        {"DecimalSeparator=,", "125.50", ""}, {"", "-3.1", "-3.1000"}, {"", "1 000.00", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Separator) + " " + c.Amount);
        db.Exec("DELETE FROM UISetting");
        // Every case writes batch 7, and a batch already stored would make the import refuse the
        // file as a repeat.
        db.Exec("DELETE FROM Teller");
        QFile map(folder.filePath(QStringLiteral("map%1.ini").arg(n)));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        // The map counts columns from 1, so Amount=4 is the fourth field of the line written
        // below, the one the failure names as column 4.
        map.write("RecordType=1\nReceivingDate=2\nBatchNumber=3\nAmount=4\nDateTimeTransaction=5\nTerminalNumber=6\n"
                  "CardNumber=7\nCurrency=8\nDebitCredit=9\nTransactionNumber=10\n");
        // Without a separator this adds just a blank line, and the import falls back to the
        // decimal point.
        map.write(QByteArray(c.Separator) + "\n");
        map.close();
        WriteMap(map.fileName());
        QFile file(folder.filePath(QStringLiteral("amount%1.csv").arg(n++)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("110,17.05.2026,7," + QByteArray(c.Amount) + ",260517101500,1,4571234567890123,DKK,D,T1\n");
        file.close();
        TTellerFileImport import;
        import.CSVFileName = file.fileName();
        bool imported = false;
        try {
            imported = import.DoImport(false);
        } catch (const EOrvantaException& e) {
            // A refusal must be about the amount; any other fault in the written line or map would
            // show up here.
            EXPECT_TRUE(e.Message().contains(QLatin1String("column 4 (Amount)"))) << e.Message().toStdString();
        }
        EXPECT_EQ(imported, QByteArray(c.Stored).size() > 0);
        EXPECT_EQ(Rows(), imported ? 1 : 0);
        if (imported) {
            // Both sides are compared as whole ten-thousandths: 125.5 becomes 1255000 and -3.1
            // becomes -31000.
            EXPECT_EQ(QString::number(Scalar("SELECT CAST(Amount * 10000 AS INTEGER) FROM Teller")),
                      QString::number(qRound64(QByteArray(c.Stored).toDouble() * 10000)));
        }
    }
}

TEST_F(TellerImportDb, AFileCountsAsImportedByItsContentOrItsBatchesNotByItsPath)
{
    {
        TTellerFileImport first;
        first.CSVFileName = CopyOf("settlement.csv", "first.csv");
        ASSERT_TRUE(first.DoImport(false));
    }
    const struct {
        const char* Copy;
        // Added to the end of the copy. A record of type 999 changes the content but is no
        // transaction, so the batches stay 501 and 502.
        QByteArray Appended;
        // The first copy repeats the batches as well, so its reason also shows that equal content
        // is reported ahead of them.
        const char* Reason;
    } cases[] = {
        // The same content under another path.
        {"again.csv", {}, "A file with the same content has already been imported."},
        // Another content with batches stored already.
        {"changed.csv", "999,20260519\r\n", "Batch 501, 502 of the selected file has already been imported."},
    };
    // The four rows of the first import; each forced import below adds four more.
    int rows = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Copy);
        TTellerFileImport import;
        import.CSVFileName = CopyOf("settlement.csv", QLatin1String(c.Copy), c.Appended);
        try {
            import.DoImport(false);
            ADD_FAILURE() << "imported again";
        } catch (const TAlreadyImportedException& e) {
            // Reason tells which check refused the file, while Message is the same for both.
            EXPECT_EQ(e.Reason(), QLatin1String(c.Reason));
            EXPECT_EQ(e.Message(), QStringLiteral("Selected Teller file already imported"));
        }
        EXPECT_EQ(Rows(), rows);
        // Asked again on the same importer, which read the file once.
        ASSERT_TRUE(import.DoImport(true));
        rows += 4;
        EXPECT_EQ(Rows(), rows);
    }
    // A changed file under the first path is no repeat when neither content nor
    // batches were stored: the path alone decides nothing.
    db.Exec("DELETE FROM Teller");
    QFile file(folder.filePath(QStringLiteral("first.csv")));
    // Append keeps the settlement records in the file; opened with WriteOnly alone it would be
    // emptied first.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("999,20260519\r\n");
    file.close();
    TTellerFileImport same;
    same.CSVFileName = file.fileName();
    EXPECT_TRUE(same.DoImport(false));
    EXPECT_EQ(Rows(), 4);
}

TEST_F(TellerImportDb, ADatabaseMadeBeforeTheContentHashGetsItsColumn)
{
    RegisterReports();
    db.Exec("ALTER TABLE Teller DROP COLUMN FileHash");
    // Update takes a script listed in ScriptsOnce as done. Dropping the column alone would not
    // bring the script back.
    db.Exec("DELETE FROM ScriptsOnce WHERE FileName = 'MIGRATION0055_TELLER_FILE_HASH'");
    // The returned list names the scripts that ran: this one and no other.
    EXPECT_EQ(TDatabaseSchema::Update([](const QString&) {}),
              QStringList{QStringLiteral("MIGRATION0055_TELLER_FILE_HASH")});
    TTellerFileImport import;
    import.CSVFileName = Sample("settlement.csv");
    ASSERT_TRUE(import.DoImport(false));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Teller WHERE FileHash IS NOT NULL"), 4);
}

} // namespace vendrix
