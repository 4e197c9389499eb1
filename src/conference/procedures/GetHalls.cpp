/*
 * Lists the hall lines of one reservation with the VAT contained in their prices, and registers
 * this as a stored procedure. The procedure fixes the result's columns, looks up the reservation's
 * hotel customer once, then reads the lines and turns each into one row, taking the rate from the
 * line's product. No error is reported: without lines the row set stays empty, with its columns in
 * place.
 */
#include "conference/procedures/GetHalls.h"

#include "core/Currency.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "reservations/procedures/ProductVatRates.h"

namespace vendrix {

namespace {

const QString kName = QStringLiteral("GetHalls");

// A GuestNumber of 0 or less switches the guest test off. A null GuestNo counts as 0, so such a
// line turns up only in that unfiltered reading.
const QString kLines = QStringLiteral(
    "/*GetHalls.Lines*/SELECT ReservationConfLineNumber, Price, TotalPrice, COALESCE(ProductNumber, 0)"
    " FROM ReservationConferenceLine WHERE ReferenceNumber = :ReferenceNumber"
    " AND (:GuestNumber <= 0 OR COALESCE(GuestNo, 0) = :GuestNumber) ORDER BY ReservationConfLineNumber");

TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

TFieldDef Column(const char* AName, TFieldType AType)
{
    return TFieldDef{QLatin1String(AName), AType, 0};
}

int GetHalls(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger();
    const int guest = AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger();
    AParams.ResultRows = std::make_shared<TRowSet>();
    TRowSet& out = *AParams.ResultRows;
    // The order here must match the values given to LoadRow below, which go in by position.
    out.SetFields({Column("LineNumber", ftInteger), Column("PriceArrival", ftBCD), Column("TotalPrice", ftBCD),
                   Column("VatPercent", ftBCD), Column("VatArrival", ftBCD), Column("VatTotal", ftBCD)});
    const int hotelCustomer = ReservationHotelCustomer(AState, reference);
    TProductVatRates rates(AState, kName);
    TBaseQuery q(&AState);
    q.SetCommand(kLines);
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), reference);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), guest);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const TCurrency price = Money(q.FieldValue(1));
        const TCurrency total = Money(q.FieldValue(2));
        const TCurrency rate = rates.Rate(q.FieldValue(3).toInt(), hotelCustomer);
        // Captures the loop's own rate by reference, so it must not outlive this turn.
        const auto vat = [&rate](TCurrency AGross) { return VatOfGross(AGross, rate); };
        out.LoadRow({q.FieldValue(0).toInt(), QVariant::fromValue(price), QVariant::fromValue(total),
                     QVariant::fromValue(rate), QVariant::fromValue(vat(price)), QVariant::fromValue(vat(total))});
    }
    out.First();
    return 0;
}

} // namespace

void RegisterGetHalls()
{
    TStoredProcRegistry::Register(kName,
                                  {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, 0}},
                                  &GetHalls, true);
}

} // namespace vendrix
