/*
 * Keeps the edit list of the cash boxes with their cash ids, and answers the till's questions on
 * fiscal readiness, drawer openings, voided receipts and the box of a payment. RefreshData comes
 * first: it fills FCashBoxes and FCashIdSeries, on which checking, writing, deleting and numbering
 * a new marking then work. The readiness checks use TCashBoxFX::Shared() and the hotel's fiscal
 * control unit instead. LogOpenTray and VoidReceipt commit a unit of work of their own, while
 * CancelBillAsItStands and the relation writes leave that to the caller.
 */
#include "cashbox/CashBoxMX.h"

#include "cashbox/fiscal/CashBoxEventFX.h"
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "core/StringCompare.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/ClonedCursor.h"
#include "data/Nexus.h"
#include "data/XState.h"
#include "numbers/IdentityInvoiceFX.h"
#include "numbers/SeriesRowsFX.h"
#include "receipts/ReceiptFX.h"
#include "schema/defs/CashBoxDef.h"
#include "schema/defs/IdentityInvoiceDef.h"
#include "schema/defs/TransactionsRelationDef.h"
#include "schema/fx/BaseTransactionsRelationFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

using Def = TCashBoxDef;

const QString idField = QStringLiteral("Id");

// The edit list shows the boxes a person may change.
bool Editable(const QVariant& AMarkAsDeleted, const QVariant& AName)
{
    return AMarkAsDeleted.isNull() && AName.toString() != QLatin1String("System");
}

TRowFilter EditableFilter(const TDataSet& ARows)
{
    const int deleted = ARows.FieldIndex(Def::MarkAsDeleted());
    const int name = ARows.FieldIndex(Def::Name());
    return [deleted, name](const QVariantList& AValues) { return Editable(AValues[deleted], AValues[name]); };
}

// A number of text, 0 when it is none.
int NumberOf(const QString& AText)
{
    bool ok = false;
    const int number = AText.toInt(&ok);
    return ok ? number : 0;
}

} // namespace

TCashBoxMX::TCashBoxMX() = default;

TCashBoxMX::~TCashBoxMX() = default;

TCashBoxMX& TCashBoxMX::Shared()
{
    using TShared = TObjectComponent<TCashBoxMX>;
    const QString name = QStringLiteral("TCashBoxMX_Shared");
    return *GetNexus()
                .FindOrCreate<TShared>(name,
                                       [&] { return std::make_unique<TShared>(name, std::make_unique<TCashBoxMX>()); })
                .Item;
}

// ---------------------------------------------------------------- the edit list

bool TCashBoxMX::RefreshData(TDbState* AState)
{
    SetState(AState);
    if (FCashBoxes)
        FCashBoxes->Client().Close();
    else
        FCashBoxes = std::make_unique<TCashBoxFX>(AState);
    FCashBoxes->Select4Edit();
    if (FCashIdSeries)
        FCashIdSeries->Close();
    else
        FCashIdSeries = std::make_unique<TIdentityInvoiceFX>(AState);
    FCashIdSeries->SelectIdentityCash();
    FCashIdSeries->Open();

    TBasicClient& rows = FCashBoxes->Client();
    rows.Open();
    const int id = rows.FieldIndex(idField);
    // The column is a computed NULL in the select, so it has to be made writable before the loop
    // can fill it and before a person can type a new cash id.
    rows.FieldDefs(id).ReadOnly = false;
    const int index = rows.FieldIndex(Def::CashIdentityIndex());
    const int deleted = rows.FieldIndex(Def::MarkAsDeleted());
    const int name = rows.FieldIndex(Def::Name());
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        const int cashIndex = rows.FieldValue(index).toInt();
        // The loop may run before the filter is set, so it tests each box itself. A negative
        // index, such as the -1 of the System box, means no cash-id series.
        if (!Editable(rows.FieldValue(deleted), rows.FieldValue(name)) || cashIndex < 0)
            continue;
        if (!FCashIdSeries->Locate(TIdentityInvoiceDef::FkDepartment(), {cashIndex}))
            continue;
        rows.Edit();
        rows.SetFieldValue(id, FCashIdSeries->FieldByName(TIdentityInvoiceDef::IdentityField()));
        rows.Post();
    }
    // The cash ids are shown, not changes to write.
    rows.MergeChangeLog();
    if (!rows.Filtered()) {
        rows.SetFilter(EditableFilter(rows));
        rows.SetFiltered(true);
    }
    rows.First();
    return true;
}

TBasicClient* TCashBoxMX::GetMasterDataset()
{
    return FCashBoxes ? &FCashBoxes->Client() : nullptr;
}

bool TCashBoxMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    const QString dataSet = QStringLiteral("CashBox");
    if (!FCashBoxes || !FCashBoxes->Client().Active())
        return true;
    // A cursor of its own leaves the list's current row where it is. The filter keeps out the
    // System box, which is created without a marking and would fail the check.
    TClonedCursor boxes(FCashBoxes->Client());
    boxes.SetFilter(EditableFilter(boxes));
    boxes.SetFiltered(true);
    bool valid = true;
    for (boxes.First(); !boxes.Eof(); boxes.Next()) {
        // Old errors of the row go first, so a marking filled in since the last check no longer
        // counts as missing.
        errors.ErrorDeleteAll(dataSet, boxes.RecNo());
        if (!boxes.FieldByName(Def::CashRegisterMarking()).toString().trimmed().isEmpty())
            continue;
        errors.ErrorAdd(dataSet, boxes.RecNo(), kNoRegisterMarking, Def::CashRegisterMarking());
        valid = false;
    }
    return valid;
}

bool TCashBoxMX::ApplyData()
{
    if (!FCashBoxes)
        return false;
    if (!ValidateData())
        return false;
    TBasicClient& rows = FCashBoxes->Client();
    if (!rows.UpdatesPending())
        return true;
    bool written = false;
    InTransaction(*FCashBoxes->State(), [&] {
        if (FCashIdSeries) {
            // Numbers drawn since the list was loaded count: read the series again.
            FCashIdSeries->Close();
            FCashIdSeries->Open();
            TClonedCursor boxes(rows);
            boxes.SetFilter(EditableFilter(boxes));
            boxes.SetFiltered(true);
            for (boxes.First(); !boxes.Eof(); boxes.Next()) {
                const int cashIndex = boxes.FieldByName(Def::CashIdentityIndex()).toInt();
                const int typed = boxes.FieldByName(idField).toInt();
                const int current = FCashIdSeries->GetId(cashIndex);
                // A cash id only moves up. With 480 in the series a typed 500 is written, while a
                // typed 480 or 470 changes nothing. When current is 0, an empty Id (read as 0) is
                // passed over and a typed 500 goes to CashIdInsert.
                if (current >= typed)
                    continue;
                if (current > 0)
                    FCashIdSeries->CashIdUpdate(typed); // GetId left the series on the index's row
                else
                    FCashIdSeries->CashIdInsert(cashIndex, typed, boxes.FieldByName(Def::FK_CustomerHotel()).toInt());
            }
        }
        // The boxes go first, and the series only once they are written, inside the same
        // transaction.
        written = rows.ExtApplyUpdates();
        if (written && FCashIdSeries)
            FCashIdSeries->ApplyUpdates();
    });
    return written;
}

void TCashBoxMX::Delete()
{
    if (FCashBoxes)
        FCashBoxes->DeleteCurrent();
}

QString TCashBoxMX::GenerateCashRegisterMarking(int AHotelId)
{
    int customer = 0;
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelId, customer))
        return {};
    const QString organisation = TString::ExtractNumbers(TCustomerFX::LookupHotelOrgNoByCustomerNumber(customer));
    if (organisation.isEmpty())
        return {};
    int highest = 0;
    // The numbers in use come from the loaded list, including markings typed but not yet written,
    // so RefreshData has to run first; without a list the count starts at 01.
    if (FCashBoxes && FCashBoxes->Client().Active()) {
        // Every box counts, deleted and "System" ones too: a marking is never given twice.
        TClonedCursor boxes(FCashBoxes->Client());
        for (boxes.First(); !boxes.Eof(); boxes.Next()) {
            const QString marking = boxes.FieldByName(Def::CashRegisterMarking()).toString();
            if (NumberOf(marking.mid(10, 4)) == AHotelId)
                highest = std::max(highest, NumberOf(marking.mid(14, 2)));
        }
    }
    // The marking has 16 digits: ten of the organisation number, four of the hotel number, two
    // counting the hotel's boxes. Organisation number 123456789, hotel 12 and a highest number of
    // 3 give 0123456789, 0012 and 04, so 0123456789001204.
    return organisation.left(10).rightJustified(10, QLatin1Char('0'))
           + QString::number(AHotelId).rightJustified(4, QLatin1Char('0')).left(4)
           + QString::number(highest + 1).rightJustified(2, QLatin1Char('0')).left(2);
}

// ---------------------------------------------------------------- readiness

bool TCashBoxMX::ValidAndReady(int ACashBox, int AHotelCustomerNumber)
{
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(AHotelCustomerNumber);
    // A hotel without a unit, or whose unit has no system, has nothing to be ready for, and any
    // box number passes.
    return !unit || !unit->SystemExists() || (TCashBoxFX::Valid(ACashBox) && unit->Active());
}

bool TCashBoxMX::ValidAndReadyExt(int ACashBox, int AHotelCustomerNumber)
{
    if (!ValidAndReady(ACashBox, AHotelCustomerNumber))
        return false;
    TCashBoxFX& boxes = TCashBoxFX::Shared();
    // The box is sought after ValidAndReady, whose check for the System box can move the same
    // shared query. This part holds for hotels without a unit too: the box has to exist, be
    // undeleted and have a marking.
    return boxes.FindById(ACashBox) && boxes.GetIsNull(Def::MarkAsDeleted())
           && !boxes.GetAsString(Def::CashRegisterMarking()).trimmed().isEmpty();
}

bool TCashBoxMX::IsReadyFCU(int AHotelCustomerNumber, int ACashBoxId, const QString& AOrgNo)
{
    const QString digits = TString::ExtractNumbers(AOrgNo);
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(AHotelCustomerNumber);
    TCashBoxFX& boxes = TCashBoxFX::Shared();
    // Asked before FindById, because it moves the shared query; in the other order the values read
    // below would come from the wrong row.
    const bool systemPresent = TCashBoxFX::GetSystemId() > 0;
    if (systemPresent && boxes.FindById(ACashBoxId)) {
        if (!unit
            || unit->IsReady(FResponseFCU, boxes.GetAsString(Def::ConnectionFCU()), digits,
                             boxes.GetAsString(Def::CashRegisterMarking())))
            return true;
    }
    // Reached when the System box or the asked box is missing, or the unit refused. The handler
    // runs last, so it meets the unit already deactivated and any message set here.
    if (unit) {
        if (!systemPresent)
            FResponseFCU.ErrorText.Assign(QCoreApplication::translate(
                "TCashBoxMX", "Needed System Cashbox not present. Please contact the system Administrator."));
        unit->Deactivate();
        if (OnRecoverOption)
            OnRecoverOption(*this);
    }
    return false;
}

void TCashBoxMX::UpdateGrandTotals(const QDate& ALastCalcDate)
{
    TCashBoxGrandTotalFX::Rebuild(ALastCalcDate);
}

bool TCashBoxMX::LogOpenTray(int AHcn, int ACashBoxId)
{
    if (ACashBoxId < 1) {
        IFiscalControlUnit* unit = TFiscalDLL::GetFCU(AHcn);
        // Without a box nothing is counted; the opening is accepted only where no fiscal system is
        // present.
        return !(unit && unit->SystemExists());
    }
    TXStateGuard work(QStringLiteral("TCashBoxMX.LogOpenTray"));
    const bool counted = TCashBoxFX::LogOpenTray(work.State(), ACashBoxId);
    work.Commit();
    return counted;
}

bool TCashBoxMX::VoidReceipt(int APkInvoice, int AUserIdNumber)
{
    if (APkInvoice < 1)
        return false;
    TXStateGuard work(QStringLiteral("TCashBoxMX.VoidReceipt"));
    // Leaving here skips the commit. The cancellation and its journal event share one unit of
    // work, so neither is stored without the other.
    if (!TReceiptFX::CancelBill(work.State(), APkInvoice, AUserIdNumber))
        return false;
    TCashBoxEventFX::WriteVoid(work.State(), APkInvoice);
    work.Commit();
    return true;
}

bool TCashBoxMX::CancelBillAsItStands(TDbState* AState, int APkInvoice, int AUserIdNumber)
{
    if (!TReceiptFX::CancelBill(AState, APkInvoice, AUserIdNumber))
        return false;
    TCashBoxEventFX::Write(AState, cbeBillCancellation, APkInvoice, 0,
                           QStringLiteral("Bill cancelled %1").arg(APkInvoice));
    return true;
}

bool TCashBoxMX::CanPrintCopy(bool ACopyPrinted, bool ACashPaymentExist, TBillPrintType APrintType)
{
    // Without a cash payment every print is allowed. With one, a bptCopy passes only until a copy
    // has been printed, a bptReprint never, and any other print type always; ACopyPrinted matters
    // to bptCopy alone.
    return !ACashPaymentExist || (APrintType != bptReprint && APrintType != bptCopy)
           || (APrintType == bptCopy && !ACopyPrinted);
}

// ---------------------------------------------------------------- relations

bool TCashBoxMX::FindCashboxByTransaction(int ATransactionId)
{
    TBaseTransactionsRelationFX relation;
    relation.Properties().SetFK_TransactionNumber(ATransactionId);
    relation.Open();
    if (relation.Eof())
        return false;
    // True leaves the shared query on the payment's box, where the caller can read it.
    return TCashBoxFX::Shared().FindById(relation.GetAsInteger(TTransactionsRelationDef::FK_CashBox()));
}

void TCashBoxMX::RelationInsert(TDbState* AState, int AFkTransaction, int AFkCashbox)
{
    TBaseTransactionsRelationFX relation(AState);
    relation.Insert();
    relation.Properties().SetFK_TransactionNumber(AFkTransaction);
    relation.Properties().SetFK_CashBox(AFkCashbox);
    relation.ExecSQL();
}

void TCashBoxMX::RelationUpdate(TDbState* AState, int AFkTransaction, int AFkCashboxInvalid, int AFkCashbox)
{
    // The box is part of the row's key: the row is replaced, in the caller's unit of work.
    TBaseTransactionsRelationFX relation(AState);
    relation.Properties().SetFK_TransactionNumber(AFkTransaction);
    relation.Properties().SetFK_CashBox(AFkCashboxInvalid);
    relation.Delete();
    // The new row is added only if the old pair was there; otherwise a payment tied to another box
    // would end up with two.
    if (relation.ExecSQL() > 0)
        RelationInsert(AState, AFkTransaction, AFkCashbox);
}

} // namespace vendrix
