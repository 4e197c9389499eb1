/*
 * Plans a change of the number series in memory and carries it out on save. TIdentityXX checks the
 * master login, turns its four flags into a set of series and hands the work to TIdentityMX. There
 * RefreshData loads the rows, adds the planned hotel rows and notes in FFold what has to be
 * folded; ValidateData checks the counters; ApplyData folds first and then writes the rows. FSet
 * and FFold carry the plan from loading to saving, so RefreshData has to run before the other
 * steps have anything to work on.
 */
#include "numbers/IdentitySetup.h"

#include "numbers/IdentityFX.h"
#include "numbers/SeriesLayout.h"
#include "numbers/SeriesRowsFX.h"
#include "settings/HotelList.h"
#include "settings/SetUpRight.h"
#include "types/ChosenType.h"

namespace vendrix {

namespace {

const TIdentityType kSeries[] = {idtBill, idtInvoice, idtReservation, idtCancellation, idtGiftCertificate};

// Reservations and cancellations are kept per hotel number, the others per
// hotel customer number.
bool KeyedByHotelNumber(TIdentityType AType)
{
    return AType == idtReservation || AType == idtCancellation;
}

} // namespace

TIdentityMX::TIdentityMX(TDbState* AState) : TBaseMX(AState) {}
TIdentityMX::~TIdentityMX() = default;

TBasicClient* TIdentityMX::GetDetailDataset()
{
    return FSelection ? &FSelection->Client() : nullptr;
}

std::vector<TBasicClient*> TIdentityMX::Clients()
{
    return FSelection ? std::vector<TBasicClient*>{&FSelection->Client()} : std::vector<TBasicClient*>{};
}

// A planned fold changes no row in the grid, so it has to count as a modification by itself.
bool TIdentityMX::GetModified()
{
    return !FFold.IsEmpty() || TBaseMX::GetModified();
}

// Leaves out the block start, which CheckRowCounter takes into account for bills and invoices of a
// hotel.
int TIdentityMX::GetLowestPossible(TIdentityType AIdentityType, int AHotelCustomerNumber)
{
    return TSeriesLayout::GetLowestPossible(AIdentityType, AHotelCustomerNumber, FState);
}

bool TIdentityMX::RefreshData(TDbState* AState, TIdentityTypeSet ASet)
{
    SetState(AState);
    THotelList::Reset(); // a hotel saved a moment ago belongs to the list
    if (!FSelection) {
        FSelection = std::make_unique<TExtQuery>(AState, QStringLiteral("TIdentityFX"));
    } else {
        // The rows are closed before the query moves to another state; reopening them below reads
        // them afresh.
        FSelection->Client().Close();
        FSelection->SetState(AState);
    }
    TIdentityFX::SelectIdentity(*FSelection);
    TBasicClient& rows = FSelection->Client();
    rows.Open();
    FSet = ASet;
    FFold = {};
    for (TIdentityType type : kSeries) {
        const QString series = TIdentityTypes::SeriesName(type);
        if (!ASet.Contains(type)) {
            // A series with hotel rows is folded chain-wide by the save.
            for (const TRowSetRow& row : rows.AllRows())
                if (row.Current.at(0).toString().compare(series, Qt::CaseInsensitive) == 0
                    && row.Current.at(4).toInt() > -1)
                    FFold.Include(type);
            continue;
        }
        for (const THotelRow& hotel : THotelList::Hotels()) {
            const int key = KeyedByHotelNumber(type) ? hotel.HotelNumber : hotel.CustomerNumber;
            // Rows posted earlier in this loop are found as well, so two hotels with the same
            // customer number share one bill row, named after the first.
            if (rows.Locate(QStringLiteral("DBTableName;HotelCustomerNumber"), {series, key}, true))
                continue;
            rows.Append();
            rows.SetFieldByName(QStringLiteral("DBTableName"), series);
            rows.SetFieldByName(QStringLiteral("IdentityField"),
                                TSeriesLayout::LowestCounter(type, key, hotel.HotelNumber, AState));
            rows.SetFieldByName(QStringLiteral("LastName"), hotel.Name);
            rows.SetFieldByName(QStringLiteral("HotelNumber"), hotel.HotelNumber);
            rows.SetFieldByName(QStringLiteral("HotelCustomerNumber"), key);
            rows.Post();
        }
    }
    rows.First();
    return true;
}

// Reads the current row, so the caller positions the cursor first. The chain's row gives 0, which
// TSeriesLayout treats as the chain-wide block.
int TIdentityMX::HotelNumberOfRow() const
{
    const TBasicClient& rows = FSelection->Client();
    return rows.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt() == -1
               ? 0
               : rows.FieldByName(QStringLiteral("HotelNumber")).toInt();
}

QString TIdentityMX::CheckRowCounter(int ARecNo, const QVariant& AValue)
{
    // A null value is accepted without a check, and the cursor stays where it was; otherwise it
    // moves to ARecNo.
    if (!AValue.isValid() || AValue.isNull())
        return QString();
    TBasicClient& rows = FSelection->Client();
    rows.SetRecNo(ARecNo);
    const auto type = TIdentityTypes::FromSeriesName(rows.FieldByName(QStringLiteral("DBTableName")).toString());
    const int lowest = type ? TSeriesLayout::LowestCounter(
                           *type, rows.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt(), HotelNumberOfRow(),
                           FState)
                            : 0;
    bool ok = false;
    int value = AValue.toInt(&ok);
    // Text that is no number counts as 0 and is refused wherever the lowest counter is 1 or more.
    if (!ok)
        value = 0;
    // A series name without a member has 0 as its lowest value, so just negative counters are
    // refused; idtBill then merely serves to get the message text.
    return type ? TSeriesLayout::CheckCounter(*type, HotelNumberOfRow(), lowest, value)
                : (value < lowest ? TSeriesLayout::CheckCounter(idtBill, 0, lowest, value) : QString());
}

bool TIdentityMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // Errors are deleted per data set and record, so the first remaining entry names the next
    // group until the list is empty.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    if (!FSelection)
        return true;
    TBasicClient& rows = FSelection->Client();
    for (int i = 0; i < rows.RecordCount(); ++i) {
        rows.SetRecNo(i);
        const QString message = CheckRowCounter(i, rows.FieldByName(QStringLiteral("IdentityField")));
        if (!message.isEmpty())
            errors.ErrorAdd(QStringLiteral("Identity"), i, 1, message);
    }
    return errors.Count() == 0;
}

// Must run in an open transaction when a series is to be folded, because FoldToChainWide throws
// without one.
bool TIdentityMX::ApplyData()
{
    if (!FSelection)
        return false;
    TDbState& state = *FState;
    // Going through kSeries folds, and so locks, the series in the same order on every save.
    for (TIdentityType type : kSeries)
        if (FFold.Contains(type))
            TSeriesLayout::FoldToChainWide(&state, type);
    TBasicClient& rows = FSelection->Client();
    // Posts a row still being edited, so that its value is part of the changes written below.
    if (rows.State() != dsBrowse)
        rows.Post();
    for (TIdentityType type : kSeries) {
        if (!FSet.Contains(type))
            continue;
        // Numbering per hotel: the chain's own row goes once a hotel row exists.
        TSeriesRowsFX(state, TIdentityTypes::SeriesName(type)).DeleteChainRow();
    }
    for (const TRowSetRow& row : rows.AllRows()) {
        if (row.Status == TRowStatus::Unchanged)
            continue;
        const QString series = row.Current.at(0).toString();
        const int key = row.Current.at(4).toInt();
        const int value = row.Current.at(1).toInt();
        // Planned hotel rows were posted by RefreshData with this status, so they are inserted
        // even if the user never touched them.
        if (row.Status == TRowStatus::Inserted) {
            TSeriesRowsFX(state, series).Insert(key, -1, value);
            continue;
        }
        TSeriesRowsFX(state, series).SetHotelCounter(key, value);
    }
    // Clearing the change log and FFold together keeps a second save from repeating the work.
    rows.MergeChangeLog();
    FFold = {};
    return true;
}

TIdentityXX::TIdentityXX()
    : TBaseXX(false, QStringLiteral("TIdentityXX")), FIdentityMX(std::make_unique<TIdentityMX>(State()))
{
}

bool TIdentityXX::LoadData(bool AInvoiceSerie, bool AReservationSerie, bool ACancelReservationSerie,
                           bool AGiftCertSerie)
{
    // The choices are kept so that RefreshData, which takes no arguments, can reload with the same
    // ones.
    FInvoiceSerie = AInvoiceSerie;
    FReservationSerie = AReservationSerie;
    FCancelReservationSerie = ACancelReservationSerie;
    FGiftCertSerie = AGiftCertSerie;
    return RefreshData();
}

bool TIdentityXX::RefreshData()
{
    // The counters of every hotel of the chain are the master login's to correct.
    FRefusal = SetUpRefusal(srMasterLogin);
    // A refused login returns before any row is loaded; the reason stays in FRefusal.
    if (!FRefusal.isEmpty()) {
        FEditable = false;
        return false;
    }
    TIdentityTypeSet set;
    if (FInvoiceSerie)
        set.Include(idtBill).Include(idtInvoice);
    if (FReservationSerie)
        set.Include(idtReservation);
    if (FCancelReservationSerie)
        set.Include(idtCancellation);
    if (FGiftCertSerie)
        set.Include(idtGiftCertificate);
    const bool result = FIdentityMX->RefreshData(State(), set);
    if (!result)
        FEditable = false;
    return result;
}

bool TIdentityXX::ApplyData()
{
    if (!Editable())
        return false;
    // The right is asked for again at save time, independent of the answer at loading. The write
    // goes through ApplyUpdates and not straight to ApplyData, which relies on its caller's
    // transaction.
    CheckSetUpRight(srMasterLogin);
    return FIdentityMX->ApplyUpdates(QString());
}

bool TIdentityXX::GetModified()
{
    return Editable() && FIdentityMX->Modified();
}

bool TIdentityXX::ValidateData()
{
    // Rows that are not editable count as not valid, whatever their counters are.
    return Editable() && FIdentityMX->ValidateData();
}

void TIdentityXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    // The copy has to come first, since the next line moves AValue away.
    FIdentityMX->HandleInvalidData = AValue;
    TBaseXX::SetHandleInvalidData(std::move(AValue));
}

std::vector<TBasicClient*> TIdentityXX::Clients()
{
    return FIdentityMX->Clients();
}

} // namespace vendrix
