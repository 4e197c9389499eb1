#include "reservations/model/ConfRoomBookingLine.h"

#include "data/sets/BasicClient.h"
#include "folio/store/ExchangeCalculatorCL.h"
#include "reservations/ReservationPeriods.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"

namespace vendrix {

namespace {

bool IsNullValue(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

} // namespace

TConfRoomBookingLine::TConfRoomBookingLine(TDbState* AState)
    : FLines(std::make_unique<TBaseReservationConferenceLineFX>(AState, QStringLiteral("TConfRoomBookingLine")))
{
}

TConfRoomBookingLine::~TConfRoomBookingLine() = default;

TBasicClient& TConfRoomBookingLine::Lines() const
{
    return FLines->Client();
}

bool TConfRoomBookingLine::Editing() const
{
    return Active() && (Lines().State() == dsEdit || Lines().State() == dsInsert);
}

QVariant TConfRoomBookingLine::Value(const QString& AField) const
{
    return Active() && !Lines().IsEmpty() ? Lines().FieldByName(AField) : QVariant();
}

void TConfRoomBookingLine::SetEditing(const QString& AField, const QVariant& AValue)
{
    if (Editing())
        Lines().SetFieldByName(AField, AValue);
}

void TConfRoomBookingLine::SetReferenceNumber(int AValue)
{
    if (!Active())
        FReferenceNumber = AValue;
}

void TConfRoomBookingLine::SetGuestNumber(int AValue)
{
    if (!Active())
        FGuestNumber = AValue;
}

TDbState* TConfRoomBookingLine::XState() const
{
    return FLines->State();
}

void TConfRoomBookingLine::SetXState(TDbState* AValue)
{
    if (!Active())
        FLines->SetState(AValue);
}

bool TConfRoomBookingLine::Modified() const
{
    return Active() && Lines().ChangeCount() > 0;
}

bool TConfRoomBookingLine::UpdatesPending() const
{
    return Active() && Lines().UpdatesPending();
}

bool TConfRoomBookingLine::IsBOF() const
{
    return !Active() || Lines().Bof();
}

bool TConfRoomBookingLine::IsEOF() const
{
    return !Active() || Lines().Eof();
}

bool TConfRoomBookingLine::Active() const
{
    return Lines().Active();
}

void TConfRoomBookingLine::SetActive(bool AValue)
{
    Lines().Close();
    if (!AValue || FReferenceNumber < 1)
        return;
    FLines->Reset();
    FLines->Properties().SetReferenceNumber(FReferenceNumber);
    if (FGuestNumber >= 0)
        FLines->Properties().SetGuestNo(FGuestNumber);
    Lines().Open();
    const int table = Lines().FieldIndex(QStringLiteral("TableBooking"));
    const bool tables = isTableReservation;
    Lines().SetFilter(
        [table, tables](const QVariantList& AValues) { return tables || AValues.value(table).toInt() == 0; });
    Lines().SetFiltered(true);
    Lines().First();
}

int TConfRoomBookingLine::Count() const
{
    return Active() ? Lines().RecordCount() : 0;
}

void TConfRoomBookingLine::First()
{
    if (Active())
        Lines().First();
}

void TConfRoomBookingLine::Prior()
{
    if (Active())
        Lines().Prior();
}

void TConfRoomBookingLine::Next()
{
    if (Active())
        Lines().Next();
}

void TConfRoomBookingLine::Last()
{
    if (Active())
        Lines().Last();
}

void TConfRoomBookingLine::Edit()
{
    if (Active() && !Lines().IsEmpty() && Lines().State() == dsBrowse)
        Lines().Edit();
}

void TConfRoomBookingLine::Post()
{
    if (Editing())
        Lines().Post();
}

void TConfRoomBookingLine::Cancel()
{
    if (Editing())
        Lines().Cancel();
}

void TConfRoomBookingLine::Delete()
{
    if (Active() && !Lines().IsEmpty())
        Lines().Delete();
}

void TConfRoomBookingLine::ApplyUpdates()
{
    if (Active())
        Lines().ExtApplyUpdates();
}

void TConfRoomBookingLine::CancelUpdates()
{
    if (Active())
        Lines().CancelUpdates();
}

QByteArray TConfRoomBookingLine::GetBookmark()
{
    return RowBookmark(Lines(), Active());
}

void TConfRoomBookingLine::GotoBookmark(const QByteArray& ASavePlace)
{
    GotoRowBookmark(Lines(), Active(), ASavePlace);
}

void TConfRoomBookingLine::ConvertRowPrices(const TCurrency& AOldCurrencyRate, const TCurrency& ANewCurrencyRate)
{
    for (const char* column : {"Price", "TotalPrice"}) {
        const QString field = QString::fromLatin1(column);
        const TCurrency amount = TCurrency::VarToCurrencyDef(Value(field), TCurrency());
        SetEditing(field, QVariant::fromValue(TExchangeCalculatorCL::ConvertPriceFromOldToNewCurrencyRate(
                              amount, AOldCurrencyRate, ANewCurrencyRate)));
    }
}

QDate TConfRoomBookingLine::DepartureDate() const
{
    return StayMoment(Value(QStringLiteral("DepartureDate")).toString(), QString()).date();
}

QTime TConfRoomBookingLine::DepartureTime() const
{
    const QVariant time = Value(QStringLiteral("DepartureTime"));
    return StayMoment(QStringLiteral("20000101"), time.toString()).time();
}

int TConfRoomBookingLine::BookedHallTypeNumber() const
{
    return Value(QStringLiteral("BookedConferenceRoomTypeNumber")).toInt();
}

TReservationStatus TConfRoomBookingLine::TableStatus() const
{
    const QVariant status = Value(QStringLiteral("TableStatus"));
    return IsNullValue(status) ? rsNone : TReservationStatus(status.toInt());
}

void TConfRoomBookingLine::SetTableStatus(TReservationStatus AValue)
{
    SetEditing(QStringLiteral("TableStatus"), int(AValue));
}

TCurrency TConfRoomBookingLine::Price() const
{
    return TCurrency::VarToCurrencyDef(Value(QStringLiteral("Price")), TCurrency());
}

TCurrency TConfRoomBookingLine::TotalPrice() const
{
    return TCurrency::VarToCurrencyDef(Value(QStringLiteral("TotalPrice")), TCurrency());
}

} // namespace vendrix
