/*
 * Turns a folio's open lines into a numbered receipt and holds the data sets and output settings
 * its printing needs. MakeReceipt settles the output and the kind of number, inserts an unnumbered
 * invoice row, links the folio's lines to it and draws the numbers last, all on the caller's
 * database state. Refusals return false, while broken preconditions and failed draws throw.
 * Queries and client data sets are created at their first use, and callbacks and the forced output
 * device are shared by all managers through one class state.
 */
#include "receipts/ReceiptMX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "data/Component.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/Nexus.h"
#include "folio/store/FolioFX.h"
#include "folio/store/ReceiptContentSP.h"
#include "folio/store/TransactionFX.h"
#include "numbers/IdentityFX.h"
#include "numbers/IdentityType.h"
#include "numbers/SeriesRowsFX.h"
#include "receipts/ReceiptDatasets.h"
#include "session/LoginSMX.h"
#include "session/output/PrinterTypeFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The state is held as a pointer to const, so a reader that took it keeps a consistent set of
// values while a new one is installed.
TServicePoint<std::shared_ptr<const TReceiptClassState>> classState{"receipts: receipt managers' class state",
                                                                    "receipts/output, at login",
                                                                    std::make_shared<const TReceiptClassState>()};

void ChangeClassState(const std::function<void(TReceiptClassState&)>& AChange)
{
    // The change is made on a copy and installed as a whole; editing the installed object would
    // alter it under its readers.
    auto changed = std::make_shared<TReceiptClassState>(*classState.Get());
    AChange(*changed);
    classState.Install(std::move(changed));
}

// Gives readable names for the error text of a failed draw; other types show as their number.
QString IdentityTypeName(TIdentityType AType)
{
    switch (AType) {
    case idtBill:
        return QStringLiteral("idtBill");
    case idtInvoice:
        return QStringLiteral("idtInvoice");
    case idtPrebill:
        return QStringLiteral("idtPrebill");
    default:
        return QString::number(static_cast<int>(AType));
    }
}

// The process-wide query of a folio's payment types.
TTransactionFX& PaymentTypesQuery()
{
    using TShared = TObjectComponent<TTransactionFX>;
    // The name is the key under which the nexus keeps the query. The select is set up only on
    // creation; later callers just change the parameters and reopen it.
    const QString name = QStringLiteral("TReceiptMX_UpdatePayments4ReceiptSetup");
    TShared& shared = GetNexus().FindOrCreate<TShared>(name, [&] {
        auto query = std::make_unique<TTransactionFX>();
        query->SelectPaymentTypes();
        return std::make_unique<TShared>(name, std::move(query));
    });
    return *shared.Item;
}

// A missing column or an empty data set counts as false, so callers may pass sets that lack the
// flag.
bool BoolField(const TDataSet& ADataset, const QString& AName)
{
    return ADataset.FieldExists(AName) && !ADataset.IsEmpty() && ADataset.FieldByName(AName).toBool();
}

} // namespace

// Both outputs exist from construction on, which is why the methods use FOutputReceipt without a
// null test. The receipt and its lines are created later, on demand.
TReceiptMX::TReceiptMX(TDbState* AState)
    : TBaseMX(AState), FOutputReceipt(std::make_unique<TOutputReceipt>()),
      FOutputGiftCert(std::make_unique<TOutputReceipt>())
{
}

TReceiptMX::~TReceiptMX()
{
    // An approval window left open would ask for a bill nobody holds.
    if (ApprovalPending && CloseApprovalWindow)
        CloseApprovalWindow();
    // Report items still listed mean the output's end was not reported yet. The callback runs in
    // the destructor's body, while the members it may read through this manager are still alive.
    if (!ReportItemList.isEmpty() && AfterGenerateReceipt) {
        if (FReceipt)
            FReceipt->Close();
        AfterGenerateReceipt(this);
    }
}

// The receipt is closed before it moves to the new state. Only the manager's own lines query moves
// along; one supplied from outside keeps the state it has.
void TReceiptMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    if (FReceipt) {
        FReceipt->Close();
        FReceipt->SetState(AValue);
    }
    if (FOwnTransactionReceipt)
        FOwnTransactionReceipt->SetState(AValue);
}

// Pending changes are cancelled before the receipt is closed, and the Copy flag of the bill data
// is taken back. The closing callback runs even when there was no receipt to discard.
void TReceiptMX::DiscardData()
{
    if (FReceipt) {
        if (FReceipt->HasClient())
            FReceipt->Client().CancelUpdates();
        FReceipt->Close();
    }
    if (FBillCD && FBillCD->Active() && !FBillCD->IsEmpty() && FBillCD->FieldByName(QStringLiteral("Copy")).toBool()) {
        FBillCD->Edit();
        FBillCD->SetFieldByName(QStringLiteral("Copy"), false);
        FBillCD->Post();
    }
    if (AfterGenerateReceipt)
        AfterGenerateReceipt(this);
}

// False also covers the case that no receipt or no client data set exists, so it does not always
// mean a failed write.
bool TReceiptMX::ApplyData()
{
    return FReceipt && FReceipt->HasClient() && FReceipt->Client().ExtApplyUpdates();
}

bool TReceiptMX::ValidateData()
{
    // A receipt has no rows to validate.
    return true;
}

// Reopens the client on the given state and tells whether the receipt is read with a row lock, not
// whether a row was found.
bool TReceiptMX::RefreshData(TDbState* AState)
{
    TReceiptFX& receipt = Receipt();
    if (receipt.State() == AState)
        receipt.Client().Close();
    else
        receipt.SetState(AState);
    receipt.Client().Open();
    return receipt.TableHintSet().Contains(sthRowLock);
}

// The query takes the state the manager has at the first call; later changes reach it through
// SetState.
TReceiptFX& TReceiptMX::Receipt()
{
    if (!FReceipt)
        FReceipt = std::make_unique<TReceiptFX>(FState);
    return *FReceipt;
}

// A lines query supplied from outside wins over the manager's own, which is created only when none
// was supplied. Callers must therefore not assume that it runs on FState; MakeReceipt compares the
// states for this reason.
TTransactionFX& TReceiptMX::TransactionReceipt()
{
    if (FTransactionReceipt)
        return *FTransactionReceipt;
    if (!FOwnTransactionReceipt)
        FOwnTransactionReceipt = std::make_unique<TTransactionFX>(FState);
    return *FOwnTransactionReceipt;
}

// Creates the data set with its fields at the first call and returns the same one afterwards. The
// holder is passed by reference so that the member itself is filled.
TBasicClient& TReceiptMX::Dataset(std::unique_ptr<TBasicClient>& AHolder, void (*ADefine)(QList<TFieldDef>&))
{
    if (!AHolder) {
        AHolder = std::make_unique<TBasicClient>(nullptr);
        QList<TFieldDef> fields;
        ADefine(fields);
        AHolder->SetFields(fields);
    }
    return *AHolder;
}

TBasicClient& TReceiptMX::BillCD()
{
    return Dataset(FBillCD, &CreateReceiptBillFieldDefs);
}
TBasicClient& TReceiptMX::WareCD()
{
    return Dataset(FWareCD, &CreateReceiptWareFieldDefs);
}
TBasicClient& TReceiptMX::PaymentCD()
{
    return Dataset(FPaymentCD, &CreateReceiptPaymentFieldDefs);
}
TBasicClient& TReceiptMX::VatCD()
{
    return Dataset(FVatCD, &CreateReceiptVatFieldDefs);
}

// No fields are defined here, unlike the four sets above: UpdatePayments4ReceiptSetup takes them
// over from the payment query.
TBasicClient& TReceiptMX::ReceiptPaymentCds()
{
    if (!FReceiptPaymentCds)
        FReceiptPaymentCds = std::make_unique<TBasicClient>(nullptr);
    return *FReceiptPaymentCds;
}

// The sources are asked from the most to the least specific: bill data, receipt, folio. Bill data
// with hotel 0 passes the question on, but an open receipt with a row answers even with 0.
int TReceiptMX::HotelCustomerNumber()
{
    if (FBillCD && FBillCD->Active() && !FBillCD->IsEmpty()) {
        const int hotel = FBillCD->FieldByName(QStringLiteral("HotelCustomerNumber")).toInt();
        if (hotel > 0)
            return hotel;
    }
    if (FReceipt && FReceipt->Active() && !FReceipt->IsEmpty())
        return FReceipt->Properties().FkCustomerHotel();
    if (Folio && Folio->HasFolioRow())
        return Folio->Properties().HotelCustomerNumber();
    return 0;
}

bool TReceiptMX::ReceiptModified()
{
    return FReceipt && FReceipt->HasClient() && FReceipt->Client().Modified();
}

// --- Class state ---------------------------------------------------------------

TReceiptClassState TReceiptMX::ClassState()
{
    // Returns a copy, so changing the result has no effect on the installed state.
    return *classState.Get();
}

void TReceiptMX::AssignFCU(TReceiptNotifyEvent AOnFCU)
{
    ChangeClassState([&](TReceiptClassState& AState) { AState.OnFCU = std::move(AOnFCU); });
}

void TReceiptMX::SetOnBillExport(TReceiptNotifyEvent AOnBillExport)
{
    ChangeClassState([&](TReceiptClassState& AState) { AState.OnBillExport = std::move(AOnBillExport); });
}

void TReceiptMX::SetBillCorrectionRuleSet(TFolioTypeSet AValue)
{
    ChangeClassState([&](TReceiptClassState& AState) { AState.BillCorrectionRuleSet = AValue; });
}

void TReceiptMX::SetForcedOutputDevice(TOutputDevice AValue)
{
    ChangeClassState([&](TReceiptClassState& AState) { AState.ForcedOutputDevice = AValue; });
}

// --- Making a receipt ------------------------------------------------------------

int TReceiptMX::ReceiptTypeOf(TIdentityType AIdentityType)
{
    // The number stored as the row's receipt type: 0 for a prebill, 2 for an invoice, 1 for a bill
    // and whatever else is passed.
    switch (AIdentityType) {
    case idtInvoice:
        return 2;
    case idtPrebill:
        return 0;
    default:
        return 1;
    }
}

// Without a signed-in login the department is 0, and that value goes into the row and the number
// draw alike.
int TReceiptMX::LoginDepartmentPk()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->PK_Department() : 0;
}

// Settles which number series the receipt uses. A prebill stays one; any other type passed in is
// overwritten with idtInvoice or idtBill. False means a refusal, with the reason in ResultCode.
bool TReceiptMX::ChooseIdentityType(TIdentityType& AIdentityType)
{
    if (AIdentityType == idtPrebill)
        return true;
    const TFolioType folioType = Folio ? Folio->FolioType() : ftNotDefined;
    if (THotelSetupTX::SettingBool(hsUseInvoiceNumber, 0)
        && (folioType == ftInvoice || folioType == ftRoom || folioType == ftHall)) {
        // The lines may already be open from an earlier step and are then used as they are;
        // otherwise the folio's lines are loaded first.
        TTransactionFX& lines = TransactionReceipt();
        if (!lines.Active()) {
            lines.SelectFolioByFolioNumber(Folio->FolioId(), 0, false, false);
            lines.Open();
        }
        // The first call asks without a date and the second for the system date. A hit in the
        // first but not in the second is refused; a hit in both makes an invoice, and none in the
        // first falls through to a plain bill.
        if (lines.UnprintedLedgerVoucher(QDate(), true)) {
            if (!lines.UnprintedLedgerVoucher(THotelSetupTX::SystemDateGet(), true)) {
                ResultCode = rcfPaymentLedgerTodayRq;
                return false;
            }
            AIdentityType = idtInvoice;
            return true;
        }
    }
    AIdentityType = idtBill;
    return true;
}

bool TReceiptMX::IsCorrectionRuleMet(TFolioTypeSet ABillCorrectionRuleSet)
{
    // The answer is worked out once and kept, so later calls return it whatever rule set they
    // pass. MakeReceipt sets it back to undefined for each new receipt. The deleted lines are
    // counted last, after the cheaper tests have passed.
    if (FCorrectionRuleMet == ynUndefined) {
        const bool met = !ABillCorrectionRuleSet.IsEmpty() && Folio
                         && ABillCorrectionRuleSet.Contains(Folio->FolioType4Bill())
                         && TransactionReceipt().CountDeletedAfterLastBillWrite(Folio->Properties().FolioNumber()) == 0;
        FCorrectionRuleMet = met ? ynYes : ynNo;
    }
    return FCorrectionRuleMet == ynYes;
}

// Fills the new invoice row in memory; InsertReceiptRow writes it. Folio must be set, which
// MakeReceipt checks first.
void TReceiptMX::PrepareInvoiceRow(int ALoginUserId)
{
    TReceiptFX& receipt = Receipt();
    // The query may still hold an earlier receipt, so client and query are closed and reset before
    // the insert starts. Values set before Insert would belong to that earlier use.
    receipt.SetSelectMode(receipt.SelectMode().Exclude(smNone).Exclude(smCustom));
    if (receipt.HasClient())
        receipt.Client().Close();
    receipt.Close();
    receipt.Reset();
    // A select with the table's alias may have run before: the row is written by
    // the plain column names.
    receipt.TableDef()->ClearPrefixes();
    receipt.Insert();
    // The time is kept in a member because InsertReceiptRow uses the same value as the cancel
    // date.
    FCreatedDate = THotelSetupTX::SystemDateTimeGet();
    TInvoiceAccess& row = receipt.Properties();
    row.SetCreatedDate(FCreatedDate);
    row.SetFkStaff(ALoginUserId);
    row.SetNote(Folio->Properties().Note());
    // A bill is always some hotel's: the journal and the tax files select bills by
    // their hotel. A folio stored without one bills to the hotel of the till that
    // writes the bill.
    int hotel = Folio->Properties().HotelCustomerNumber();
    // A hotel number on the folio is never replaced; the login is asked only when the folio has 0
    // or less.
    if (TLoginSMX* login = GetLoginSMX(); hotel <= 0 && login && login->SignedIn())
        hotel = login->HotelCustomerNumber();
    row.SetFkCustomerHotel(hotel);
    row.SetFkBillLayout(Folio->Properties().BillTypeNumber());
    row.SetFkCountry(FOutputReceipt->LanguageCountryPk());
    row.SetFkTemplate(FOutputReceipt->TemplateNumber());
    if (FkInvoiceCancelled > 0)
        row.SetFkInvoiceRelated(FkInvoiceCancelled);
}

int TReceiptMX::InsertReceiptRow(TIdentityType AIdentityType, int ALoginDepartmentPk)
{
    // The row is written without its numbers, which are drawn as the unit's last
    // write (DrawReceiptNumbers); no other connection sees it before then.
    TReceiptFX& receipt = Receipt();
    TInvoiceAccess& row = receipt.Properties();
    row.SetFkDepartment(ALoginDepartmentPk);
    row.SetReceiptNumber(0);
    row.SetReceiptType(ReceiptTypeOf(AIdentityType));
    // Bills and invoices start with their cancel date equal to their creation date; a prebill gets
    // none.
    if (AIdentityType != idtPrebill)
        row.SetCancelDate(FCreatedDate);
    // A new object is made for each row rather than the old one being reused, since a callback of
    // an earlier draw may still share that one.
    FMadeRow = std::make_shared<TMadeRow>();
    // Must come before ExecSQL, since it asks the insert to hand back the row that is read through
    // InsertedRow below.
    receipt.ReturnInsertedRow();
    receipt.ExecSQL();
    qint64 key = 0;
    // Without a key the lines could not be linked nor the numbers written, so the unit is given up
    // with an exception.
    if (!receipt.GetIdentity(key) || key < 1)
        throw EOrvantaException(ClassName(), QStringLiteral("MakeReceipt"), QStringLiteral("The receipt got no key"));
    row.SetPkInvoice(static_cast<int>(key));
    FMadeRow->Key = static_cast<int>(key);
    FMadeRow->Row = receipt.InsertedRow();
    return static_cast<int>(key);
}

// Brings the kept copy of the inserted row in line with the numbers written to the database. For a
// bill drawn as 120 the call is (120, 0, 120): BillNumber and ReceiptNumber become 120 and
// InvoiceNumber NULL. Numbered turns true only when every value could be set.
void TReceiptMX::NumberMadeRow(TMadeRow& AMade, int ABill, int AInvoice, int ANumber)
{
    // Column names are compared without regard to case, and a column that is absent gives a null
    // pointer, which ends the method with Numbered still false.
    const auto at = [&AMade](QLatin1String AName) -> QVariant* {
        for (auto& [name, value] : AMade.Row)
            if (name.compare(AName, Qt::CaseInsensitive) == 0)
                return &value;
        return nullptr;
    };
    QVariant* bill = at(QLatin1String("BillNumber"));
    QVariant* invoice = at(QLatin1String("InvoiceNumber"));
    QVariant* receipt = at(QLatin1String("ReceiptNumber"));
    AMade.Numbered = false;
    // The insert wrote the receipt's number 0: a number is typed as the engine
    // gives that column, and a number not drawn is NULL as the engine gives one.
    if (!bill || !invoice || !receipt || receipt->isNull())
        return;
    const QMetaType type = receipt->metaType();
    const auto number = [&type](QVariant& AValue, int AValueNumber) {
        if (AValueNumber <= 0) {
            // A QVariant built from a type alone is null but keeps that type, so the column's type
            // is not lost.
            if (!AValue.isNull())
                AValue = QVariant(AValue.metaType());
            return true;
        }
        QVariant made(AValueNumber);
        if (!made.convert(type))
            return false;
        AValue = made;
        return true;
    };
    // A receipt number of 0 or less is not written, so the column keeps the value from the insert
    // instead of turning NULL.
    AMade.Numbered = number(*bill, ABill) && number(*invoice, AInvoice) && (ANumber <= 0 || number(*receipt, ANumber));
}

void TReceiptMX::DrawReceiptNumbers(TIdentityType AIdentityType, int AHotelCustomerNumber, int ALoginDepartmentPk,
                                    int APkInvoice)
{
    // A chain's tills share the bill series' row: it stays locked from the draw to
    // the commit, so the draw and the row's numbers are the unit's last write.
    TReceiptFX& receipt = Receipt();
    int bill = 0;
    int invoice = 0;
    int number = 0;
    // On a server a bill's numbers are written by the draw's own statement, or
    // for a caller that commits at once (NumbersWithCommit) drawn and written in
    // the message that commits the unit, so the series' row is held for the
    // commit alone; in process SetNumbers writes them.
    std::optional<TSeriesRowsFX::TDrawWrite> write;
    // Only a plain bill sets this up. An invoice needs two draws and a prebill has no bill number,
    // so for both it stays empty and SetNumbers writes the row.
    if (AIdentityType == idtBill) {
        write.emplace(receipt.State(), TIdentityTypes::SeriesName(idtBill), TReceiptFX::BillNumbersByDrawSQL(),
                      QList<std::pair<QString, QVariant>>{{QStringLiteral(":wPkInvoice"), APkInvoice}});
        // The draw sent with the commit writes the bill number as the receipt's
        // number, and no invoice number.
        write->OnDrawnWithCommit([made = FMadeRow, APkInvoice](int ANumber) {
            if (made->Key == APkInvoice)
                NumberMadeRow(*made, ANumber, 0, ANumber);
        });
        // On success the numbers are written and the unit is committed, so nothing more may be
        // done here. Otherwise the ordinary draw below takes over.
        if (NumbersWithCommit
            && TSeriesRowsFX(*receipt.State(), TIdentityTypes::SeriesName(idtBill))
                   .DrawWithCommit(AHotelCustomerNumber, ALoginDepartmentPk, *write))
            return;
    }
    if (AIdentityType == idtBill || AIdentityType == idtInvoice) {
        // An invoice draws a bill number as well. With bill 120 and invoice 45 the row ends with
        // BillNumber 120, InvoiceNumber 45 and ReceiptNumber 45; a prebill drawn as 7 has only
        // ReceiptNumber 7.
        bill = TIdentityFX::GetNext(idtBill, 1, AHotelCustomerNumber, ALoginDepartmentPk, QDateTime(), receipt.State());
        // A draw below 1 throws, so that no receipt is completed with an invalid number.
        if (bill < 1)
            throw EOrvantaException(ClassName(), QStringLiteral("MakeReceipt"),
                                    QStringLiteral("Invalid BillNumber=%1; HCN=%2;LoginDepId=%3")
                                        .arg(bill)
                                        .arg(AHotelCustomerNumber)
                                        .arg(ALoginDepartmentPk));
        number = bill;
    }
    if (AIdentityType == idtInvoice || AIdentityType == idtPrebill) {
        number = TIdentityFX::GetNext(AIdentityType, 1, AHotelCustomerNumber, ALoginDepartmentPk, QDateTime(),
                                      receipt.State());
        if (number < 1)
            throw EOrvantaException(ClassName(), QStringLiteral("MakeReceipt"),
                                    QStringLiteral("Invalid ReceiptNumber= %1; Type= %2; HCN=%3;LoginDepId=%4")
                                        .arg(number)
                                        .arg(IdentityTypeName(AIdentityType))
                                        .arg(AHotelCustomerNumber)
                                        .arg(ALoginDepartmentPk));
        if (AIdentityType == idtInvoice)
            invoice = number;
    }
    // Written tells whether the draw's own statement has already stored the numbers; they are
    // written separately only if it has not.
    if (!write || !write->Written())
        receipt.SetNumbers(APkInvoice, bill, invoice, number);
    // When MakeReceipt stored a picture it put an empty made row in place, whose key does not
    // match, and the numbers are then not copied to it.
    if (FMadeRow->Key == APkInvoice)
        NumberMadeRow(*FMadeRow, bill, invoice, number);
    TInvoiceAccess& row = receipt.Properties();
    if (bill > 0)
        row.SetBillNumber(bill);
    if (invoice > 0)
        row.SetInvoiceNumber(invoice);
    row.SetReceiptNumber(number);
}

bool TReceiptMX::MakeReceipt(TIdentityType AIdentityType, int ALoginUserId, bool AOutputPrepared)
{
    // Calling without a folio is a programming error and throws; the cases a user can run into
    // return false further down.
    if (!Folio)
        throw EOrvantaException(ClassName(), QStringLiteral("MakeReceipt"), QStringLiteral("No folio to bill"));
    // Results of an earlier receipt are cleared first, so a refusal below does not leave the old
    // outcome standing.
    FCorrectionRuleMet = ynUndefined;
    Finished = false;
    MadeValid = false;
    const int folioId = Folio->FolioId();
    const int language = FOutputReceipt->LanguageCountryPk();
    // A caller that has run PrepareOutput itself passes AOutputPrepared, which keeps the callback
    // in it from running twice.
    if (!AOutputPrepared && !PrepareOutput(language))
        return false;
    // A fiscal printer would leave the receipt without a number: refused before
    // anything is written.
    if (FOutputReceipt->OutputDevice() == pdFiscalPrinter) {
        ResultCode = rcfPrintDevice;
        return false;
    }
    if (!ChooseIdentityType(AIdentityType))
        return false;
    TTransactionFX& content = TransactionReceipt();
    const int layout = FOutputReceipt->InvoiceLayoutPk();
    const auto noLine = [&] {
        StatusMsg = QCoreApplication::translate("vendrix::TReceiptMX",
                                                "Folio %1 holds no line that is not on a bill already.")
                        .arg(folioId);
        Log().Add(letError, ClassName() + QStringLiteral(".MakeReceipt"), StatusMsg);
        return false;
    };
    TDbState* state = Receipt().State();
    // On the bill's own state its lines are read once, linked, in its unit: the
    // output takes them as read. A refusal then leaves the unit to be rolled
    // back by its caller, as every other refusal here does.
    const bool inUnit = content.State() == state && state && state->InTransaction();
    // Outside a shared unit the lines are checked by folio before anything is written, and the
    // content is closed again because it was read without the bill's key.
    if (!inUnit) {
        if (!content.GetReceiptContent_(folioId, 0, layout, language, bptBill))
            return noLine();
        content.ReceiptContentSP().Close();
    }
    Receipt().Close();

    // The receipt must run on the manager's own state; on another one the row would be written
    // outside the caller's unit.
    if (!FState || state != FState)
        throw EOrvantaException(ClassName(), QStringLiteral("MakeReceipt"),
                                QStringLiteral("A receipt is made on its caller's state"));
    PrepareInvoiceRow(ALoginUserId);
    // A unit the caller has already started is joined, otherwise one is started here. MakeReceipt
    // itself calls no commit; only a draw with NumbersWithCommit ends the unit.
    if (!state->InTransaction())
        state->StartTransaction(ClassName() + QStringLiteral(".MakeReceipt"));
    const int department = LoginDepartmentPk();
    const int key = InsertReceiptRow(AIdentityType, department);
    // The links need the new key, and the content read below needs the links, as it asks by key
    // with folio 0 instead of by folio.
    TInvoiceTransactionXTabFX links(state);
    links.InsertNewBill(folioId, key);
    // Before the numbers are drawn: their draw may commit the unit. A refused
    // bill leaves nothing in the unit, whatever its caller does with it.
    if (inUnit && !content.GetReceiptContent_(0, key, layout, language, bptBill)) {
        TReceiptFX::RemoveUnnumbered(state, key);
        return noLine();
    }
    if (!PictureFileName.isEmpty()) {
        Receipt().UpdatePicture(key, PictureFileName);
        FMadeRow = std::make_shared<TMadeRow>(); // the row holds no picture
    }
    DrawReceiptNumbers(AIdentityType, Folio->Properties().HotelCustomerNumber(), department, key);
    // The receipt is now set to select the new row by its key, in place of the insert it was used
    // for.
    Receipt().Select4Receipt(false);
    Receipt().Properties().SetPkInvoice(key);

    // A forced output device makes this a batch run; a batch run set earlier is left on.
    if (!FOutputReceipt->BatchRun())
        FOutputReceipt->SetBatchRun(ClassState().ForcedOutputDevice != pdNone);
    FOutputReceipt->InitOutputReceipt(FOutputReceipt->OutputKind(), FOutputReceipt->PrintType(),
                                      FOutputReceipt->OutputDevice(), language);
    return true;
}

// Lets the folio decide between bill and invoice: idtAllotment serves only as a start value, which
// ChooseIdentityType replaces. The language is set on the output first because the other overload
// reads it from there.
bool TReceiptMX::MakeReceipt(int ALoginUserId, int ALanguageCountryPk, bool AOutputPrepared)
{
    FOutputReceipt->InitOutputReceipt(FOutputReceipt->OutputKind(), FOutputReceipt->PrintType(),
                                      FOutputReceipt->OutputDevice(), ALanguageCountryPk);
    return MakeReceipt(idtAllotment, ALoginUserId, AOutputPrepared);
}

bool TReceiptMX::FindReceipt(int AFolioId, int ALoadedPkInvoice)
{
    return Receipt().Find(InvoiceWithAnnex(), AFolioId, ALoadedPkInvoice, LoginDepartmentPk(),
                          TIdentityFX::SeriesCSV(idtBill));
}

// A receipt without a key has nothing to cancel and counts as done. Without a login the
// cancellation is recorded with user 0.
bool TReceiptMX::CancelBillNumber(TReceiptFX& ABill)
{
    const int key = ABill.CurrentPkInvoice();
    if (key < 1)
        return true;
    TLoginSMX* login = GetLoginSMX();
    return TReceiptFX::CancelBill(ABill.State(), key, login ? login->UserIDNumber() : 0);
}

// --- Output settings ---------------------------------------------------------

void TReceiptMX::SetOutputDevice(TOutputDevice AValue)
{
    FOutputReceipt->SetOutputDevice(AValue);
    // Content read for another device is closed when the output becomes an e-invoice. The test
    // keeps TransactionReceipt from creating a query just to close it.
    if (AValue == pdEInvoice && (FTransactionReceipt || FOwnTransactionReceipt))
        TransactionReceipt().ReceiptContentSP().Close();
}

TOutputDevice TReceiptMX::GetOutputDeviceExt(TOutputDevice AOutputDevice) const
{
    bool direct = false;
    if (FState && FState->DbUser)
        direct = (FState->DbUser->Value(QStringLiteral("Direct")).toInt() & 0xFF) != 0;
    const TOutputDevice forced = ClassState().ForcedOutputDevice;
    // The forced device replaces the wanted one for everybody, except that an e-invoice of a user
    // with Direct set goes out as an e-invoice.
    if (forced != pdNone && !(direct && AOutputDevice == pdEInvoice))
        return forced;
    return AOutputDevice;
}

// An open receipt decides first; if it yields no kind, the folio's type for billing is used, and
// without a folio the result is dtNone.
TDocumentType TReceiptMX::GetDocumentType() const
{
    if (FReceipt && FReceipt->Active()) {
        const TDocumentType kind = FReceipt->FolioTypeToDocumentType(TableIsStand);
        if (kind != dtNone)
            return kind;
    }
    if (!Folio)
        return dtNone;
    return TReceiptFX::FolioTypeToDocumentType(static_cast<int>(Folio->FolioType4Bill()), TableIsStand);
}

// The flags are read from the data set's current row; missing columns and an empty set count as
// not set.
int TReceiptMX::GetCopyCount(TDocumentType AOutputKind, const TDataSet& ADataset)
{
    const bool ledgerVoucher = BoolField(ADataset, QStringLiteral("Ledger"))
                               || BoolField(ADataset, QStringLiteral("Voucher"));
    const bool fiscal = ADataset.FieldExists(QStringLiteral("CashPayment")) && !ADataset.IsEmpty()
                        && ADataset.FieldByName(QStringLiteral("CashPayment")).toInt() > 0;
    return TPrinterTypeFX::Shared().GetCopyCount(AOutputKind, ledgerVoucher, fiscal);
}

bool TReceiptMX::eInvoiceWithAttachment()
{
    // The two settings are read once per manager, so a change to them shows only in managers
    // created later.
    if (FEInvoiceWithAttachment == ynUndefined)
        FEInvoiceWithAttachment = THotelSetupTX::SettingBool(hsEInvoiceEmbeddedPdf, 0)
                                          || THotelSetupTX::SettingBool(hseInvoiceEmbedAnnex, 0)
                                      ? ynYes
                                      : ynNo;
    return FEInvoiceWithAttachment == ynYes;
}

bool TReceiptMX::InvoiceWithAnnex() const
{
    const TOutputDevice device = FOutputReceipt->OutputDevice();
    // Each device has its own setting; for devices other than mail and e-invoice the annex is
    // never included.
    return (device == pdEmail && THotelSetupTX::SettingBool(hsAttachAnnex2InvoiceMail, 0))
           || (device == pdEInvoice && THotelSetupTX::SettingBool(hseInvoiceEmbedAnnex, 0));
}

bool TReceiptMX::UpdatePayments4ReceiptSetup(int AFolioId, int APkInvoice)
{
    // A statement is not tied to one receipt, so -1 replaces the key. This has to precede the
    // shortcut below, which is meant for key 0 only.
    if (FOutputReceipt->PrintType() == bptStatement)
        APkInvoice = -1;
    if (AFolioId < 1)
        return false;
    // The exchange empties KnownPaymentTypes even when its folio does not match, so rows handed
    // over are used at most once and cannot turn up for a later call.
    if (std::optional<TFolioFX::TBalanceWithPaymentTypes> known = std::exchange(KnownPaymentTypes, {});
        known && known->Folio == AFolioId && APkInvoice == 0) {
        TBasicClient& payments = ReceiptPaymentCds();
        if (!known->Rows.isEmpty()) {
            payments.SetFields(known->Fields);
            for (const QVariantList& row : std::as_const(known->Rows))
                payments.LoadRow(row);
        } else if (payments.Active()) {
            payments.EmptyDataSet();
        }
        return true;
    }
    TTransactionFX& query = PaymentTypesQuery();
    // The query is shared by the whole process and may still carry another folio's parameters, so
    // it is closed before they are replaced.
    query.Close();
    query.Params().Set(QStringLiteral("FolioNumber"), AFolioId);
    query.Params().Set(QStringLiteral("PkInvoice"), APkInvoice);
    query.Open();
    TBasicClient& payments = ReceiptPaymentCds();
    // The fields are copied from the open query before its rows, since each row is loaded by
    // position. With no rows, the payments left from an earlier call are emptied instead.
    if (!query.IsEmpty()) {
        QList<TFieldDef> fields;
        for (int i = 0; i < query.FieldCount(); ++i)
            fields << query.FieldDefs(i);
        payments.SetFields(fields);
        for (query.First(); !query.Eof(); query.Next()) {
            QVariantList values;
            for (int i = 0; i < query.FieldCount(); ++i)
                values << query.FieldValue(i);
            payments.LoadRow(values);
        }
    } else if (payments.Active()) {
        payments.EmptyDataSet();
    }
    query.Close();
    return true;
}

// Settles device, language, template and layout before a receipt is made or printed. The payments
// are loaded first, so that the callback finds them ready. False comes only from that callback.
bool TReceiptMX::PrepareOutput(int ALanguageCountryPk)
{
    TOutputDevice device = GetOutputDeviceExt(FOutputReceipt->OutputDevice());
    // A batch run shows nothing: its screen "printer" becomes pdIgnore, which
    // replaces the printer (InitOutputReceipt alone would keep it).
    const bool batchScreen = FOutputReceipt->BatchRun() && device == pdPrinter
                             && PrinterNameX().toUpper() == QLatin1String("SCREEN");
    if (batchScreen)
        device = pdIgnore;
    int pkInvoice = 0;
    int templateNumber = 0;
    int language = ALanguageCountryPk;
    int receiptLayout = 0;
    // For a receipt that already exists its stored language, template and layout win over the
    // argument, so it comes out as it was made.
    if (FReceipt && FReceipt->Active() && !FReceipt->IsEmpty()) {
        pkInvoice = FReceipt->Properties().PkInvoice();
        templateNumber = FReceipt->Properties().FkTemplate();
        language = FReceipt->Properties().FkCountry();
        receiptLayout = FReceipt->Properties().FkBillLayout();
    }
    UpdatePayments4ReceiptSetup(Folio ? Folio->FolioId() : 0, pkInvoice);
    FOutputReceipt->InitOutputReceipt(GetDocumentType(), FOutputReceipt->PrintType(), device, language, templateNumber,
                                      0);
    if (batchScreen)
        FOutputReceipt->SetOutputDevice(pdIgnore);
    const bool result = !BeforeGenerateReceipt || BeforeGenerateReceipt(this);
    // The layout is set up after the callback and also when that has refused. The receipt's own
    // layout is 0 for a new receipt; the folio's is passed beside it.
    FOutputReceipt->InitLayout(receiptLayout, Folio ? Folio->Properties().BillTypeNumber() : 0);
    return result;
}

QString TReceiptMX::PrinterNameX() const
{
    // The printer name set on the output has priority; the manager's own name is used when that
    // one is empty.
    return FOutputReceipt->PrinterName().isEmpty() ? FPrinterNameX : FOutputReceipt->PrinterName();
}

} // namespace vendrix
