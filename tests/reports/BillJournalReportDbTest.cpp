// The bill journal on bills of one day: the filter record the toggles make, the
// toggles' rules, the customer number refused unless it is one number, the
// specified journal leaving out bills without payments unless "No payment" is
// checked, the empty selection's warning, the automation type, and the three
// layouts' pages.

#include "core/Dialog.h"
#include "receipts/ReceiptFixture.h"
#include "ReportEngineFixture.h"
#include "reports/BillReportXX.h"
#include "reports/ReportFormHooks.h"
#include "reports/ReportFormRegistry.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/Report.h"
#include "reports/ui/BillReportForm.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/TemplatesDef.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Prepares the bill journal on three bills and checks it at several depths: the filter record, the
// selected keys, the bound layout and the text of the finished PDF. A test takes a report from
// Report(), sets toggles, calls PrepareNew and, when that gives a value, reads Bills() through
// Keys or makes pages through Pages and PageHeader. Hotel settings are stored in the database and
// cached, so a test that changes one clears the cache before the report is made. The prompter
// collects the messages of refused or empty reports.
class BillJournalReportDb : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        SystemDay("20260517");
        // Tables the journal needs beyond those of the base fixture. Those already there are
        // skipped, as creating one twice would fail.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().Templates(), &OrvantaDef().PrinterTypeTemplateXtab(),
                 &OrvantaDef().PersonelDepartmentsXtab(), &OrvantaDef().Reservations(),
                 &OrvantaDef().ReservationAddressXTab(), &OrvantaDef().Accounts()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        // User 7 gets the same number and name here as in Report(), so the check list and the
        // database agree on who made the bills.
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (7, 'ANNA', 'Anna', 'Berg', 'x')");
        db.Exec("UPDATE ReservationAddress SET FIRSTNAME = 'Ann' WHERE AddressNumber = 1");
        TDialog::SetPrompter(&prompter);
        // Bill 501 on reservation 500's folio paid cash, 502 on the sales folio unpaid,
        // 503 on the sales folio paid cash and cancelled.
        paid = Bill(2, 501, {{2, 10}});
        // With no payments the receipt covers the beer alone, which makes this the bill that "No
        // payment" decides about.
        unpaid = Bill(1, 502, {});
        cancelled = Bill(1, 503, {{2, 12}}, true);
    }

    void TearDown() override
    {
        // Taken back before the fixture's prompter is destroyed, since TDialog holds a bare
        // pointer to it.
        TDialog::SetPrompter(nullptr);
        TReceiptTest::TearDown();
    }

    // Posts a beer and the given payments on the folio, then makes one receipt of them and gives
    // its key. The pairs are ware and amount, so {2, 10} is 10 paid with ware 2. The bill's time
    // is left to the system day set in SetUp.
    int Bill(int AFolio, int ANumber, const QList<QPair<int, int>>& APayments, bool ACancelled = false)
    {
        // The beer's number comes first and the payments' numbers follow, and a line missing from
        // this list would not be part of the bill.
        QList<int> gtns{++gtn};
        Sale(AFolio, gtn);
        for (const auto& [ware, amount] : APayments) {
            const int payment = Scalar(QStringLiteral("SELECT Payment FROM Ware WHERE WareNumber = %1").arg(ware));
            Post({QStringLiteral("FolioNumber=%1").arg(AFolio), QStringLiteral("WareNumber=%1").arg(ware),
                  QStringLiteral("Payment=%1").arg(payment), "Pieces=1", QStringLiteral("Price=%1").arg(amount),
                  QStringLiteral("GlobalTransactionNumber=%1").arg(++gtn)});
            gtns << gtn;
        }
        return Receipt(1, ACancelled, AFolio, gtns, 1, ANumber);
    }

    // A report on the one day with one hotel, both users and both payments checked. The toggles
    // stay at their defaults: approved and cancelled bills on, the lines layout.
    std::unique_ptr<TBillReportXX> Report()
    {
        auto report = std::make_unique<TBillReportXX>();
        report->SetFromDate(QDate(2026, 5, 17));
        report->SetToDate(QDate(2026, 5, 17));
        report->HotelList.Entries = {{1, QStringLiteral("Fjordhotel"), true}};
        report->Users = {{7, QStringLiteral("Anna Berg"), true}, {8, QStringLiteral("Bo Dahl"), true}};
        report->Payments = {{0, QStringLiteral("No payment"), true}, {2, QStringLiteral("Cash"), true}};
        return report;
    }

    static QList<int> Keys(TDataSet& ARows)
    {
        QList<int> keys;
        // A bill can take several rows, so a key is kept where it first appears. The order of the
        // bills is preserved.
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            if (const int key = ARows.FieldByName(QStringLiteral("PkInvoice")).toInt(); !keys.contains(key))
                keys << key;
        return keys;
    }

    // Turns a prepared report into the text of its PDF. PrepareNew must have given a value first,
    // as Bills() is dereferenced here.
    QString Pages(TBillReportXX& AReport, const QString& AName,
                  const TFormatSettings& ASettings = test::ReportSettings())
    {
        TBillReportTexts texts = AReport.Texts();
        // The system line is replaced by a fixed user, day and hour, so the text does not change
        // with the time of the run. Its day follows the given format like the report's own dates.
        texts.SysInfo = QStringLiteral("Anna Berg %1 hr. 15:00")
                            .arg(QDate(2026, 5, 17).toString(ASettings.ShortDateFormat));
        TReport pages;
        TBillReportXX::Bind(pages, AReport.Layout(), *AReport.Bills(), AReport.PaymentLines(), AReport.WareLines(),
                            texts);
        // Set before the PDF is made, because the dates are formatted while the pages are written.
        pages.SetFormatSettings(ASettings);
        const QString pdf = folder.filePath(AName);
        pages.SaveToPdf(pdf);
        return QString::fromUtf8(test::PdfText(pdf));
    }

    // The page header band as the report binds the layout.
    static TReportBand PageHeader(TBillReportXX& AReport)
    {
        // Binds without making pages, since the binding already adjusts the band's height and its
        // visibility rule. The band is returned by value because pages ends with this function.
        TReport pages;
        TBillReportXX::Bind(pages, AReport.Layout(), *AReport.Bills(), AReport.PaymentLines(), AReport.WareLines(),
                            AReport.Texts());
        for (const TReportBand& band : pages.Layout().Bands)
            if (band.Kind == TBandKind::PageHeader)
                return band;
        return {};
    }

    TRecordingPrompter prompter;
    int gtn = 100;
    int paid = 0, unpaid = 0, cancelled = 0;
    QTemporaryDir folder;
};

using BillJournalReportDates = BillJournalReportDb;

} // namespace

// BillJournalReportDates is an alias of the fixture, so this test has the same data but runs under
// a suite name of its own.
TEST_F(BillJournalReportDates, TheHeaderAndTheRowsShowTheReportsShortDate)
{
    EXPECT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, "1", -1)) << "the registered date and time too";
    // Settings are read through a cache, so without this the report could still see the old value.
    THotelSetupTX::CacheClear(true);
    for (const char* format : {"dd.MM.yyyy", "MM/dd/yyyy"}) {
        // SetSpecified(false) gives the lines layout, so each format is tried on both.
        for (const bool specified : {true, false}) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2").arg(QLatin1String(format), specified ? "journal" : "lines").toStdString());
            TFormatSettings settings = test::ReportSettings();
            settings.ShortDateFormat = QLatin1String(format);
            auto report = Report();
            report->SetSpecified(specified);
            ASSERT_TRUE(report->PrepareNew().has_value());
            const QString text = Pages(*report, QStringLiteral("dates.pdf"), settings);
            const QString day = QDate(2026, 5, 17).toString(settings.ShortDateFormat);
            // From and to are the same day here. The header shows the last day itself, the 17th,
            // not the midnight of the 18th that ends the filter's period.
            EXPECT_TRUE(text.contains(QStringLiteral("Bill Journal on %1 to %1").arg(day))) << text.toStdString();
            // Two dates in the header and one in the system line make three, so a count of four
            // needs at least one from a bill's row.
            EXPECT_GE(test::DatesIn(text).count(day), 4) << "the header, the system line and the bills' rows";
            // Catches a date written in some other format, which the count above would not notice.
            EXPECT_EQ(test::DatesNotIn(text, settings.ShortDateFormat), QStringList()) << text.toStdString();
        }
    }
}

TEST_F(BillJournalReportDb, TheTogglesMakeTheFilterRecord)
{
    auto report = Report();
    report->Payments[0].Checked = false;
    report->Users[1].Checked = false;
    // The blanks around the number are accepted, and the record carries the plain 42.
    report->CustomerNumber = QStringLiteral(" 42 ");
    report->SetReference(true);
    report->SetReferenceMain(true);
    report->TodayPayments = true;
    report->UseContactName = true;
    report->Corrections = ynNo;
    report->Order = brobUser;
    const std::optional<TBillReportRec> rec = report->Record();
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->UserCSV, QStringLiteral("7"));
    // "No payment" has the id 0 but is not part of the list. It travels as TransferAsWare, false
    // here while entry 0 is unchecked and true further down once it is checked.
    EXPECT_EQ(rec->PaymentCsv, QStringLiteral("2"));
    EXPECT_EQ(rec->HotelCsv, QStringLiteral("-1")) << "one hotel's database";
    EXPECT_EQ(rec->StartDate, QDateTime(QDate(2026, 5, 17), QTime(0, 0)));
    // The end is the midnight after the last day and is exclusive, so the period 17 to 17 covers
    // one full day.
    EXPECT_EQ(rec->EndDate, QDateTime(QDate(2026, 5, 18), QTime(0, 0)));
    EXPECT_FALSE(rec->TransferAsWare);
    // Approved and cancelled were not touched above, so both are on by default.
    EXPECT_TRUE(rec->Aproved && rec->Cancelled && rec->Reference && rec->ReferenceMain && !rec->ReferenceGuests);
    EXPECT_TRUE(rec->TodayPaymentsOnly && rec->UseContactName);
    EXPECT_EQ(rec->Correction, ynNo);
    EXPECT_EQ(rec->CustomerNumber, 42);
    EXPECT_EQ(rec->OrderBy, brobUser);
    report->Payments[0].Checked = true;
    ReportCheckList::CheckAll(report->Users, false);
    EXPECT_TRUE(report->Record()->TransferAsWare);
    // An empty list would be no usable filter, so -1 stands in for it, a number that no user has.
    EXPECT_EQ(report->Record()->UserCSV, QStringLiteral("-1")) << "nobody checked lists nobody";
}

TEST_F(BillJournalReportDb, TheTogglesKeepTheirRules)
{
    TBillReportXX report;
    // Approved and cancelled can't both be off, so switching one off while the other is off
    // switches the other on. Both directions are tried.
    report.SetAproved(false);
    EXPECT_TRUE(report.Cancelled());
    report.SetCancelled(false);
    EXPECT_TRUE(report.Aproved()) << "never both off";
    report.SetCancelled(true);
    // Sets up what "Specified" has to undo: cancelled bills on, order by user and the Expedia
    // layout.
    report.Order = brobUser;
    report.SetExpedia(true);
    report.SetSpecified(true);
    EXPECT_TRUE(report.Aproved());
    EXPECT_FALSE(report.Cancelled());
    EXPECT_FALSE(report.Expedia());
    EXPECT_EQ(report.Order, brobBill);
    EXPECT_EQ(report.Layout(), brlJournal);
    // Expedia and "Specified" exclude each other, and the one set last wins. With neither, the
    // layout is the lines.
    report.SetExpedia(true);
    EXPECT_FALSE(report.Specified());
    EXPECT_EQ(report.Layout(), brlExpedia);
    report.SetExpedia(false);
    EXPECT_EQ(report.Layout(), brlLines);
    report.SetReference(true);
    // With references on, main reservations and guests can't both be off, so dropping the first
    // brings in the second.
    report.SetReferenceMain(false);
    EXPECT_TRUE(report.ReferenceGuests());
    // The types' "All" and "None", with "Settled" grey after either.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "All" : "None");
        report.SetSpecified(false);
        // The values are set against the expected result first: approved off, invoice number the
        // opposite of on, settled at yes. SetAllTypes must then change them and can't pass by
        // leaving them alone.
        report.SetAproved(false);
        report.InvoiceNumber = !on;
        report.Settled = ynYes;
        report.SetAllTypes(on);
        EXPECT_TRUE(report.Aproved());
        EXPECT_EQ(report.Cancelled(), on);
        EXPECT_EQ(report.Reference(), on);
        EXPECT_EQ(report.InvoiceNumber, on);
        EXPECT_EQ(report.Settled, ynUndefined);
    }
    report.SetSpecified(true);
    // "All" does not override "Specified", so the cancelled bills stay off although every type was
    // asked for.
    report.SetAllTypes(true);
    EXPECT_FALSE(report.Cancelled()) << "\"Specified\" holds \"Cancelled\" off";
}

TEST_F(BillJournalReportDb, InvoiceNumberShowsSettledAndTheTypesAllAndNoneSetThem)
{
    for (const bool used : {false, true}) {
        SCOPED_TRACE(used ? "invoice numbers in use" : "no invoice numbers");
        EXPECT_TRUE(THotelSetupTX::SetSetting(hsUseInvoiceNumber, used ? "1" : "0", 0));
        THotelSetupTX::CacheClear(true);
        // The form is made after the setting and the cleared cache, because it decides on the
        // invoice number box from the setting.
        TBillReportForm form(nullptr);
        form.show();
        QApplication::processEvents();
        // isHidden asks about the box itself, whether or not the window around it is on screen.
        EXPECT_EQ(!form.cbInvoiceNo->isHidden(), used);
        EXPECT_TRUE(form.cbSettled->isHidden());
        // Without invoice numbers the box is hidden, so there is nothing further to click.
        if (!used)
            continue;
        form.cbInvoiceNo->click();
        EXPECT_TRUE(form.XX().InvoiceNumber);
        EXPECT_FALSE(form.cbSettled->isHidden());
        // Grey is the undefined state, in which settled and unsettled bills are not told apart.
        EXPECT_EQ(form.cbSettled->checkState(), Qt::PartiallyChecked);
        // Grey, then ticked: the criteria line says so once the toggles are read.
        form.cbSettled->click();
        // A three-state box goes from grey to ticked on one click. Asserted because the lines
        // below depend on that state.
        ASSERT_EQ(form.cbSettled->checkState(), Qt::Checked);
        // A click on another toggle makes the form read its boxes into the report, which brings
        // the ticked "Settled" along.
        form.cbRefNo->click();
        EXPECT_EQ(form.XX().Settled, ynYes);
        EXPECT_TRUE(form.XX().TypesLine().contains(QStringLiteral("Invoice Number, Settled")))
            << form.XX().TypesLine().toStdString();
        form.btNone->click();
        EXPECT_FALSE(form.cbInvoiceNo->isChecked());
        EXPECT_TRUE(form.cbSettled->isHidden());
        // "None" also resets "Settled", so a hidden box leaves no filter behind.
        EXPECT_EQ(form.XX().Settled, ynUndefined);
        form.btAll->click();
        EXPECT_TRUE(form.cbInvoiceNo->isChecked());
        // "All" brings the box back grey, not ticked as it was before "None".
        EXPECT_EQ(form.cbSettled->checkState(), Qt::PartiallyChecked);
        EXPECT_FALSE(form.cbSettled->isHidden());
    }
}

TEST_F(BillJournalReportDb, TheSelectedBillsOfEachChoice)
{
    struct Case {
        const char* Why;
        std::function<void(TBillReportXX&)> Set;
        std::function<QList<int>()> Expected;
    };
    const Case cases[] = {
        {"lines: the paid bills made and cancelled in the period", [](TBillReportXX&) {},
         [this] {
             // The unpaid bill is missing although "No payment" is checked: the lines layout lists
             // bills with payments, and that entry brings in 502 in the specified journal alone.
             return QList<int>{paid, cancelled};
         }},
        {"lines: the cancelled ones", [](TBillReportXX& R) { R.SetAproved(false); },
         [this] { return QList<int>{cancelled}; }},
        {"specified with \"No payment\"", [](TBillReportXX& R) { R.SetSpecified(true); },
         [this] {
             // "Specified" switches cancelled bills off, so 503 goes and the unpaid 502 comes in.
             return QList<int>{paid, unpaid};
         }},
        {"specified without \"No payment\": only paid bills",
         [](TBillReportXX& R) {
             R.SetSpecified(true);
             R.Payments[0].Checked = false;
         },
         [this] { return QList<int>{paid}; }},
        {"reservations' bills", [](TBillReportXX& R) { R.SetReference(true); }, [this] { return QList<int>{paid}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        auto report = Report();
        c.Set(*report);
        // Asserted because Bills() is dereferenced next and the result would be of no use after a
        // failed preparation.
        ASSERT_TRUE(report->PrepareNew().has_value());
        EXPECT_EQ(Keys(*report->Bills()), c.Expected());
    }
}

TEST_F(BillJournalReportDb, RefusedFiltersAndEmptySelectionsMakeNoReport)
{
    const QString one = QStringLiteral("\"Customer number\" takes one whole number. Correct it or clear the field.");
    const QString none = QStringLiteral("Sorry, no items meet the search criteria");
    // The first three are refused for their form, even the lists and ranges that the batch reprint
    // accepts in its number fields. "99" is a proper number but matches no bill, so it gets as far
    // as the selection and gives the other message.
    for (const auto& [text, message] :
         {std::pair{"1-5", one}, std::pair{"7, 8", one}, std::pair{"x", one}, std::pair{"99", none}}) {
        SCOPED_TRACE(text);
        prompter.Messages.clear();
        auto report = Report();
        report->CustomerNumber = QLatin1String(text);
        EXPECT_FALSE(report->PrepareNew().has_value());
        // One message per attempt, so a refused number does not also report an empty selection.
        EXPECT_EQ(prompter.Messages, QStringList{message});
    }
}

TEST_F(BillJournalReportDb, ReportAutomationMakesTheJournalFromItsType)
{
    const std::unique_ptr<TReportFormXX> made = TReportFormRegistry::Create(rartBillJournal);
    // The registry returns the base type, so the cast proves which report was made. Asserted
    // because the name is read from the same object.
    ASSERT_TRUE(dynamic_cast<TBillReportXX*>(made.get()));
    EXPECT_EQ(made->ReportName(), QStringLiteral("VendrixBillReport"));
}

TEST_F(BillJournalReportDb, TheThreeLayoutsPrintTheirPages)
{
    // The expected texts are kept per case, under the case's file name with ".pdf.txt" added, such
    // as "journal.pdf.txt".
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("bills"));
    struct Case {
        const char* File;
        std::function<void(TBillReportXX&)> Set;
    };
    const Case cases[] = {
        {"journal",
         [](TBillReportXX& R) {
             R.SetSpecified(true);
             // The setting stays on for the cases after this one, since nothing in the loop turns
             // it off. The lines and Expedia texts are therefore made with it too, and moving this
             // case would change what they are compared with.
             EXPECT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, "1", -1));
             THotelSetupTX::CacheClear(true);
         }},
        {"lines",
         [](TBillReportXX& R) {
             R.ShowDueDate = true;
             R.TodayPayments = false;
         }},
        {"expedia",
         [](TBillReportXX& R) {
             R.SetExpedia(true);
             R.ExternalEntityId = QStringLiteral("4711");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        auto report = Report();
        // Set runs before PrepareNew because both the toggles and the setting shape the selection
        // and the layout.
        c.Set(*report);
        ASSERT_TRUE(report->PrepareNew().has_value());
        const QString text = Pages(*report, QLatin1String(c.File) + QStringLiteral(".pdf"));
        EXPECT_TRUE(golden.Matches(text.toUtf8(), QLatin1String(c.File) + QStringLiteral(".pdf.txt")));
    }
}

TEST_F(BillJournalReportDb, TheCashRegisterColumnsPrintOnlyWithTheSwedishCashRegister)
{
    // Gives the paid bill a cash register record. It exists in every round, so its absence from
    // the pages elsewhere is due to the setting and not to missing data.
    db.Exec(QStringLiteral("INSERT INTO ReceiptFiscal (FkInvoice, CashId, CashRegisterMarking, ExternalNumber,"
                           " ManufactIdFCU) VALUES (%1, 1, 'KASSA-7', 'CTRL-1', 'FCU-4711')")
                .arg(paid));
    for (const bool sweden : {false, true})
        for (const bool specified : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(sweden ? "sweden" : "elsewhere", specified ? "journal" : "lines")
                             .toStdString());
            EXPECT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, sweden ? "1" : "0", -1));
            THotelSetupTX::CacheClear(true);
            auto report = Report();
            report->SetSpecified(specified);
            ASSERT_TRUE(report->PrepareNew().has_value());
            const QString text = Pages(*report, QStringLiteral("sweden.pdf"));
            // Three headings and two values of the record. Comparing with sweden checks both ways:
            // printed with the setting on, absent with it off.
            for (const char* printed : {"Cash Register marking", "Serial no", "Registered", "KASSA-7", "FCU-4711"})
                EXPECT_EQ(text.contains(QLatin1String(printed)), sweden) << printed;
            // The bill's registration, day and time.
            EXPECT_EQ(text.contains(QRegularExpression(QStringLiteral("17\\.05\\.2026 \\d\\d:\\d\\d"))), sweden);
            // The header band grows by 3.969, from 26.194 to 30.163, to take the extra headings,
            // by the same amount in both layouts.
            EXPECT_DOUBLE_EQ(PageHeader(*report).Height, sweden ? 30.163 : 26.194);
        }
    // The online agency's header only grows.
    for (const bool sweden : {false, true}) {
        EXPECT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, sweden ? "1" : "0", -1));
        THotelSetupTX::CacheClear(true);
        auto report = Report();
        report->SetExpedia(true);
        ASSERT_TRUE(report->PrepareNew().has_value());
        // Here the band grows by 9.773, from 36 to 45.773.
        EXPECT_DOUBLE_EQ(PageHeader(*report).Height, sweden ? 45.773 : 36);
    }
}

TEST_F(BillJournalReportDb, ExcelOutputKeepsFootersAndLaterHeadersOnlyWhenTheSettingAsks)
{
    struct Case {
        TReportOutputType Output;
        bool Setting;
        bool Footer;
        bool EveryHeader;
    };
    // Preview and print keep footer and headers even with the setting off. The setting matters for
    // Excel alone, where off drops the footer and limits the header to the first page.
    const Case cases[] = {
        {rotPreview, false, true, true},
        {rotPrint, false, true, true},
        {rotExcel, false, false, false},
        {rotExcel, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("output %1, setting %2").arg(int(c.Output)).arg(c.Setting).toStdString());
        EXPECT_TRUE(THotelSetupTX::SetSetting(hsShowHeaderFooterInExcelExport, c.Setting ? "1" : "0", 0));
        THotelSetupTX::CacheClear(true);
        auto report = Report();
        report->SetSpecified(true);
        ASSERT_TRUE(report->PrepareNew().has_value());
        // Set after PrepareNew and still in time, because Pages and PageHeader each bind the
        // layout anew.
        report->ReportOutputType = c.Output;
        // The page count stands in the footer, so its text shows whether the footer was printed.
        EXPECT_EQ(Pages(*report, QStringLiteral("excel.pdf")).contains(QStringLiteral("Page 1 of 1")), c.Footer);
        // The band's visibility is an expression: empty shows it on every page, "Page = 1" on the
        // first one only.
        EXPECT_EQ(PageHeader(*report).Visible, c.EveryHeader ? QString() : QStringLiteral("Page = 1"));
    }
}

// The journal saved under a typed name: the name's extension chooses the
// writer, whichever kind the dialog's list stood on; a kind no writer makes is
// refused and told.
TEST_F(BillJournalReportDb, ReportFileNamesATypedNameGetsTheKindItsExtensionSays)
{
    // Takes the place of opening the saved file, so the test can see which name was handed over.
    QStringList opened;
    TReportFormHooks::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    // The file information works in the temporary folder during this test and is freed again at
    // the end.
    GetFileInfo().Init(folder.path());
    struct Case {
        const char* Device;
        const char* Typed;
        QByteArray Start; // empty: refused
    };
    // The device and the extension disagree in every case, so the result shows which of them
    // decides. The starts are the marks of the formats: "%PDF" for PDF, "PK" for the zip container
    // of an xlsx file, the doctype for HTML.
    for (const Case& c : {Case{"XLSReport", "journal.pdf", "%PDF"}, Case{"PDFFile", "journal.xlsx", "PK"},
                          Case{"XLSReport", "journal.htm", "<!DOCTYPE html>"}, Case{"XLSReport", "journal.rtf", {}}}) {
        SCOPED_TRACE(c.Typed);
        const QString wanted = folder.filePath(QLatin1String(c.Typed));
        // Set anew in each round because it refers to c and wanted, which live for one round only.
        TReportFormHooks::SetFileDialog([&](const QString&, const QString&) {
            return TReportFileChoice{true, QLatin1String(c.Device), wanted};
        });
        prompter.Messages.clear();
        opened.clear();
        auto report = Report();
        report->SetSpecified(true);
        // PrepareNew is not called here: Save2File prepares the report, asks for the name and
        // writes the file. It gives false when the kind is refused.
        EXPECT_EQ(report->Save2File(), !c.Start.isEmpty());
        if (c.Start.isEmpty()) {
            // A refusal must not leave an empty or half-written file under the typed name.
            EXPECT_FALSE(QFile::exists(wanted));
            EXPECT_EQ(prompter.Messages.size(), 1);
            continue;
        }
        // Opened once and under the very name typed, so no second extension was added for the
        // device.
        ASSERT_EQ(opened, QStringList{wanted});
        QFile file(wanted);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The first bytes are enough to tell the writer. The rest of the content is covered by the
        // tests of the pages.
        EXPECT_TRUE(file.read(64).startsWith(c.Start));
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    }
    FreeFileInfo();
}

} // namespace vendrix
