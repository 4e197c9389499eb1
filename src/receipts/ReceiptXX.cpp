/*
 * Loads one folio's receipts for editing under a lease and hands reading, checking and saving to
 * the TReceiptMX it owns. LoadData comes first, because it creates the lease that RefreshData and
 * ValidateData test. Losing the lease turns editing off, and both ValidateData and ApplyData
 * refuse when editing is off.
 */
#include "receipts/ReceiptXX.h"

#include "data/sets/BasicClient.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptMX.h"

namespace vendrix {

TReceiptXX::TReceiptXX() : TBaseXX(false, QStringLiteral("TReceiptXX")), FMX(std::make_unique<TReceiptMX>(FState)) {}

// Defined here because the unique_ptr needs the complete TReceiptMX, which the header only forward
// declares.
TReceiptXX::~TReceiptXX() = default;

bool TReceiptXX::LoadData(int AFolioNumber)
{
    FFolioNumber = AFolioNumber;
    // On a second load the assignment destroys the previous lease object before Take is called on
    // the new one.
    FLease = std::make_unique<TLease>(LeaseKind(), QString::number(AFolioNumber));
    const bool ours = FLease->Take();
    TReceiptFX& receipt = FMX->Receipt();
    receipt.SelectByFolio(true, AFolioNumber, QString(), 0);
    const bool refreshed = RefreshData();
    // A folio leased elsewhere still loads and can return true; callers must ask Editable.
    if (!ours)
        SetEditable(false);
    return refreshed;
}

const TLeaseHolder& TReceiptXX::LeaseHolder() const
{
    // Gives the returned reference something lasting to refer to before the first load.
    static const TLeaseHolder none;
    return FLease ? FLease->Holder() : none;
}

bool TReceiptXX::RefreshData()
{
    // No row stays locked while a person edits: the lease of the folio's
    // receipts keeps other editors out instead, so the read takes no row locks.
    FMX->RefreshData(FState);
    // The editor shows the receipt's key and the references the table keeps
    // hidden from lists.
    TBasicClient& rows = FMX->Receipt().Client();
    if (rows.Active())
        for (const char* field : {"PkInvoice", "FkCustomerHotel", "FkStaff", "FkBillLayout", "FkTemplate"})
            if (const int at = rows.FieldIndex(QLatin1String(field)); at >= 0)
                rows.FieldDefs(at).Visible = true;
    // Editing is only switched off here, never back on.
    if (!FLease || !FLease->Held())
        SetEditable(false);
    return true;
}

bool TReceiptXX::ValidateData()
{
    FInvalidRow = {};
    if (!Editable() || !FLease || !FLease->Held())
        return false;
    TBasicClient& rows = FMX->Receipt().Client();
    // Posts an edit in progress so that the loop below checks its values too.
    if (rows.State() == dsEdit || rows.State() == dsInsert)
        rows.Post();
    // The loop moves the cursor, so the current row is remembered and restored afterwards.
    const int at = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const TReceiptReference missing = TReceiptEditFX::MissingReference(
            rows.FieldByName(QStringLiteral("FkCustomerHotel")).toInt(),
            rows.FieldByName(QStringLiteral("FkStaff")).toInt(), rows.FieldByName(QStringLiteral("FkBillLayout")),
            rows.FieldByName(QStringLiteral("FkTemplate")), FState);
        if (missing != rrNone) {
            FInvalidRow = {rows.FieldByName(QStringLiteral("PkInvoice")).toInt(), missing};
            break;
        }
    }
    if (at >= 0 && at < rows.RecordCount())
        rows.SetRecNo(at);
    // The MX's own check runs only when every reference was found.
    return FInvalidRow.Missing == rrNone && FMX->ValidateData();
}

bool TReceiptXX::ApplyData()
{
    return Editable() && FMX->ApplyData();
}

bool TReceiptXX::GetModified()
{
    if (!Editable())
        return false;
    TReceiptFX& receipt = FMX->Receipt();
    return receipt.HasClient() && receipt.Client().UpdatesPending();
}

void TReceiptXX::DiscardData()
{
    FMX->DiscardData();
}

void TReceiptXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    // The base takes its copy first, since the move below empties AValue.
    TBaseXX::SetHandleInvalidData(AValue);
    FMX->HandleInvalidData = std::move(AValue);
}

std::vector<TBasicClient*> TReceiptXX::Clients()
{
    TReceiptFX& receipt = FMX->Receipt();
    if (receipt.HasClient())
        return {&receipt.Client()};
    return {};
}

} // namespace vendrix
