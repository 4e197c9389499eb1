/*
 * Selects the bills that the filters keep and reprints them one after another on a printer chosen
 * once. PrepareNew is the way in: for print output it calls PrintBatch, which checks the copy
 * counts, lets SelectBills turn the filters into a list of invoice keys, asks for the printer and
 * hands each key to Reprinter. SelectBills relies on NumberLists for the three typed fields, and a
 * refused filter ends the run before the printer dialog opens. SetFormComponents and
 * ReadProperties both fill the staff and payment lists, one with defaults and one with the stored
 * choice.
 */
#include "reports/BillBatchReportXX.h"

#include "core/Dialog.h"
#include "receipts/output/ReceiptCX.h"
#include "reports/BillReportFilter.h"
#include "reports/ReportFormHooks.h"
#include "reports/ReportNumberFilter.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

namespace vendrix {

namespace {

// The context equals ClassName(), so both must change together; Qt returns AText itself when it
// finds no translation.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TBillBatchReportForm", AText);
}

// A login object that exists but is not signed in counts as none, so callers need a single null
// test.
TLoginSMX* SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

void Warn(const QString& AText)
{
    TDialog::MessageDLGCenter(nullptr, AText, mtWarning, {mbOK});
}

using ReportCheckList::Apply;
using ReportCheckList::Ids;
using ReportCheckList::KeysCSV;

// The receipt controller's reprint: each copy printed as a reprint or a bill copy.
TResultCodeFolio ReprintThroughReceipts(const TBillBatchReprint& AReprint)
{
    // The loop ends at the first code other than rcfNone and returns it: with Copies 3 and an
    // error on the second copy, the third is not tried. Copies 0 prints nothing and still returns
    // rcfNone.
    TReceiptCX receipts;
    TResultCodeFolio code = rcfNone;
    for (int copy = 0; copy < AReprint.Copies && code == rcfNone; ++copy)
        code = receipts.ReprintInvoice(AReprint.PkInvoice, AReprint.PrintType, AReprint.Printer);
    return code;
}

} // namespace

// SettingsName() is static, so it can be called here before the object is built.
TBillBatchReportXX::TBillBatchReportXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName), Reprinter(ReprintThroughReceipts)
{
}

TBillBatchReportXX::~TBillBatchReportXX() = default;

TFolioTypeSet TBillBatchReportXX::AllFolioTypes()
{
    return {ftSales, ftInvoice, ftRoom, ftHall, ftTable, ftMain};
}

void TBillBatchReportXX::LoadPayments()
{
    Payments = BillReportFilter::Payments(Text("No payment"));
}

void TBillBatchReportXX::LoadUsers(bool ASelectLoginUser)
{
    Users = BillReportFilter::Users(IncludeDeletedUsers, ASelectLoginUser);
}

// The lists are written field by field, so after a false return the earlier ones may already be
// filled; read them only after true.
bool TBillBatchReportXX::NumberLists(QString& ABills, QString& ACustomers, QString& AOwnerHouses) const
{
    // The tuples hold references, so the assignment to list below writes straight into the
    // caller's string. QT_TRANSLATE_NOOP only marks the captions for translation; Text() looks one
    // up when its field is refused.
    const std::initializer_list<std::tuple<const QString&, QString&, const char*>> fields = {
        {BillNumbers, ABills, QT_TRANSLATE_NOOP("TBillBatchReportForm", "Bill number")},
        {CustomerNumbers, ACustomers, QT_TRANSLATE_NOOP("TBillBatchReportForm", "Customer number")},
        {OwnerHouseNumbers, AOwnerHouses, QT_TRANSLATE_NOOP("TBillBatchReportForm", "Owner House Numbers")}};
    for (const auto& [text, list, caption] : fields) {
        const std::optional<QString> numbers = ReportNumberFilter::NumberList(text);
        if (!numbers) {
            Warn(ReportNumberFilter::RefusalText(Text(caption)));
            return false;
        }
        list = *numbers;
    }
    return true;
}

std::optional<QList<int>> TBillBatchReportXX::SelectBills() const
{
    QString bills, customers, ownerHouses;
    if (!NumberLists(bills, customers, ownerHouses))
        return std::nullopt;
    const QString users = KeysCSV(Users, true);
    const QString payments = KeysCSV(Payments, true);
    // An empty list would select nothing; it is a choice the user has not made.
    if (users.isEmpty()) {
        Warn(Text("Check at least one member of the staff."));
        return std::nullopt;
    }
    if (payments.isEmpty()) {
        Warn(Text("Check at least one payment."));
        return std::nullopt;
    }
    if (FolioTypes.IsEmpty()) {
        Warn(Text("Check at least one folio kind."));
        return std::nullopt;
    }
    // Read by position, because LoadPayments puts "No payment" first. Its key 0 also goes into
    // payments when checked, so "No payment" alone passes the test for an empty list.
    const bool noPayment = !Payments.isEmpty() && Payments.first().Checked;
    TLoginSMX* login = SignedIn();
    TReceiptFX selection;
    // The end is the start of the day after the To date: 1 to 3 March is handed over as 1 March
    // 00:00 to 4 March 00:00, so the whole 3rd lies inside. Without a signed-in user the hotel
    // number is 0.
    selection.SelectForBillBatchReport(users, payments, bills, customers, ownerHouses, FolioTypes,
                                       GetFromDate().startOfDay(), GetToDate().addDays(1).startOfDay(), OwnerHouseOnly,
                                       noPayment, Order, login ? login->HotelCustomerNumber() : 0);
    selection.Open();
    // Should the selection return a bill in several rows, its first row fixes its place: keys 7,
    // 9, 7 become 7, 9, and bill 7 goes to the printer once.
    QList<int> keys;
    for (selection.First(); !selection.Eof(); selection.Next())
        if (const int key = selection.FieldByName(QStringLiteral("PkInvoice")).toInt(); !keys.contains(key))
            keys << key;
    return keys;
}

int TBillBatchReportXX::PrintBatch()
{
    // Reprint takes precedence over Copies. With Reprint 0, bill copies need both Copies of at
    // least 1 and a signed-in user; either one lacking gives the same message.
    if (Reprint < 1 && (Copies < 1 || !SignedIn())) {
        Warn(Text("Fill number of copies in Reprint or Copy options!!"));
        return 0;
    }
    const std::optional<QList<int>> bills = SelectBills();
    if (!bills)
        return 0;
    if (bills->isEmpty()) {
        Warn(Text("Sorry, no items meet the search criteria"));
        return 0;
    }
    QString printer;
    int dialogCopies = 1;
    if (!TReportFormHooks::ChoosePrinter(Text("Bill Batch"), printer, dialogCopies))
        return 0;
    TBillBatchReprint reprint;
    reprint.Printer = printer;
    reprint.PrintType = Reprint >= 1 ? bptReprint : bptCopy;
    reprint.Copies = Reprint >= 1 ? Reprint : Copies;
    int printed = 0;
    // A bill that returns an error is left out of the count but does not stop the batch: of three
    // bills with the second failing, the third is still printed and the result is 2.
    for (const int key : *bills) {
        reprint.PkInvoice = key;
        if (Reprinter(reprint) == rcfNone)
            ++printed;
    }
    return printed;
}

std::optional<TReportJob> TBillBatchReportXX::PrepareNew()
{
    TReportFormXX::PrepareNew();
    if (ReportOutputType == rotPreview)
        TDialog::MessageDLGCenter(nullptr, Text("There is no Preview method handler defined!"), mtInformation, {mbOK});
    else if (ReportOutputType == rotMail)
        TDialog::MessageDLGCenter(nullptr, Text("There is no Email method handler defined!"), mtInformation, {mbOK});
    else if (ReportOutputType == rotPrint)
        PrintBatch();
    // No output type yields a job, since the bills leave through Reprinter and not through a
    // report.
    return std::nullopt;
}

void TBillBatchReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    // Must be set before LoadUsers, which reads it to decide whether inactive staff are listed.
    IncludeDeletedUsers = true;
    LoadUsers(true);
    LoadPayments();
    FolioTypes = AllFolioTypes();
    Reprint = 1;
    Copies = 0;
    Order = brobBill;
}

void TBillBatchReportXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    APSFile.WriteString(AKey, QStringLiteral("Users"), KeysCSV(Users, false));
    APSFile.WriteString(AKey, QStringLiteral("Payment"), KeysCSV(Payments, false));
    APSFile.WriteInteger(AKey, QStringLiteral("Reprint"), Reprint);
    APSFile.WriteInteger(AKey, QStringLiteral("Copy"), Copies);
}

void TBillBatchReportXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    // The lists have to exist before the stored keys can be applied to them. They are loaded with
    // everything checked, without the preselection of the signed-in user, so that the stored
    // choice alone decides.
    LoadUsers(false);
    LoadPayments();
    Apply(Users, Ids(APSFile.ReadString(AKey, QStringLiteral("Users"), QString())), false);
    Apply(Payments, Ids(APSFile.ReadString(AKey, QStringLiteral("Payment"), QString())), false);
    // Stored counts are forced into 0 to 99, so 250 becomes 99 and -3 becomes 0. Missing keys give
    // one reprint and no copies, the same as SetFormComponents.
    Reprint = std::clamp(APSFile.ReadInteger(AKey, QStringLiteral("Reprint"), 1), 0, 99);
    Copies = std::clamp(APSFile.ReadInteger(AKey, QStringLiteral("Copy"), 0), 0, 99);
}

} // namespace vendrix
