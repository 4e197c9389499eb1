// The SAF-T cash register file of the day made in CashDayFixture.h: valid by the
// published schema, equal to the golden file whatever the locale, and one file per
// hotel with that hotel's registers only.

#include "SafTFileFixture.h"
#include "cashbox/fiscal/EFiscalAudit_NO.h"
#include "cashbox/fiscal/EFiscalAuditFX.h"
#include "core/Dialog.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace vendrix {

namespace {

using OutsideInputSaft = SafTFile;

} // namespace

TEST_F(OutsideInputSaft, WithoutAFolderOrWithATextXmlCannotCarryNoFileIsSavedAndTheUserIsTold)
{
    TRecordingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    struct Case {
        const char* Name;
        QString Folder;
        QString HotelName;
        const char* Told; // a part of what the user is told
    };
    const Case cases[] = {
        {"no folder set", QString(), QStringLiteral("Fjordhotel"), "hsExportFileLocation"},
        {"a lone surrogate", QStringLiteral("/srv/saft"),
         QStringLiteral("Fjord") + QChar(0xD800) + QStringLiteral("hotel"), "cannot carry"},
        {"a control character", QStringLiteral("/srv/saft"), QStringLiteral("Fjord\x01hotel"), "cannot carry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsExportFileLocation, c.Folder, 0));
        writer.SignedInHotelName = c.HotelName;
        int saved = 0;
        writer.SaveFile = [&](const QString&, const QString&, const QByteArray&) { return ++saved > 0; };
        prompter.Messages.clear();
        EXPECT_FALSE(Generate());
        EXPECT_EQ(saved, 0);
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_TRUE(prompter.Messages[0].contains(QLatin1String(c.Told))) << prompter.Messages[0].toStdString();
        // The box shows the refusal without the place in the program it came from.
        EXPECT_EQ(TDialog::UserText(writer.Refusal), prompter.Messages[0]);
    }
    // A name the file can carry is written again.
    writer.SignedInHotelName = QStringLiteral("Fjord\U0001F3E8hotel");
    EXPECT_FALSE(File().isEmpty());
    EXPECT_TRUE(writer.Refusal.isEmpty());
    TDialog::SetPrompter(nullptr);
}

TEST_F(SafTFile, TheHotelsFileIsValidAndTheGoldenOneUnderAnyLocale)
{
    QString name;
    const QByteArray text = File(&name);
    EXPECT_EQ(name, QStringLiteral("SAF-T Cash Register_987654321_20260518080005.xml"));
    EXPECT_EQ(SchemaErrors(text), QString());
    EXPECT_TRUE(TGoldenCase(QStringLiteral("cashbox"), QString()).Matches(text, QStringLiteral("saft_day.xml")));
    for (const char* locale : {"nb_NO.UTF-8", "tr_TR.UTF-8"}) {
        TForeignLocale foreign(locale);
        ASSERT_TRUE(foreign.Available()) << locale;
        EXPECT_EQ(File(), text) << locale;
    }
}

// The header's period is the journal's, its from and to date, not the days of its
// first and last lines: ordered by cash box the last line is not the last event.
TEST_F(SafTFile, TheHeadersPeriodIsTheJournalsFromAndToDate)
{
    // The next morning Front's drawer is opened: in the cash box order the Bar's
    // and the Pier's lines of the day come after it.
    clock = QDateTime(day.addDays(1), QTime(9, 0));
    ASSERT_TRUE(TCashBoxMX::LogOpenTray(kHotel, front));
    const struct {
        const char* Name;
        QDate From, To;
    } cases[] = {
        {"the day", day, day},
        {"the day and the next", day, day.addDays(1)},
        {"days without lines around them", day.addDays(-1), day.addDays(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(c.From, c.To);
        TCashBoxFX& journal = datasets->Journal();
        ASSERT_FALSE(journal.IsEmpty());
        journal.Last();
        EXPECT_EQ(journal.FieldByName(QStringLiteral("LineDate")).toDateTime().date(), day) << "the last line";
        const QString text = QString::fromUtf8(File());
        EXPECT_EQ(SchemaErrors(text.toUtf8()), QString());
        const QString from = c.From.toString(Qt::ISODate), to = c.To.toString(Qt::ISODate);
        for (const QString& element :
             {QStringLiteral("<startDate>%1</startDate>").arg(from), QStringLiteral("<endDate>%1</endDate>").arg(to),
              QStringLiteral("<startDatePeriod>%1</startDatePeriod>").arg(from),
              QStringLiteral("<endDatePeriod>%1</endDatePeriod>").arg(to),
              QStringLiteral("the electronic journal of Fjordhotel from %1 to %2").arg(from, to)})
            EXPECT_TRUE(text.contains(element)) << element.toStdString();
        // The next morning's opening is in the file when the period holds it.
        EXPECT_EQ(text.contains(QStringLiteral("<eventDate>%1</eventDate>").arg(day.addDays(1).toString(Qt::ISODate))),
                  c.To > day);
    }
}

// With no staff checked the journal lists every user's lines and the receipts'
// dataset none: each receipt keeps its number in its events and its transaction.
TEST_F(SafTFile, AReceiptTheReceiptsDatasetLacksKeepsItsNumber)
{
    const QByteArray all = File();
    TJournalFilter unchecked = SaftJournalFilter(day, day);
    unchecked.UserCSV.clear();
    datasets->Open(unchecked);
    ASSERT_TRUE(datasets->Receipts().IsEmpty());
    ASSERT_FALSE(datasets->Journal().IsEmpty());
    EXPECT_EQ(File(), all);
}

TEST_F(SafTFile, EachHotelGetsItsOwnFileWithoutTheOthersSales)
{
    QHash<QString, QByteArray> files;
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsExportFileLocation, QStringLiteral("/srv/saft"), 0));
    writer.SaveFile = [&](const QString& AName, const QString& AFolder, const QByteArray& AText) {
        EXPECT_EQ(AFolder, QStringLiteral("/srv/saft"));
        files.insert(AName, AText);
        return true;
    };
    ASSERT_TRUE(Generate());
    ASSERT_EQ(files.size(), 2) << files.keys().join(',').toStdString();
    const QByteArray other = files.value(QStringLiteral("SAF-T Cash Register_912345678_20260518080005.xml"));
    const QByteArray own = files.value(QStringLiteral("SAF-T Cash Register_987654321_20260518080005.xml"));
    EXPECT_EQ(SchemaErrors(other), QString());
    for (const char* marking : {"5591827364000101", "5591827364000102"}) {
        EXPECT_TRUE(own.contains(marking)) << marking;
        EXPECT_FALSE(other.contains(marking)) << marking;
    }
    EXPECT_TRUE(other.contains("5591827364000201"));
    EXPECT_FALSE(own.contains("5591827364000201"));
    EXPECT_FALSE(other.contains("<transAmntIn>50.00</transAmntIn>")) << "the bar's cash and card receipt";
}

TEST_F(SafTFile, OnlyASavedFileIsAJournalExportEvent)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsExportFileLocation, QStringLiteral("/srv/saft"), 0));
    const QString own = QStringLiteral("SAF-T Cash Register_987654321_20260518080005.xml");
    const QString other = QStringLiteral("SAF-T Cash Register_912345678_20260518080005.xml");
    struct Case {
        const char* Name;
        QStringList Saved; // the files the user saved; the others were cancelled
    };
    const Case cases[] = {
        {"both saved", {own, other}},
        {"both cancelled", {}},
        {"one of two saved", {other}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec(QStringLiteral("DELETE FROM Audit_Log_Data WHERE Col_Name = 'Event' AND New_Value = '%1'")
                    .arg(int(cbeJournalExport)));
        QStringList offered;
        writer.SaveFile = [&](const QString& AName, const QString&, const QByteArray&) {
            offered << AName;
            return c.Saved.contains(AName);
        };
        EXPECT_TRUE(Generate());
        offered.sort();
        EXPECT_EQ(offered, (QStringList{other, own}));
        QStringList exported;
        TBaseQuery events;
        events.SetCommand(QStringLiteral("SELECT Key2 FROM Audit_Log_Data WHERE Col_Name = 'Event' AND New_Value = '%1'"
                                         " ORDER BY Key2")
                              .arg(int(cbeJournalExport)));
        events.Open();
        for (events.First(); !events.Eof(); events.Next())
            exported << events.FieldValue(0).toString();
        QStringList expected;
        for (const QString& name : c.Saved)
            expected << QStringLiteral("Journal export ") + name;
        expected.sort();
        EXPECT_EQ(exported, expected);
    }
}

TEST_F(SafTFile, ReceiptsReadTogetherAreEachAsItsSignatureReadsItAndHoldWhatItSold)
{
    // What each bill of the day sold, in øre, and the VAT of the beers, nights
    // and discount at 25 % (the book's VAT is the posting's business, not this
    // read's, and is not counted here).
    const auto vat = [](qint64 AIn) { return AIn / 5; };
    const struct {
        const char* Bill;
        qint64 Sold;
        std::optional<qint64> Vat;
    } bills[] = {
        {"500", 1000, vat(1000)},
        {"501", 5000, std::nullopt},
        {"502", -3000, std::nullopt},
        {"503", 4000, vat(4000)},
        {"504", 4500, vat(2500) + vat(2500) + vat(-500)},
    };
    // The day's receipts among keys of no receipt, more than one read holds: the
    // receipts fall into different reads.
    QList<int> keys;
    TBaseQuery stored;
    stored.SetCommand(QStringLiteral("SELECT PkInvoice FROM Invoice ORDER BY PkInvoice"));
    stored.Open();
    for (stored.First(); !stored.Eof(); stored.Next()) {
        for (int i = 0; i < 300; ++i)
            keys << 100000 + int(keys.size());
        keys << stored.FieldValue(0).toInt();
    }
    ASSERT_GT(keys.size(), 1000);
    const QHash<int, TSaftReceipt> together = TEFiscalAuditFX::Receipts(keys, false);
    int found = 0;
    for (int key : keys) {
        const TSaftReceipt alone = TEFiscalAuditFX::Receipt(key);
        EXPECT_EQ(together.contains(key), alone.Exists()) << key;
        if (!alone.Exists())
            continue;
        ++found;
        EXPECT_TRUE(together.value(key) == alone) << key;
        for (const auto& b : bills)
            if (alone.BillNumber == QLatin1String(b.Bill)) {
                SCOPED_TRACE(b.Bill);
                qint64 vatSold = 0;
                for (const TSaftLine& line : together.value(key).Lines)
                    vatSold += line.Vat;
                EXPECT_EQ(together.value(key).AmountIn(), b.Sold);
                if (b.Vat) {
                    EXPECT_EQ(vatSold, *b.Vat);
                }
            }
    }
    EXPECT_EQ(found, int(together.size()));
}

TEST_F(SafTFile, AProvisionWaresLineIsTheReceiptsDiscountNotASaleLine)
{
    const QString text = QString::fromUtf8(File());
    // Bill 504: two package nights (GTNs 600, 601) and the discount ware's line (602).
    const qsizetype receipt = text.indexOf(QStringLiteral("<nr>504</nr>"));
    ASSERT_GE(receipt, 0);
    const QString bill = text.mid(receipt, text.indexOf(QStringLiteral("</cashtransaction>"), receipt) - receipt);
    EXPECT_EQ(bill.count(QStringLiteral("<ctLine>")), 2);
    EXPECT_FALSE(bill.contains(QStringLiteral("<lineID>602</lineID>")));
    EXPECT_TRUE(bill.contains(
        QStringLiteral("<discount>\n            <dscTp>Discount</dscTp>\n            <dscAmnt>-5.00</dscAmnt>\n"
                       "            <empID>7</empID>\n          </discount>")))
        << bill.toStdString();
}

} // namespace vendrix
