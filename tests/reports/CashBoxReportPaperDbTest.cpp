// The X report as a person reads it on paper, printed through the X/Z window on
// a day at the bar of a hotel: a guest's room bill (two nights the night audit
// posted yesterday, paid in cash at the bar today), a bar sale paid by card, a
// drink charged to a room, the bar bill's copy that came out and the room bill's
// copy that did not (its print dialog cancelled, so the receipt output left its
// copy unused). Its payments are named, its sales hold every ware group the
// day's receipts sold, so that sales and payments agree and the room charge is a
// credit sale apart, and its labels follow the hotel's country and the user's
// language. Every figure is the test's own recount.

#include "EndOfDayFixture.h"
#include "XZWindowPrint.h"
#include "core/Translation.h"
#include "receipts/ReceiptFX.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/ReportArchiveDef.h"
#include "schema/defs/TemplatesDef.h"

#include <QRegularExpression>

namespace vendrix {

namespace {

class CashBoxReportPaper : public TEndOfDayTest {
protected:
    static constexpr int kRoomNight = 18, kRooms = 5;
    static constexpr Cents kNight = 129000, kBeer = 6500, kWine = 9900;

    void SetUp() override
    {
        TEndOfDayTest::SetUp();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().ReportArchive(), &OrvantaDef().Templates(), &OrvantaDef().PrinterTypeTemplateXtab()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        // The room nights in a ware group of their own, at 12 %.
        db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text)"
                               " VALUES (%1, 0, %1, 'Rooms')")
                    .arg(kRooms));
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                               " SortNumber, Arrangement, BalanceAccountNumber, CountryNumber)"
                               " VALUES (%1, %2, 0, 2100, 'Overnight stay', %1, 0, 0, 0)")
                    .arg(kRoomNight)
                    .arg(kRooms));
        window = std::make_unique<TXZWindowPrint>(db);
        ASSERT_TRUE(window->Folder.isValid());
        TLocalization::SetSetup(
            {QString(), window->Folder.filePath(QStringLiteral("Languages")), QStringLiteral("vendrix")});
        MakeDay();
    }

    void TearDown() override
    {
        TLocalization::LanguageChange(TLocalization::LanguageEnglish);
        window.reset();
        TEndOfDayTest::TearDown();
    }

    // The day at the bar (box "Bar", cashier Kari).
    void MakeDay()
    {
        // Yesterday's nights, posted by the night audit: no cash box, the supervisor.
        box = 0;
        user = 8;
        for (int night : {1, 2}) {
            clock = QDateTime(day.addDays(-night), QTime(23, 59));
            Post(2, kRoomNight, 1, kNight);
        }
        box = bar;
        user = 7;
        clock = QDateTime(day, QTime(10, 0));
        Post(2, kCash, 1, 2 * kNight);
        roomBill = Bill(2, idtBill, ++cashId, bar);
        clock = QDateTime(day, QTime(11, 0));
        const int sale = NewFolio();
        Post(sale, 1, 2, kBeer);
        Post(sale, 13, 1, kWine);
        Post(sale, kCard, 1, 2 * kBeer + kWine);
        barBill = Bill(sale, idtBill, ++cashId, bar);
        clock = QDateTime(day, QTime(12, 0));
        const int charged = NewFolio();
        Post(charged, 1, 1, kBeer);
        Post(charged, kTransfer, 1, kBeer, {QStringLiteral("TransferToFolioNumber=2")});
        Bill(charged, idtBill, ++cashId, bar);
        // The bar bill's copy came out and was marked so by the receipt output.
        clock = QDateTime(day, QTime(13, 0));
        {
            TXStateGuard work(QStringLiteral("CashBoxReportPaper.Copy"));
            EXPECT_TRUE(TReceiptFX::MarkCopyPrinted(work.State(), barBill));
            work.Commit();
        }
    }

    // The X report of the day printed through the window: the PDF's text.
    QString Printed()
    {
        int number = 0;
        return window->Print(day, number);
    }

    // Bar's part of the text.
    static QString BarPart(const QString& AText)
    {
        const qsizetype at = AText.indexOf(QStringLiteral("5591827364000102"));
        return at < 0 ? QString() : AText.mid(at);
    }

    // Money as the layout prints it, in the workstation's separators.
    static QString Amount(Cents AAmount)
    {
        const TFormatSettings& format = TFormatSettings::Current();
        QString whole = QString::number(qAbs(AAmount) / 100);
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, format.ThousandSeparator);
        return (AAmount < 0 ? QStringLiteral("-") : QString()) + whole + format.DecimalSeparator
               + QStringLiteral("%1").arg(qAbs(AAmount) % 100, 2, 10, QLatin1Char('0'));
    }

    // A line of the text: the words, each a pattern, with any space between.
    static bool HasLine(const QString& AText, const QStringList& AWords)
    {
        QStringList escaped;
        for (const QString& word : AWords)
            escaped << QRegularExpression::escape(word);
        return QRegularExpression(QStringLiteral("(^|\\n)\\s*") + escaped.join(QStringLiteral("\\s+"))
                                  + QStringLiteral("(\\s|$)"))
            .match(AText)
            .hasMatch();
    }

    void Norwegian(bool AOn)
    {
        THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, AOn, 0);
        THotelSetupTX::CacheClear(true);
    }

    std::unique_ptr<TXZWindowPrint> window;
    int roomBill = 0, barBill = 0;
};

} // namespace

TEST_F(CashBoxReportPaper, PaymentsAreNamedAndTheSalesOfEveryWareGroupAgreeWithThem)
{
    Norwegian(true);
    const QString text = BarPart(Printed());
    ASSERT_FALSE(text.isEmpty());
    const Cents rooms = 2 * kNight, bar = 2 * kBeer + kWine, sales = rooms + bar;
    // Every ware group the day's receipts sold: the nights the bar took payment
    // for among them, the drink charged to the room not.
    EXPECT_TRUE(HasLine(text, {"G1", Amount(bar), "3"})) << text.toStdString();
    EXPECT_TRUE(HasLine(text, {"Rooms", Amount(rooms), "2"})) << text.toStdString();
    EXPECT_TRUE(HasLine(text, {"Total:", Amount(sales), "5"})) << text.toStdString();
    // The nights' VAT in the summary: one receipt's 12 %, rounded once.
    const Cents roomVat = DivRound(rooms * 12, 112);
    EXPECT_TRUE(HasLine(text, {Amount(1200), Amount(rooms - roomVat), Amount(roomVat), Amount(rooms)}))
        << text.toStdString();
    // The payments by their names, one receipt each, taken by Kari.
    EXPECT_TRUE(HasLine(text, {"Cash", Amount(rooms), "1", Amount(0), "0", Amount(rooms), "KN"})) << text.toStdString();
    EXPECT_TRUE(HasLine(text, {"Card", Amount(bar), "1", Amount(0), "0", Amount(bar), "KN"})) << text.toStdString();
    EXPECT_TRUE(HasLine(text, {"Total:", Amount(sales), "2", Amount(0), "0", Amount(sales)})) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("12001"))) << text.toStdString();
    // The room charge is owed, not paid: a credit sale of its own.
    EXPECT_TRUE(HasLine(text, {"Credit sales", "1", Amount(kBeer)})) << text.toStdString();
    // Only the copy that came out.
    EXPECT_TRUE(HasLine(text, {"Receipt copies", "1", Amount(bar)})) << text.toStdString();
    EXPECT_TRUE(HasLine(text, {"Cash receipts", "2"})) << text.toStdString();
}

TEST_F(CashBoxReportPaper, LabelsFollowTheHotelsCountryAndTheUsersLanguage)
{
    const struct {
        const char* Name;
        bool Norway;
        int Language;
        QStringList Shown, NotShown;
    } cases[] = {
        {"a Danish hotel in English",
         false,
         TLocalization::LanguageEnglish,
         {"CVR: 987654321", " at ", "Cash", "Sales:"},
         {"Org.", " kl. "}},
        {"a Norwegian hotel in English",
         true,
         TLocalization::LanguageEnglish,
         {"Org. no.: 987654321", " at ", "Cash", "Sales:", "Receipt copies"},
         {"CVR", " kl. "}},
        {"a Norwegian hotel in Norwegian",
         true,
         TLocalization::LanguageNorwegian,
         {"Org.nr.: 987654321", " kl. ", "Kontant", "Kort", "Salg:", "Kvitteringskopier", "Grand total salg"},
         {"CVR", " at ", "Receipt copies"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Norwegian(c.Norway);
        ASSERT_EQ(TLocalization::LanguageChange(c.Language), TLocalization::lcDone);
        const QString text = Printed();
        for (const QString& shown : c.Shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        for (const QString& absent : c.NotShown)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace vendrix
