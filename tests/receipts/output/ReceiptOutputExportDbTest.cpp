// The bill export file: written only for the copy of a bill paid on voucher with
// the export format 1, named by hotel, receipt key and bill number, so the file
// of another receipt with the same bill number is never replaced. A company's
// reservation head ends with the guests it booked, from a reservation reader
// lent for the test.

#include "ReceiptOutputFixture.h"
#include "receipts/ReceiptReadersFX.h"

#include <QDir>
#include <algorithm>
#include <utility>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Two guests booked on reservation 9's room lines.
class TBookedReaders : public TCatalogueReceiptReaders {
public:
    // Exercises ExportToFile with bills built straight in the manager's datasets. Fill sets the
    // receipt key, the export folder and the rows; the tests then export into a temporary folder
    // and look at the outcome in one of two ways. Files renders the whole folder as one text for
    // exact comparison, while Records parses a file back into values to show that awkward texts
    // survive. The folder is shared by all exports within a test, so the file name, made of hotel
    // customer, receipt key and bill number, decides what is replaced.
    TReceiptReservation Select4Receipt(int, int) override { return {}; }
    std::vector<TReceiptBookedGuest> BookedGuestList(int AReferenceNumber) override
    {
        // Remembers which reservations were asked for, so a test can also prove that the reader
        // was left alone.
        Asked << AReferenceNumber;
        // The second guest has no first name; the file must then show "Eke" with no leading space.
        return {{QStringLiteral("Cleo"), QStringLiteral("Dahl"), 101, 2}, {QString(), QStringLiteral("Eke"), 102, 3}};
    }
    QList<int> Asked;
};

class ReceiptOutputExport : public TReceiptOutputTest {
protected:
    // A bill of receipt AKey in its datasets (no folio): a beer at 10 with 25 % VAT.
    void Fill(TReceiptMX& AManager, int AKey, bool ACopy, bool AVoucher, int AAddressType, bool AWares)
    {
        // The key goes into the file name: customer 1000, key 77 and bill 512 give
        // 1000_77_512.kmd.
        AManager.Receipt().Properties().SetPkInvoice(AKey);
        AManager.ExportFolder = folder.path();
        TBasicClient& bill = AManager.BillCD();
        bill.Append();
        // Both a title and a personal name are filled in, so the address type alone decides the
        // head: type 1 gives Ann Berg, Strandvej 1, Box 7, and type 2 gives Nord A/S, Ann Berg,
        // Box 7, without the street.
        const std::pair<const char*, QVariant> values[] = {
            {"HotelCustomerNumber", 1000},
            {"Bill", 512},
            {"Copy", ACopy},
            {"Voucher", AVoucher},
            {"AddressType", AAddressType},
            {"Title", "Nord A/S"},
            {"FirstName", "Ann"},
            {"LastName", "Berg"},
            {"Address", "Strandvej 1"},
            {"Address1", "Box 7"},
            {"Attention", "Accounts"},
            {"ZipCode", "2100"},
            {"City", "Copenhagen"},
            {"CustomerNumber", 4711},
            {"ArrivalDate", QDate(2026, 5, 15)},
            {"DepartureDate", QDate(2026, 5, 17)},
            {"UserIDCode", "AB"},
            {"Reference", "R-9"},
            {"RoomNumber", "101"},
            {"WaresResultPrice", QVariant::fromValue(TCurrency::FromInt(10))},
        };
        for (const auto& [field, value] : values)
            bill.SetFieldByName(QLatin1String(field), value);
        bill.Post();
        // Without a ware row the file has no [POSTERINGER] section at all, not an empty one.
        if (AWares) {
            AManager.WareCD().Append();
            AManager.WareCD().SetFieldByName(QStringLiteral("Date"), QDate(2026, 5, 16));
            AManager.WareCD().SetFieldByName(QStringLiteral("Note"), QStringLiteral("bar"));
            AManager.WareCD().SetFieldByName(QStringLiteral("Pcs"), 1);
            AManager.WareCD().SetFieldByName(QStringLiteral("Text"), QStringLiteral("Beer"));
            AManager.WareCD().SetFieldByName(QStringLiteral("Price"), QVariant::fromValue(TCurrency::FromInt(10)));
            AManager.WareCD().SetFieldByName(QStringLiteral("Total"), QVariant::fromValue(TCurrency::FromInt(10)));
            AManager.WareCD().Post();
        }
        // The figures agree with the bill's total: 8 without VAT plus 25 % of it, 2, makes 10.
        // They end up as "10","2" under [TOTAL] and "25","8","2" under [MOMS].
        AManager.VatCD().Append();
        AManager.VatCD().SetFieldByName(QStringLiteral("VatValue"), QVariant::fromValue(TCurrency::FromInt(25)));
        AManager.VatCD().SetFieldByName(QStringLiteral("PriceExclVat"), QVariant::fromValue(TCurrency::FromInt(8)));
        AManager.VatCD().SetFieldByName(QStringLiteral("VatResult"), QVariant::fromValue(TCurrency::FromInt(2)));
        AManager.VatCD().Post();
    }

    // The files of the folder, each as its name and its lines (today's date and
    // the time shown as "today" and "now").
    QString Files()
    {
        QStringList out;
        // Sorted by name, so that the expected text can list receipt 77 before 78 whatever order
        // the file system returns.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            // EXPECT rather than ASSERT, which returns without a value and so can't be used in a
            // function that returns a QString.
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            QString text = QString::fromLatin1(file.readAll());
            // The quotes belong to the pattern, so only a complete value is replaced, not digits
            // inside a longer one.
            text.replace(QDate::currentDate().toString(QStringLiteral("\"yyyyMMdd\"")), QStringLiteral("\"today\""));
            text.replace(QRegularExpression(QStringLiteral("\"\\d\\d:\\d\\d:\\d\\d\"")), QStringLiteral("\"now\""));
            out << name + QStringLiteral(":\n") + text;
        }
        // An empty folder yields an empty string, which is how a test sees that nothing was
        // written.
        return out.join(QLatin1Char('\n'));
    }

    // Made anew for each test and deleted with the fixture, files included.
    QTemporaryDir folder;
};

using OutsideInputExport = ReceiptOutputExport;

// The records of a comma-separated text read as RFC 4180 reads them: values in
// quotes, a doubled quote one quote, line breaks inside quotes part of the value.
QList<QStringList> Records(const QString& AText)
{
    // Begins with one empty record, because values are appended to the last one.
    QList<QStringList> records{{}};
    QString value;
    bool quoted = false;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (quoted) {
            // Looks one character ahead, within bounds: a doubled quote adds one quote and skips
            // the second, while a single one ends the quoted part. "a""b" in the file is read as
            // a"b.
            if (c == u'"' && i + 1 < AText.size() && AText[i + 1] == u'"')
                value += AText[++i];
            else if (c == u'"')
                quoted = false;
            else
                value += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // exchange hands over the finished value and empties it for the next one in the same
            // step.
            records.last() << std::exchange(value, QString());
        } else if (c == u'\n') {
            // The line break closes both the value and the record. A text ending in a line break
            // therefore leaves one empty record at the end.
            records.last() << std::exchange(value, QString());
            records << QStringList();
        } else if (c != u'\r') {
            value += c;
        }
    }
    return records;
}

} // namespace

TEST_F(OutsideInputExport, QuotesAndLineBreaksInABillsTextsComeBackWholeFromTheFile)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBillExportFormat, 1, 0));
    // Each text tries to break out of its value in another way: by quotes, by lines that look like
    // a [TOTAL] section, by a quote and comma sequence that resembles a separator, and by a bare
    // line feed.
    const QString texts[] = {
        QStringLiteral("12\" pizza \"large\""),
        QStringLiteral("Beer\r\n[TOTAL]\r\n\"0\",\"0\""),
        QStringLiteral("\"\",\""),
        QStringLiteral("line\nbreak"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        TReceiptMX manager;
        Fill(manager, 77, true, true, 1, true);
        // Fill has already posted the ware row, so the cursor is put on it and the row reopened
        // before its texts can change.
        manager.WareCD().First();
        manager.WareCD().Edit();
        manager.WareCD().SetFieldByName(QStringLiteral("Text"), text);
        manager.WareCD().SetFieldByName(QStringLiteral("Note"), text);
        manager.WareCD().Post();
        TBasicClient& bill = manager.BillCD();
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("City"), text);
        bill.Post();
        manager.ExportToFile();
        // The name is the same for each text, so every pass reads the file its own export has just
        // replaced.
        QFile file(folder.filePath(QStringLiteral("1000_77_512.kmd")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QStringList> records = Records(QString::fromLatin1(file.readAll()));
        // Matches a record holding nothing but the section name; the same characters inside a
        // longer value don't count.
        const auto section = std::find(records.begin(), records.end(), QStringList{QStringLiteral("[POSTERINGER]")});
        ASSERT_NE(section, records.end());
        ASSERT_NE(section + 1, records.end());
        // The ware line's order is date, note, pieces, text, price and total. Note and text hold
        // the same awkward value, so both a middle and an early column are tested.
        EXPECT_EQ(*(section + 1), (QStringList{QStringLiteral("20260516"), text, QStringLiteral("1"), text,
                                               QStringLiteral("10.00"), QStringLiteral("10.00")}));
        // Record 0 is [ADRESSE], 1 to 3 are name and address lines, 4 the attention and 5 the zip
        // code. A line break that split an earlier value would shift this index.
        EXPECT_EQ(records[6], QStringList{text}) << "the city, in its own record";
        EXPECT_EQ(std::count(records.begin(), records.end(), QStringList{QStringLiteral("[TOTAL]")}), 1)
            << "no text starts a section";
    }
}

TEST_F(ReceiptOutputExport, OnlyAVoucherBillsCopyIsWrittenWhenTheFormatAsksForIt)
{
    struct Case {
        const char* Name;
        int Format;
        bool Copy;
        bool Voucher;
    };
    // Each case breaks exactly one of the three conditions, format 1, copy and voucher, and keeps
    // the other two, so each is shown to be necessary by itself.
    const Case cases[] = {
        {"the first print", 1, false, true},
        {"not paid on voucher", 1, true, false},
        {"no export format", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBillExportFormat, c.Format, 0));
        TReceiptMX manager;
        Fill(manager, 77, c.Copy, c.Voucher, 1, true);
        manager.ExportToFile();
        EXPECT_EQ(Files(), QString());
    }
}

TEST_F(ReceiptOutputExport, TheFileHoldsTheSectionsAndNeverReplacesAnotherReceiptsFile)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBillExportFormat, 1, 0));
    {
        TReceiptMX manager;
        Fill(manager, 77, true, true, 1, true);
        manager.ExportToFile();
    }
    {
        // Another receipt of the same bill number: a company without ware lines.
        TReceiptMX manager;
        // Only the key differs in the file name, 78 against 77; bill number 512 and the customer
        // are the same.
        Fill(manager, 78, true, true, 2, false);
        manager.ExportToFile();
        manager.ExportToFile(); // written again: its own file is replaced
    }
    // Comparing the whole folder proves three things at once: both files exist, the first is
    // untouched, and the second export of 78 neither appended to its file nor made another.
    EXPECT_EQ(Files(),
              QStringLiteral("1000_77_512.kmd:\n[ADRESSE]\r\n"
                             "\"Ann Berg\"\r\n\"Strandvej 1\"\r\n\"Box 7\"\r\n"
                             "\"Accounts\"\r\n\"2100\"\r\n\"Copenhagen\"\r\n\"512\"\r\n\"4711\"\r\n\"0\"\r\n"
                             "\"20260515\"\r\n\"20260517\"\r\n\"today\"\r\n\"now\"\r\n\"AB\"\r\n\"R-9\"\r\n\"101\"\r\n"
                             "[POSTERINGER]\r\n\"20260516\",\"bar\",\"1\",\"Beer\",\"10.00\",\"10.00\"\r\n"
                             "[TOTAL]\r\n\"10\",\"2\"\r\n[MOMS]\r\n\"25\",\"8\",\"2\"\r\n"
                             "\n1000_78_512.kmd:\n[ADRESSE]\r\n"
                             "\"Nord A/S\"\r\n\"Ann Berg\"\r\n\"Box 7\"\r\n"
                             "\"Accounts\"\r\n\"2100\"\r\n\"Copenhagen\"\r\n\"512\"\r\n\"4711\"\r\n\"0\"\r\n"
                             "\"20260515\"\r\n\"20260517\"\r\n\"today\"\r\n\"now\"\r\n\"AB\"\r\n\"R-9\"\r\n\"101\"\r\n"
                             "[TOTAL]\r\n\"10\",\"2\"\r\n[MOMS]\r\n\"25\",\"8\",\"2\"\r\n"));
}

TEST_F(ReceiptOutputExport, ACompanysReservationHeadEndsWithTheGuestsItBooked)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBillExportFormat, 1, 0));
    auto readers = std::make_shared<TBookedReaders>();
    // Keeps the fake reader in place as long as this object lives. The test holds its own pointer
    // to it as well, in order to read Asked.
    TServiceInstall<TReceiptReaders, IReceiptReaders> lent(readers);
    // The VAT section closes the file unless guests follow, so whatever comes after this text is
    // the guest list.
    const QString tail = QStringLiteral("[MOMS]\r\n\"25\",\"8\",\"2\"\r\n");
    struct Case {
        const char* Name;
        int Guest;
        int AddressType;
        const char* Listed; // what follows the VAT lines
    };
    // Guest number 0 marks the reservation's head. The list needs both the head and address type
    // 2; the other two cases each lack one of them.
    const Case cases[] = {
        {"a company's head", 0, 2, "\"Cleo Dahl\",\"101\",\"2\"\r\n\"Eke\",\"102\",\"3\"\r\n"},
        {"a private head", 0, 1, ""},
        {"a company's guest", 1, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One reader serves all cases, so the numbers asked for in the previous case must go
        // first.
        readers->Asked.clear();
        TReceiptMX manager;
        Fill(manager, 77, true, true, c.AddressType, false);
        TBasicClient& bill = manager.BillCD();
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("ReferenceNumber"), 9);
        bill.SetFieldByName(QStringLiteral("GuestNumber"), c.Guest);
        bill.Post();
        manager.ExportToFile();
        const QString text = Files();
        // Has to hold before the next check, since indexOf would otherwise give -1 and the
        // remainder would start at a wrong place.
        ASSERT_TRUE(text.contains(tail)) << text.toStdString();
        EXPECT_EQ(text.mid(text.indexOf(tail) + tail.size()), QLatin1String(c.Listed));
        // For a private head or a single guest the reader must not be asked at all, rather than
        // its answer being ignored.
        EXPECT_EQ(readers->Asked, *c.Listed ? QList<int>{9} : QList<int>{});
        // Files reads everything in the folder, so a file left here could pass for the output of a
        // next case that wrote nothing.
        QFile::remove(folder.filePath(QStringLiteral("1000_77_512.kmd")));
    }
}

} // namespace vendrix
