// The output rules at run time: which rule of the terminal a document takes
// (kind, device, payment), when the user is asked to choose, how printers and
// templates are located, the cash-drawer route and a terminal the database does
// not know.

#include "OutputRulesFixture.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/DataSet.h"
#include "data/SqlParams.h"
#include "settings/HotelSetupTX.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class OutputRules : public TOutputRulesTest {};

// The payment lines of a receipt.
TRowSet Payments(std::initializer_list<int> AWares)
{
    TRowSet rows({TFieldDef{QStringLiteral("WareNumber"), ftInteger}});
    for (int ware : AWares)
        rows.LoadRow({ware});
    rows.First();
    return rows;
}

TEST_F(OutputRules, TheKindsRuleIsChosenByPaymentAndCardTerminalDroppingConditionsNothingPasses)
{
    Rule(1, 14, 1, 2, -1, 10);          // sale on the office printer, any payment
    Rule(1, 14, 2, 1, -1, 10, 500);     // sale paid with ware 500 on the receipt printer
    Rule(1, 14, 3, 4, pdPinpad, 10);    // sale on the Wi-Fi card terminal
    Rule(1, 15, 1, 1, pdPrinter, 11);   // invoice: no card-terminal rule
    Rule(2, 14, 1, 6, -1, 10);          // another terminal's rule never takes part

    struct Case {
        const char* Name;
        TDocumentType Kind;
        bool Pinpad;
        QList<int> Wares;
        const char* Printer;
        int Rows;
        TOutputDevice Device = pdPrinter;
    } cases[] = {
        // A rule without a device takes the caller's: it is no card-terminal rule.
        {"no payment: the first rule without a card terminal", dtSale, false, {}, "Office HP", 2},
        {"the payment's own rule", dtSale, false, {500}, "Receipt", 1},
        {"a payment no rule names: that condition is dropped", dtSale, false, {999}, "Office HP", 2},
        {"with a card terminal only its rules", dtSale, true, {500}, "Pinpad printer", 1, pdPinpad},
        {"no card-terminal rule: the device condition is dropped", dtInvoice, true, {}, "Receipt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GetLoginSMX()->SetWifiPinpadIsAvailable(c.Pinpad);
        auto rules = Manager("TILL-1");
        TRowSet payments = Payments({});
        for (int ware : c.Wares)
            payments.LoadRow({ware});
        TOutputRuleVO request;
        request.SetOutputKindDirect(c.Kind, pdPrinter, 0);
        request.SetTerminalName4Client("TILL-1");
        EXPECT_TRUE(rules->SetupOutputKind(&request, Hotel, &payments));
        EXPECT_EQ(rules->OutputRule().Client().RecordCount(), c.Rows);
        EXPECT_EQ(request.PrinterName(), QString::fromLatin1(c.Printer)) << "the answer is copied back";
        EXPECT_EQ(request.OutputDevice(), c.Device);
    }
}

TEST_F(OutputRules, TheUserChoosesARuleOnlyWhenTheRulesDiffer)
{
    Rule(1, 15, 1, 1, -1, 10);
    Rule(1, 15, 2, 2, -1, 11); // invoices: two templates
    Rule(1, 16, 1, 1, -1, 10);
    Rule(1, 16, 2, 2, -1, 10); // room bills: one template
    Rule(1, 4, 1, 1, -1, 0);
    Rule(1, 4, 2, 2, -1, 0);   // kitchen: never asked

    struct Case {
        TDocumentType Kind;
        TOutputDevice Device;
        bool Asked;
    } cases[] = {
        {dtInvoice, pdScreen, true},  {dtRoom, pdScreen, false}, {dtRoom, pdPrinter, true},
        {dtInvoice, pdEmail, true},   {dtRoom, pdEmail, false},  {dtKitchen, pdPrinter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DocumentTypeNames[c.Kind].toStdString() + " to " + OutputDeviceNames[c.Device].toStdString());
        auto rules = Manager("TILL-1");
        int asked = 0;
        rules->OnClientDialog = [&] {
            ++asked;
            rules->OutputRule().Client().Last(); // the user takes the second rule
        };
        rules->SetupOutputKind(c.Kind, c.Device, Hotel);
        EXPECT_EQ(asked, c.Asked ? 1 : 0);
    }

    // A cancelled choice gives no answer.
    auto rules = Manager("TILL-1");
    rules->OnClientDialog = [&] { rules->EventData().ResultCode = rcfPrintDevice; };
    EXPECT_FALSE(rules->SetupOutputKind(dtInvoice, pdScreen, Hotel));
}

TEST_F(OutputRules, PrintersAreLocatedOnTheScreenInstalledOrUnderASessionName)
{
    Rule(1, 21, 1, 3, pdPrinter, 10);  // reports preview on the screen
    Rule(1, 8, 1, 5, pdPrinter, 10);   // confirmations on a redirected printer
    Rule(1, 4, 1, 1, pdPrinter, 0);    // kitchen

    auto rules = Manager("TILL-1");
    TOutputRuleVO& answer = rules->OutputRuleCurrent();
    ASSERT_TRUE(rules->SetupOutputKind(dtReport, pdPrinter, Hotel));
    EXPECT_EQ(answer.PrinterName(), "Screen");
    EXPECT_EQ(answer.GetOutputDeviceReal(), pdScreen);
    EXPECT_EQ(spooler.PrinterReads, 0) << "the screen needs no printer list";
    QString name;
    EXPECT_FALSE(rules->GetReportPrinterName(name));
    EXPECT_EQ(name, "Screen");

    ASSERT_TRUE(rules->SetupOutputKind(dtConfirmation, pdPrinter, Hotel));
    EXPECT_EQ(answer.PrinterName(), "Front Desk (Session 3)") << "found on the second pass";
    EXPECT_EQ(answer.ResultCode, rcfNone);
    EXPECT_TRUE(rules->GetConfirmationPrinterName(name));
    EXPECT_EQ(name, "Front Desk") << "the name as stored";

    // A kitchen printer that is not in the table.
    int told = 0;
    rules->OnNotifyView = [&] { ++told; };
    EXPECT_FALSE(rules->SetupOutputKind(dtKitchen, pdPrinter, 99, Hotel));
    EXPECT_EQ(answer.ResultCode, rcfPrintDevice);
    EXPECT_EQ(answer.PrinterName(), "");
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(rules->SetupOutputKind(dtKitchen, pdPrinter, 1, Hotel));
    EXPECT_EQ(answer.PrinterName(), "Receipt");
}

TEST_F(OutputRules, TemplatesComeFromTheRuleTheHotelsBindingAndTheCountryVariant)
{
    Rule(1, 14, 1, 1, -1, 10);                    // the hotel's own country: the master
    Rule(1, 15, 1, 1, -1, 10, 0, Sweden);         // a Swedish rule: the Swedish variant
    Rule(1, 16, 1, 1, -1, 10, 0, Norway);         // Norway is served by the Danish master
    Rule(1, 17, 1, 1, -1, 0);                     // tables: the hotel's binding of the printer type
    Rule(1, 3, 1, 1, -1, 0, 0, 0, QStringLiteral("A4")); // card slips on A4

    struct Case {
        TDocumentType Kind;
        const char* Template;
        int Number;
    } cases[] = {{dtSale, "Receipt A", 10}, {dtInvoice, "Receipt A SE", 12}, {dtRoom, "Receipt A", 10},
                 {dtTable, "Receipt B", 11}, {dtCreditCard, "A4", 0}};
    auto rules = Manager("TILL-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(DocumentTypeNames[c.Kind].toStdString());
        EXPECT_TRUE(rules->SetupOutputKind(c.Kind, pdPrinter, Hotel));
        EXPECT_EQ(rules->OutputRuleCurrent().TemplateName(), QString::fromLatin1(c.Template));
        EXPECT_EQ(rules->OutputRuleCurrent().TemplateNumber(), c.Number);
    }

    // Another hotel has no binding for tables: the template cannot be found.
    int told = 0;
    rules->OnNotifyView = [&] { ++told; };
    EXPECT_FALSE(rules->SetupOutputKind(dtTable, pdPrinter, 1002 + 1));
    EXPECT_TRUE(rules->EventData().ResultCodeSet.Contains(rcfReceiptTemplate));
    EXPECT_EQ(rules->EventData().TableName, "HotelNameById=1003 not found.");
    EXPECT_EQ(told, 1);
}

TEST_F(OutputRules, ACardSlipWithoutPrinterTakesTheSaleRules)
{
    Rule(1, 3, 1, 0, -1, 0, 0, 0, QStringLiteral("A4")); // the A4 slip layout, no printer
    Rule(1, 14, 1, 6, -1, 10);
    auto rules = Manager("TILL-1");
    EXPECT_TRUE(rules->SetupOutputKind(dtCreditCard, pdPrinter, Hotel));
    EXPECT_EQ(rules->OutputRuleCurrent().PrinterName(), "Bar printer");
    EXPECT_EQ(rules->OutputRuleCurrent().OutputKind(), dtSale);

    // TILL-2 has no card-slip rule at all: no answer.
    auto other = Manager("TILL-2");
    EXPECT_FALSE(other->SetupOutputKind(dtCreditCard, pdPrinter, Hotel));
    EXPECT_EQ(other->OutputRuleCurrent().PrinterName(), "");
}

TEST_F(OutputRules, TheCashDrawerRouteIsFoundOnceAndATerminalWithoutSaleRulesIsNotSearchedAgain)
{
    Rule(1, 14, 1, 2, -1, 10); // no control code
    Rule(1, 14, 2, 6, -1, 10); // the bar printer opens the drawer
    Rule(2, 4, 1, 1, -1, 0);   // TILL-2: kitchen only

    auto till1 = Manager("TILL-1");
    ASSERT_TRUE(till1->CanNoSale());
    EXPECT_EQ(till1->OutputRuleCurrent().EscapeCodePrinter(), (TPrinterRecord{6, "Bar printer", "[p0[25][250]"}));

    auto till2 = Manager("TILL-2");
    EXPECT_FALSE(till2->CanNoSale());
    const quint64 before = TBaseQuery::StatementsRun();
    till2->CloseData4Refresh();
    EXPECT_FALSE(till2->CanNoSale());
    EXPECT_EQ(TBaseQuery::StatementsRun(), before) << "no further reads";
}

TEST_F(OutputRules, ATerminalWithoutRowGetsNoRulesAndTheViewIsTold)
{
    Rule(1, 14, 1, 1, -1, 10);
    Rule(2, 14, 1, 2, -1, 10);
    auto rules = Manager("GHOST");
    QStringList told;
    rules->OnNotifyView = [&] { told << rules->EventData().TableName; };
    EXPECT_FALSE(rules->SetupOutputKind(dtSale, pdPrinter, Hotel));
    EXPECT_EQ(rules->OutputRuleCurrent().PrinterName(), "");
    EXPECT_EQ(rules->OutputRule().Client().RecordCount(), 0) << "not the rules of every terminal";
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.first(), "Terminals");
}

TEST_F(OutputRules, ACommandFilePrinterCountsOnlyInsideTheCommandFolder)
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(folder.isValid() && elsewhere.isValid());
    for (const QString& path : {folder.filePath("print.cmd"), elsewhere.filePath("print.cmd")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        QString Setting, FullPath;
        bool Allowed;
    } cases[] = {
        {folder.path(), QStringLiteral("\"%1\" /p").arg(folder.filePath("print.cmd")), true},
        {folder.path(), elsewhere.filePath("print.cmd"), false},
        {folder.path(), folder.path() + QStringLiteral("/../") + QDir(elsewhere.path()).dirName() + "/print.cmd", false},
        {folder.path(), QStringLiteral("print.cmd"), false},
        {folder.path(), folder.filePath("missing.cmd"), false},
        {QString(), folder.filePath("print.cmd"), false},
    };
    Rule(1, 7, 1, 7, pdPrinter, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FullPath.toStdString());
        THotelSetupTX::SetSetting(hsPrinterCommandFolder, c.Setting, 0);
        db.Exec(QStringLiteral("DELETE FROM Printers WHERE PrinterNumber = 7"));
        TSqlParams params;
        params.Set(QStringLiteral("path"), c.FullPath);
        db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (7, 'Command', :path)", params);
        auto rules = Manager("TILL-1");
        rules->SetupOutputKind(dtLetter, pdPrinter, Hotel);
        EXPECT_EQ(rules->OutputRuleCurrent().ResultCode, c.Allowed ? rcfNone : rcfPrintDeviceWindows);
    }
}

} // namespace

} // namespace vendrix
