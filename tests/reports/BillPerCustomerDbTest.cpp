// The bills per customer report on bills of one day: the amounts and pieces per
// customer and point of sale against a recount of what was posted, bills of
// folios without reservation under "Unknown", the bill-type toggles reaching the
// selection, the customer number refused unless it is one number, the hotel list
// of one and of several hotels, the empty selection's warning, and the page.

#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "receipts/ReceiptFixture.h"
#include "ReportEngineFixture.h"
#include "reports/BillPerCustomerReportXX.h"
#include "reports/engine/Report.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ReservationsDef.h"
#include "settings/HotelSetupTX.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrompter.h"

#include <QMap>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// One bill: folio, bill number, the beer's pieces, the payments (ware, amount),
// cancelled, a line moved, the staff member.
struct TBillMade {
    int Folio;
    int Number;
    // Posted in list order, one transaction line per pair. The order counts for a corrected bill,
    // because the line marked as moved is the one posted last.
    QList<QPair<int, int>> Payments;
    bool Cancelled = false;
    bool Corrected = false;
    int Staff = 7;
};

// The fixture posts seven bills and keeps the same facts in made. A test sets filters on a fresh
// report, then compares its rows with a recount of made or with fixed keys, so a changed bill in
// SetUp alters the expected figures as well.
class BillPerCustomerDb : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // The system day has to be set before the bills are made, and has to match the one-day
        // period that Report() asks for.
        SystemDay("20260517");
        // Created only where the base fixture has not already done so; the name check ignores case
        // because databases differ in how they fold table names.
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&OrvantaDef().Templates(), &OrvantaDef().PrinterTypeTemplateXtab(),
                                                     &OrvantaDef().PersonelDepartmentsXtab()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        if (!TTestDatabase::UsePostgres())
            for (const TTableDef* def :
                 std::initializer_list<const TTableDef*>{&OrvantaDef().PointOfSales(), &OrvantaDef().Reservations()})
                db.CreateTable(*def);
        // From here on, messages land in prompter.Messages, where the refusal test reads them.
        TDialog::SetPrompter(&prompter);
        db.Exec("INSERT INTO PointOfSales (Text) VALUES ('Bar')");
        db.Exec("INSERT INTO PointOfSales (Text) VALUES ('Spa')");
        // The inserts name no number, so the database's own are read back. MIN and MAX stand for
        // Bar and Spa as long as these are the table's two rows and the earlier insert got the
        // lower number.
        bar = Scalar("SELECT MIN(Number) FROM PointOfSales");
        spa = Scalar("SELECT MAX(Number) FROM PointOfSales");
        // Folio 2: reservation 500's head, Ann Guest of customer 42, sold at the bar.
        db.Exec(
            QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, POINTOFSALE) VALUES (500, 0, %1)")
                .arg(bar));
        // LINK is the customer number that comes back in the report's Link column and that the
        // customer filter is tested against.
        db.Exec("UPDATE ReservationAddress SET FIRSTNAME = 'Ann', LINK = 42 WHERE AddressNumber = 1");
        // A guest of reservation 600 sold at the spa, Party of customer 43.
        guest = NewFolio(600, 1, 1);
        // Finds the guest's address as the highest number, so this must run straight after
        // NewFolio, before any other address is added.
        db.Exec("UPDATE ReservationAddress SET LINK = 43 WHERE AddressNumber = (SELECT MAX(AddressNumber) FROM"
                " ReservationAddress)");
        // GuestNumber 1 makes this a guest of the reservation, where 500 above has 0 for its head.
        // The main and guests toggles are told apart by these two rows.
        db.Exec(
            QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, POINTOFSALE) VALUES (600, 1, %1)")
                .arg(spa));
        // Folio 1 is a sale without reservation or address.
        for (const TBillMade& bill :
             {TBillMade{2, 501, {{2, 30}}}, TBillMade{2, 502, {{2, 20}, {9, 15}}}, TBillMade{guest, 503, {{9, 40}}},
              TBillMade{1, 504, {{2, 10}}}, TBillMade{2, 505, {{2, 70}}, true},
              TBillMade{guest, 506, {{2, 5}}, false, true}, TBillMade{1, 507, {{2, 60}}, false, false, 8}})
            Make(bill);
    }

    void TearDown() override
    {
        // The prompter is a member of the fixture and dies with it, so the global pointer is
        // cleared first.
        TDialog::SetPrompter(nullptr);
        TReceiptTest::TearDown();
    }

    void Make(const TBillMade& ABill)
    {
        // Counts up before use, so no two lines share a number: the first bill gets 101 for its
        // beer and 102 for its payment, the second 103 for the beer and 104 and 105 for its two
        // payments.
        QList<int> gtns{++gtn};
        Sale(ABill.Folio, gtn);
        for (const auto& [ware, amount] : ABill.Payments) {
            // The payment kind is read from the ware itself, so the posted line agrees with the
            // Ware table instead of repeating a constant here.
            const int payment = Scalar(QStringLiteral("SELECT Payment FROM Ware WHERE WareNumber = %1").arg(ware));
            Post({QStringLiteral("FolioNumber=%1").arg(ABill.Folio), QStringLiteral("WareNumber=%1").arg(ware),
                  QStringLiteral("Payment=%1").arg(payment), "Pieces=1", QStringLiteral("Price=%1").arg(amount),
                  QStringLiteral("GlobalTransactionNumber=%1").arg(++gtn)});
            gtns << gtn;
        }
        // The invoice collects the beer and the payments through their transaction numbers; the
        // returned key addresses its row in the update that follows.
        const int key = Receipt(1, ABill.Cancelled, ABill.Folio, gtns, 1, ABill.Number);
        db.Exec(QStringLiteral("UPDATE Invoice SET FkStaff = %1 WHERE PkInvoice = %2").arg(ABill.Staff).arg(key));
        // After the loop gtn still holds the number of the last payment, so that line is marked. A
        // corrected bill needs at least one payment, or the beer's line would be marked instead.
        if (ABill.Corrected)
            db.Exec(
                QStringLiteral("UPDATE Transactions SET MovedDeleted = 1 WHERE GlobalTransactionNumber = %1").arg(gtn));
        made << ABill;
    }

    // Builds a report with everything ticked. Tests switch entries off by position: Users[1] is
    // staff member 8, Payments[1] is ware 2 and Payments[2] is ware 9, so the order of these lists
    // must stay.
    std::unique_ptr<TBillPerCustomerReportXX> Report()
    {
        auto report = std::make_unique<TBillPerCustomerReportXX>();
        report->SetFromDate(QDate(2026, 5, 17));
        report->SetToDate(QDate(2026, 5, 17));
        report->HotelList.Entries = {{1, QStringLiteral("Fjordhotel"), true}};
        report->Users = {{7, QStringLiteral("Anna Berg"), true}, {8, QStringLiteral("Bo Dahl"), true}};
        report->Payments = {{0, QStringLiteral("No payment"), true},
                            {2, QStringLiteral("Cash"), true},
                            {9, QStringLiteral("Euro"), true}};
        return report;
    }

    // What the test made, per point of sale name ("" without reservation) and
    // customer: "amount/pieces", the amounts paid in the wares counted.
    QMap<QString, QString> Recount(const QList<int>& AWares, TYesNo ACorrections = ynUndefined,
                                   const QList<int>& AStaff = {7, 8}) const
    {
        QMap<QString, QPair<int, int>> sums;
        for (const TBillMade& bill : made) {
            if (bill.Cancelled || !AStaff.contains(bill.Staff))
                continue;
            // The folio decides the expected point of sale and customer. A sale without
            // reservation has an empty name and customer 0, hence ":0".
            const QString key = bill.Folio == 2       ? QStringLiteral("Bar:42")
                                : bill.Folio == guest ? QStringLiteral("Spa:43")
                                                      : QStringLiteral(":0");
            for (int i = 0; i < bill.Payments.size(); ++i) {
                // Only the last payment of a bill is the corrected line.
                const bool corrected = bill.Corrected && i == bill.Payments.size() - 1;
                // With ynUndefined neither correction test applies and both kinds of line count;
                // ynNo drops the corrected line and ynYes keeps nothing else.
                if (!AWares.contains(bill.Payments[i].first) || (ACorrections == ynNo && corrected)
                    || (ACorrections == ynYes && !corrected))
                    continue;
                // The entry is created on the first line that passes, so a customer whose lines
                // are all filtered out has no key, just as the report should have no row for them.
                sums[key].first += bill.Payments[i].second;
                // Make posts each payment with Pieces=1, so counting payments gives the pieces.
                sums[key].second += 1;
            }
        }
        QMap<QString, QString> texts;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            texts[it.key()] = QStringLiteral("%1/%2").arg(it.value().first).arg(it.value().second);
        return texts;
    }

    // Brings the rows into the same form as Recount, for example "Bar:42" with "65/3". Values are
    // assigned, not added up: the report is expected to give one row per point of sale and
    // customer, and a second row would replace the first.
    static QMap<QString, QString> PerCustomer(TDataSet& ARows)
    {
        QMap<QString, QString> texts;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            texts[ARows.FieldByName(QStringLiteral("POSName")).toString() + QLatin1Char(':')
                  + ARows.FieldByName(QStringLiteral("Link")).toString()] =
                QStringLiteral("%1/%2")
                    .arg(qRound(ARows.FieldByName(QStringLiteral("PriceOverwrite")).toDouble()))
                    .arg(ARows.FieldByName(QStringLiteral("Pieces")).toInt());
        return texts;
    }

    TRecordingPrompter prompter;
    QList<TBillMade> made;
    int gtn = 100;
    int bar = 0, spa = 0, guest = 0;
    QTemporaryDir folder;
};

} // namespace

TEST_F(BillPerCustomerDb, SumsPerCustomerAndPointOfSaleMatchARecount)
{
    struct Case {
        const char* Why;
        // Runs on the filled report before PrepareNew. The fields below repeat the same filter for
        // Recount, so a case must state its filter in both places.
        std::function<void(TBillPerCustomerReportXX&)> Set;
        QList<int> Wares;
        TYesNo Corrections = ynUndefined;
        QList<int> Staff = {7, 8};
    };
    // With every payment the recount is Bar:42 65/3 (30+20+15), Spa:43 45/2 (40+5) and :0 70/2
    // (10+60). Without ware 9 they become 50/2, 5/1 and 70/2; corrections only leaves Spa:43 5/1.
    // Cancelled bill 505 with its 70 is in none of them.
    const Case cases[] = {
        {"every payment", [](TBillPerCustomerReportXX&) {}, {2, 9}},
        {"cash only", [](TBillPerCustomerReportXX& R) { R.Payments[2].Checked = false; }, {2}},
        {"one member of the staff",
         [](TBillPerCustomerReportXX& R) { R.Users[1].Checked = false; },
         {2, 9},
         ynUndefined,
         {7}},
        {"no corrections", [](TBillPerCustomerReportXX& R) { R.Corrections = ynNo; }, {2, 9}, ynNo},
        {"corrections only", [](TBillPerCustomerReportXX& R) { R.Corrections = ynYes; }, {2, 9}, ynYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        auto report = Report();
        c.Set(*report);
        ASSERT_TRUE(report->PrepareNew().has_value());
        // Whole maps are compared, so a missing or surplus customer fails as well as a wrong sum.
        EXPECT_EQ(PerCustomer(*report->Rows()), Recount(c.Wares, c.Corrections, c.Staff));
    }
}

TEST_F(BillPerCustomerDb, TheToggleFiltersReachTheSelection)
{
    struct Case {
        const char* Why;
        std::function<void(TBillPerCustomerReportXX&)> Set;
        // Must be listed in sorted order, since QMap returns its keys that way; ":0" comes before
        // the names because a colon sorts before letters.
        QStringList Keys;
    };
    // SetReference alone gives the heads without the guests. The last case has blanks around 43,
    // which must not get the number refused.
    const Case cases[] = {
        {"every bill, the sale under no point of sale", [](TBillPerCustomerReportXX&) {}, {":0", "Bar:42", "Spa:43"}},
        {"reservations' bills", [](TBillPerCustomerReportXX& R) { R.SetReference(true); }, {"Bar:42"}},
        {"reservations' guests",
         [](TBillPerCustomerReportXX& R) {
             R.SetReference(true);
             R.SetReferenceGuests(true);
             R.SetReferenceMain(false);
         },
         {"Spa:43"}},
        {"both heads and guests",
         [](TBillPerCustomerReportXX& R) {
             R.SetReference(true);
             R.SetReferenceGuests(true);
             R.SetReferenceMain(true);
         },
         {"Bar:42", "Spa:43"}},
        {"one customer", [](TBillPerCustomerReportXX& R) { R.CustomerNumber = QStringLiteral(" 43 "); }, {"Spa:43"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        auto report = Report();
        c.Set(*report);
        ASSERT_TRUE(report->PrepareNew().has_value());
        EXPECT_EQ(PerCustomer(*report->Rows()).keys(), c.Keys);
    }
}

TEST_F(BillPerCustomerDb, MainAndGuestsAreNeverBothOff)
{
    TBillPerCustomerReportXX report;
    report.SetReference(true);
    EXPECT_TRUE(report.Aproved);
    // Switching off the heads has to bring the guests on, and switching those off then has to
    // bring the heads back. The second check builds on the state the first one left.
    report.SetReferenceMain(false);
    EXPECT_TRUE(report.ReferenceGuests());
    report.SetReferenceGuests(false);
    EXPECT_TRUE(report.ReferenceMain());
}

TEST_F(BillPerCustomerDb, RefusedFiltersAndEmptySelectionsMakeNoReport)
{
    struct Case {
        const char* Why;
        std::function<void(TBillPerCustomerReportXX&)> Set;
        QString Message;
    };
    const QString one = QStringLiteral("\"Customer number\" takes one whole number. Correct it or clear the field.");
    const QString none = QStringLiteral("Sorry, no items meet the search criteria");
    // The first three are refused for their form. The rest are valid filters that match nothing:
    // "No payment" stays ticked but is no ware used by a bill, and 44 is a proper number without
    // bills.
    const Case cases[] = {
        {"a range", [](TBillPerCustomerReportXX& R) { R.CustomerNumber = QStringLiteral("1-5"); }, one},
        {"a list", [](TBillPerCustomerReportXX& R) { R.CustomerNumber = QStringLiteral("7, 8"); }, one},
        {"a letter", [](TBillPerCustomerReportXX& R) { R.CustomerNumber = QStringLiteral("4x"); }, one},
        {"no payment ware", [](TBillPerCustomerReportXX& R) { ReportCheckList::CheckAll(R.Payments, false); }, none},
        {"only \"No payment\"",
         [](TBillPerCustomerReportXX& R) { R.Payments[1].Checked = R.Payments[2].Checked = false; }, none},
        {"no staff", [](TBillPerCustomerReportXX& R) { ReportCheckList::CheckAll(R.Users, false); }, none},
        {"another customer", [](TBillPerCustomerReportXX& R) { R.CustomerNumber = QStringLiteral("44"); }, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        prompter.Messages.clear();
        auto report = Report();
        c.Set(*report);
        EXPECT_FALSE(report->PrepareNew().has_value());
        // Equality with a one-entry list also fails if the user would be told twice.
        EXPECT_EQ(prompter.Messages, QStringList{c.Message});
    }
}

TEST_F(BillPerCustomerDb, TheHotelListOfOneAndOfSeveralHotels)
{
    // The hotels are rows of Customer, numbered 1000 and 2000 apart from their hotel numbers 1 and
    // 2. The expected lists below hold these customer numbers.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel,"
            " MarkAsDeleted) VALUES (1000, 7, 1, 'Fjordhotel', 1, 0), (2000, 7, 2, 'Harbour Hotel', 0, 0)");
    // Done after the insert, so that a hotel list shared from earlier does not hide the two new
    // rows.
    TCustomerFX::ResetSharedHotels();
    struct Case {
        const char* Why;
        TCentralOfficeType Central;
        bool First, Second;
        QString Hotels;
        bool Rows;
    };
    // With one hotel the ticks are ignored and the list is "-1". With several, the local hotel
    // adds -1 to its own 1000, while 2000 alone finds none of the bills. All ticked and none
    // ticked both give an empty list, which does not restrict the selection.
    const Case cases[] = {
        {"one hotel: every hotel", cotNone, false, true, "-1", true},
        {"several, the local one", cotMPMS, true, false, "-1,1000", true},
        {"several, the other one", cotMPMS, false, true, "2000", false},
        {"several, all of them", cotMPMS, true, true, "", true},
        {"several, none of them", cotMPMS, false, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        THotelSetupTX::SetSettingInt(hsCentralBookingType, c.Central, 0);
        // The setting changes between cases, so the cache is emptied before the report reads it.
        THotelSetupTX::CacheClear(true);
        prompter.Messages.clear();
        auto report = Report();
        report->HotelList.Entries = {{1, QStringLiteral("Fjordhotel"), c.First},
                                     {2, QStringLiteral("Harbour Hotel"), c.Second}};
        // Record gives the selection without running it, so the hotel list can be checked even
        // where no rows follow.
        const std::optional<TBillReportRec> rec = report->Record();
        ASSERT_TRUE(rec.has_value());
        EXPECT_EQ(rec->HotelCsv, c.Hotels);
        EXPECT_EQ(rec->Rozude, c.Central == cotMPMS);
        EXPECT_EQ(report->PrepareNew().has_value(), c.Rows);
    }
}

TEST_F(BillPerCustomerDb, TheLayoutPrintsItsPage)
{
    auto report = Report();
    report->InvoiceNumber = true;
    report->Corrections = ynNo;
    // With ware 9 off and corrections left out, both of the spa guest's bills drop out. What
    // remains is 30 and 20 for customer 42, and 10 and 60 for the sales without reservation.
    report->Payments[2].Checked = false;
    ASSERT_TRUE(report->PrepareNew().has_value());
    TBillPerCustomerTexts texts = report->Texts();
    // A fixed user and time, so the printed page is the same on each run.
    texts.SysInfo = QStringLiteral("Anna Berg 17.05.2026 hr. 15:00");
    TReport pages;
    TBillPerCustomerReportXX::Bind(pages, *report->Rows(), texts);
    pages.SetFormatSettings(test::ReportSettings());
    const QString pdf = folder.filePath(QStringLiteral("percustomer.pdf"));
    pages.SaveToPdf(pdf);
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("bills"));
    // The text taken out of the PDF is compared, not the file's bytes.
    EXPECT_TRUE(golden.Matches(test::PdfText(pdf), QStringLiteral("percustomer.pdf.txt")));
}

} // namespace vendrix
