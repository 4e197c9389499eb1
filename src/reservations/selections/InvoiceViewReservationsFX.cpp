/*
 * Fills the till's invoice view by copying its query into a plain selection, running that and
 * turning each map of values into a typed row. The two public reads differ only in the selection
 * kind and the line type they pass to one shared routine. An installed object answers the calls
 * and keeps no state between them.
 */
#include "reservations/selections/InvoiceViewReservationsFX.h"

#include "receipts/InvoiceViewXX.h"
#include "reservations/selections/InvoiceViewSelection.h"

#include <memory>

namespace vendrix {

namespace {

QDate DateOf(const QVariant& AText)
{
    // An empty or malformed text gives an invalid QDate, so a row without hall dates keeps invalid
    // ones.
    return QDate::fromString(AText.toString(), QStringLiteral("yyyyMMdd"));
}

// The selection's rows as rows of the list; a hall row whose reservation is
// another main's sub-reservation is a course row.
QList<TInvoiceViewRow> Rows(const TInvoiceViewQuery& AQuery, TInvoiceViewSelection::TKind AKind, int ALineType)
{
    TInvoiceViewSelection selection;
    selection.Kind = AKind;
    selection.HotelNumber = AQuery.HotelNumber;
    selection.HotelCustomerNumber = AQuery.HotelCustomerNumber;
    selection.DateMode = AQuery.DateMode;
    selection.StartDate = AQuery.StartDate.date();
    selection.EndDate = AQuery.EndDate.date();
    selection.Statuses = AQuery.Statuses.Bits();
    selection.Balance = AQuery.Balance;
    QList<TInvoiceViewRow> rows;
    for (const QVariantMap& values : InvoiceViewReservationRows(selection)) {
        // The maps are keyed in lower case, so the name is lowered before the lookup. A column the
        // selection does not have gives an invalid value, which reads as 0 or an empty text.
        const auto field = [&values](const char* AName) { return values.value(QString::fromLatin1(AName).toLower()); };
        TInvoiceViewRow row;
        row.ReferenceNumber = field("ReferenceNumber").toInt();
        row.GuestNumber = field("GuestNumber").toInt();
        row.Status = field("Status").toInt();
        const int main = field("ReferenceLinkNumber").toInt();
        // Reservation 120 linked to main 100 becomes a course row; linked to 0 or to itself it
        // stays a hall row. Room and table rows keep their type whatever the link says.
        row.LineType = ALineType == TInvoiceViewLine::Hall && main > 0 && main != row.ReferenceNumber
                           ? TInvoiceViewLine::Course
                           : ALineType;
        row.FolioNumber = field("FolioNumber").toInt();
        row.AddressNumber = field("AddressNumber").toInt();
        row.FirstName = field("GuestFirstName").toString();
        row.LastName = field("GuestLastName").toString();
        row.CompanyName = field("CompanyName").toString();
        row.AgencyName = field("AgencyName").toString();
        row.HallNumber = field("HallNumber").toInt();
        row.ArrivalDate = DateOf(field("ArrivalDate"));
        row.DepartureDate = DateOf(field("DepartureDate"));
        row.HallArrivalDate = DateOf(field("HallArrivalDate"));
        row.HallDepartureDate = DateOf(field("HallDepartureDate"));
        row.MemberCardNumber = field("MemberCardNumber").toString();
        row.Note = field("ReservationNote").toString();
        const QVariant hotel = field("HotelCustomerNumber");
        // NULL becomes -1 here, because toInt() would make it 0 and hide that no hotel customer
        // was given.
        row.HotelCustomerNumber = hotel.isNull() ? -1 : hotel.toInt();
        // The balance is read only when the query asked for it; otherwise the row keeps its
        // default.
        if (AQuery.Balance)
            row.Balance = TCurrency::VarToCurrencyDef(field("Balance"), {});
        rows << row;
    }
    return rows;
}

class TInvoiceViewReservationsFX : public IInvoiceViewReservations {
public:
    QList<TInvoiceViewRow> HallAndTable(const TInvoiceViewQuery& AQuery, bool ATables) override;
    QList<TInvoiceViewRow> Main(const TInvoiceViewQuery& AQuery) override;
};

QList<TInvoiceViewRow> TInvoiceViewReservationsFX::HallAndTable(const TInvoiceViewQuery& AQuery, bool ATables)
{
    return ATables ? Rows(AQuery, TInvoiceViewSelection::ivkTable, TInvoiceViewLine::Table)
                   : Rows(AQuery, TInvoiceViewSelection::ivkHall, TInvoiceViewLine::Hall);
}

QList<TInvoiceViewRow> TInvoiceViewReservationsFX::Main(const TInvoiceViewQuery& AQuery)
{
    return Rows(AQuery, TInvoiceViewSelection::ivkMain, TInvoiceViewLine::Room);
}

} // namespace

void InstallInvoiceViewReservations()
{
    TInvoiceViewReservations::Install(std::make_shared<TInvoiceViewReservationsFX>());
}

} // namespace vendrix
