// The open-invoices list's hotel, balances and the reception's part: which hotel
// a chain lists, the hotel box's choices, the balances read again after a folio
// window closed, the start date's statuses and opening a row's reservation.

#include "folio/store/FolioFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "receipts/InvoiceViewXX.h"
#include "session/Hotels.h"

#include <QCoreApplication>

namespace vendrix {

void TInvoiceViewXX::ApplyHotel()
{
    // Both numbers are cleared before the test, so a hotel set by an earlier call does not stay in
    // force once no hotel is chosen.
    HotelNumber = -1;
    HotelCustomerNumber = -1;
    if (TCentralOfficeSMX::CentralBookingType() != cotMPMS || InvoiceViewHotelNumber < 0)
        return;
    HotelNumber = InvoiceViewHotelNumber;
    HotelCustomerNumber = THotelSMX::CustomerNumberFromHotelNumber(InvoiceViewHotelNumber);
}

QList<TInvoiceViewXX::THotelChoice> TInvoiceViewXX::HotelChoices()
{
    const QList<THotelRow> hotels = THotelSMX::UserHotels();
    if (hotels.size() < 2)
        return {};
    QList<THotelChoice> choices;
    // The entry for every hotel carries -1, which ApplyHotel reads as no hotel chosen, so the two
    // must stay alike.
    if (THotelSMX::ShowAllInHotelList())
        choices << THotelChoice{QCoreApplication::translate("vendrix::TInvoiceViewXX", "All"), -1, 0};
    for (const THotelRow& hotel : hotels)
        choices << THotelChoice{QStringLiteral("%1 (%2)").arg(hotel.Name).arg(hotel.HotelNumber), hotel.HotelNumber,
                                hotel.ColourSetting};
    return choices;
}

bool TInvoiceViewXX::OpenReservation(int AIndex)
{
    TInvoiceViewRow row;
    // The reference is tested only after Row has filled the record; 0, its default, means there is
    // no reservation to open.
    if (!Row(AIndex, row) || row.ReferenceNumber <= 0)
        return false;
    return TInvoiceViewReservationOpen::Get()->Open(Owner, row.ReferenceNumber, row.GuestNumber);
}

void TInvoiceViewXX::UpdateSaldo(int AFolioNumber)
{
    TCurrency balance;
    // Edit changes whichever row is current, so Locate must have found the folio's row first. A
    // failed balance read leaves the old amount standing.
    if (!BalanceUpdate || !FRows.Active() || !FRows.Locate(QStringLiteral("FolioNumber"), {AFolioNumber})
        || !TFolioFX::GetBalance(balance, AFolioNumber))
        return;
    FRows.Edit();
    FRows.SetFieldByName(QStringLiteral("Balance"), QVariant::fromValue(balance));
    FRows.Post();
}

void TInvoiceViewXX::UpdateSaldo(int AReferenceNumber, int AGuestNumber)
{
    TCurrency balance;
    // References below 1 are turned away because rows without a reservation hold 0 and could
    // match. The balance is read once, then given to each matching row.
    if (!BalanceUpdate || !FRows.Active() || AReferenceNumber < 1
        || !TFolioFX::GetBalance(balance, AReferenceNumber, AGuestNumber))
        return;
    for (FRows.First(); !FRows.Eof(); FRows.Next())
        if (FRows.FieldByName(QStringLiteral("ReferenceNumber")).toInt() == AReferenceNumber
            && FRows.FieldByName(QStringLiteral("GuestNumber")).toInt() == AGuestNumber) {
            FRows.Edit();
            FRows.SetFieldByName(QStringLiteral("Balance"), QVariant::fromValue(balance));
            FRows.Post();
        }
}

void TInvoiceViewXX::SetShowStartDate(const QDateTime& AValue, const QDate& ASystemDate)
{
    const QDate before = ShowStartDate.date();
    ShowStartDate = AValue;
    const TReservationStatusSet statuses = StatusesOf(StatusText);
    const TReservationStatusSet inHouse = TReservationStatusSet{}.Include(rsInhouse);
    const TReservationStatusSet outOfHouse = TReservationStatusSet{}.Include(rsOutOfHouse);
    // The old date decides whether the list follows, so it was saved before being overwritten.
    // With the system date on the 10th, an in-house list dated the 10th turns out-of-house for the
    // 8th, and back again for the 12th. An empty old date fits neither case.
    const bool follows = (statuses == inHouse && !(before < ASystemDate))
                         || (statuses == outOfHouse && before.isValid() && before < ASystemDate);
    if (follows)
        StatusText = LettersOf(ASystemDate <= AValue.date() ? inHouse : outOfHouse);
}

} // namespace vendrix
