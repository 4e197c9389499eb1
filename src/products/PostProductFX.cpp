/*
 * Gathers the look-ups needed before a product is charged, as static functions without state of
 * their own. Each goes to its source directly: a price packet look-up, a stored procedure, a ware
 * query, a reservation row, an SQL function or the registry of procedures. The database reads made
 * here use the default state, so they do not join a unit of work that a caller has opened on
 * another one.
 */
#include "products/PostProductFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/ProductPricePacketFX.h"
#include "schema/fx/BaseReservationsFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"
#include "wares/WareTL.h"

namespace vendrix {

int TPostProductFX::GetPacketNumberByType(int AProductNumber, const QDate& ADay, int APacketType)
{
    // The cast does not check its value, so the caller must pass a number that TPacketType has.
    return TProductPricePacketFX::GetPacketNumberByType(static_cast<TPacketType>(APacketType), AProductNumber, ADay);
}

void TPostProductFX::GetVatValueAndAccountnumbers(bool ADayProduct, int AGetVatFromNumber, int ATypeNumber,
                                                  int& AWareNumber, TCurrency& AVatValue)
{
    TExtStoredProc proc(QStringLiteral("GetVatValueAndAccountnumbers"), TXState::GetDefaultState());
    proc.ParamByName(QStringLiteral("DayProduct")).Value = ADayProduct;
    proc.ParamByName(QStringLiteral("GetVatFromNumber")).Value = AGetVatFromNumber;
    proc.ParamByName(QStringLiteral("TypeNumber")).Value = ATypeNumber;
    proc.ExecProc();
    // Both results are written only after the procedure has run; if it raises, the caller's
    // variables keep their old values.
    AWareNumber = proc.ParamByName(QStringLiteral("WareNumber")).AsInteger();
    AVatValue = proc.GetParamAsCurrency(QStringLiteral("VatValue"));
}

QList<QPair<QString, int>> TPostProductFX::PostAsWares(bool ADayProduct, int AHotelNumber)
{
    QList<QPair<QString, int>> wares;
    // The manual group is tried first and the general one only when it gave nothing, so the two
    // are never mixed. For a day product that means manual halls, then halls. The hotel filter
    // applies in both rounds: a hotel without manual wares falls back even if other hotels have
    // some.
    for (TWareGroupType type : {ADayProduct ? wgtManualHalls : wgtManualRooms, ADayProduct ? wgtHalls : wgtRooms}) {
        // A new query for each round, so that the group condition of the first does not carry over
        // into the second.
        TWareFX query(TXState::GetDefaultState());
        query.SelectByWareGroupType(TWareGroupTypeSet{type});
        if (AHotelNumber >= 0)
            query.SelectWithHotels(QString::number(AHotelNumber), bfOR);
        query.Open();
        for (query.First(); !query.Eof(); query.Next())
            wares << qMakePair(query.FieldByName(QStringLiteral("WareName")).toString(),
                               query.FieldByName(QStringLiteral("WareNumber")).toInt());
        if (!wares.isEmpty())
            break;
    }
    return wares;
}

void TPostProductFX::ReservationSegmentAndPOS(int AReferenceNumber, int AGuestNumber, int& ASegment, int& APointOfSale)
{
    // Set before the first return, so the caller gets 0 and 0 on each early way out and not its
    // former values.
    ASegment = APointOfSale = 0;
    if (AReferenceNumber <= 0)
        return;
    TBaseReservationsFX reservation(TXState::GetDefaultState());
    reservation.Properties().SetReferenceNumber(AReferenceNumber);
    reservation.Properties().SetGuestNumber(AGuestNumber);
    reservation.Open();
    if (reservation.Eof())
        return;
    ASegment = reservation.Properties().MARKETSEGMENT();
    APointOfSale = reservation.Properties().POINTOFSALE();
}

// Only an answer of exactly 1 counts as yes; no row, NULL or another number gives false. A
// reference number of 0 or less is answered without asking the database.
bool TPostProductFX::NeedDayProductDepartureCharge(int AReferenceNumber, int AGuestNumber)
{
    if (AReferenceNumber <= 0)
        return false;
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TPostProductFX.NeedDayProductDepartureCharge*/SELECT"
                                " NeedDayProductDepartureCharge(:pReference, :pGuest, :pDay)"));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    // The day goes as text of eight digits, year first, and is the hotel's system date, which need
    // not be the computer's.
    q.CommandParams().Set(QStringLiteral("pDay"), THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd")));
    q.Open();
    return !q.IsEmpty() && q.FieldValue(0).toInt() == 1;
}

// Looks at the parameters the procedure was registered with and does not call it. An unregistered
// procedure gives false. PackageNumber2 alone decides; PackageNumber3 is not looked for.
bool TPostProductFX::PostProductTakesPackages()
{
    const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(QStringLiteral("PostProduct"));
    if (!entry)
        return false;
    for (const TProcParam& param : entry->Params)
        if (param.Name.compare(QLatin1String("PackageNumber2"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace vendrix
