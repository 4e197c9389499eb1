/*
 * Loads, checks and saves the list of certificate types through one query, created by the first
 * RefreshData and reused after it. ValidateData empties the error list and runs ValidateRowData
 * over the rows. ApplyData writes without calling either, so checking beforehand is the caller's
 * part.
 */
#include "gift/GiftCertificateTypeMX.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {
const QString kDataSetName = QStringLiteral("GiftTokenType");
const QString kSortNumber = QStringLiteral("SortNumber");
} // namespace

TGiftCertificateTypeMX::TGiftCertificateTypeMX(TDbState* AState) : TBaseMX(AState) {}

TGiftCertificateTypeMX::~TGiftCertificateTypeMX() = default;

bool TGiftCertificateTypeMX::RefreshData()
{
    if (FTypes)
        FTypes->Client().Close();
    else
        FTypes = std::make_unique<TGiftTokenTypeFX>(State());
    FTypes->Close();
    FTypes->Client().Open();
    return true;
}

bool TGiftCertificateTypeMX::ApplyData()
{
    if (!FTypes || !FTypes->Client().Active())
        return false;
    TBasicClient& rows = FTypes->Client();
    rows.Post();
    // Asked before the write: with no state, or one without an open transaction, the write is a
    // unit of its own. Under a caller's transaction the reload has to wait for that commit.
    const bool own = !State() || !State()->InTransaction();
    const bool applied = rows.ApplyUpdates(0) == 0;
    // Written in a unit of its own: committed, so the shared lists can read it.
    if (applied && own)
        TGiftTokenTypeFX::ReloadShared();
    return applied;
}

void TGiftCertificateTypeMX::DiscardData()
{
    if (FTypes && FTypes->Client().Active())
        FTypes->Client().Cancel();
}

TBasicClient* TGiftCertificateTypeMX::GetDetailDataset()
{
    return FTypes ? &FTypes->Client() : nullptr;
}

std::vector<TBasicClient*> TGiftCertificateTypeMX::Clients()
{
    if (!FTypes)
        return {};
    return {&FTypes->Client()};
}

void TGiftCertificateTypeMX::ValidateRowData(TDataSet* ADataSet)
{
    if (!ADataSet || !FTypes || ADataSet != &FTypes->Client())
        return;
    TValidateDataSet& errors = ValidateDataSet();
    const int record = ADataSet->RecNo();
    // Dropping the row's old errors first keeps a repeated check from listing the same one twice;
    // a sort number of 0 or below then adds one.
    errors.ErrorDeleteAll(kDataSetName, record);
    if (ADataSet->FieldByName(kSortNumber).toInt() < 1)
        errors.ErrorAdd(kDataSetName, record, kSortNumberRequired, kSortNumber);
}

bool TGiftCertificateTypeMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    if (!FTypes || !FTypes->Client().Active())
        return true;
    TBasicClient& rows = FTypes->Client();
    for (rows.Last(); !rows.Bof(); rows.Prior())
        ValidateRowData(&rows);
    // The walk moved the current row, so the list is left on its first one.
    rows.First();
    return errors.Count() == 0;
}

} // namespace vendrix
