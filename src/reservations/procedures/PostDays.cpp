#include "reservations/procedures/PostDays.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/StoredProc.h"
#include "folio/procedures/FindFolioNumber.h"
#include "folio/procedures/PostingModel.h"
#include "numbers/IdentityFX.h"
#include "reservations/procedures/StayNights.h"
#include "types/PaymentType.h"

#include <vector>

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kPostDays = QStringLiteral("PostDays");

const QString kRow = QStringLiteral("/*PostDays.Row*/SELECT %1, Adults FROM Reservations"
                                    " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest")
                         .arg(QLatin1String(kStayNightColumns));
const QString kWare = QStringLiteral(
    "/*PostDays.Ware*/SELECT WareNumber FROM ProductWareXtab WHERE ProductNumber = :pProduct"
    " ORDER BY ProductWareXtabID");
const QString kPosted = QStringLiteral(
    "/*PostDays.Posted*/SELECT COUNT(*) FROM Transactions T INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
    " WHERE F.ReferenceNumber = :pReference AND F.GuestNumber = :pGuest AND T.ProductNumber = :pProduct"
    " AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0 AND T.OriginalDate >= :pDay AND T.OriginalDate < :pNextDay");

int PostDays(TDbState& AState, TProcParams& AParams)
{
    const int reference = IntParam(AParams, QStringLiteral("ReferenceNumber"));
    const int guest = IntParam(AParams, QStringLiteral("GuestNumber"));
    const QDate from = StayDateOf(AParams.ParamByName(QStringLiteral("PostFromDateStr")).Value);
    const QDate to = StayDateOf(AParams.ParamByName(QStringLiteral("PostToDateStr")).Value);
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    TSqlParams rowParams = Params(QStringLiteral("pReference"), reference);
    rowParams.Set(QStringLiteral("pGuest"), guest);
    TBaseQuery row(&AState);
    row.SetCommand(kRow);
    row.CommandParams() = rowParams;
    row.Open();
    if (row.IsEmpty())
        Refuse(kPostDays, QStringLiteral("there is no reservation %1/%2").arg(reference).arg(guest));
    const int adults = row.FieldValue(kStayNightColumnCount).toInt();
    std::vector<TStayNight> nights;
    for (const TStayNight& night : StayNightsOf(row, 0))
        if (night.Day >= from && night.Day <= to)
            nights.push_back(night);
    if (nights.empty())
        return 0;

    const TSqlDialect& dialect = AState.Dialect();
    std::vector<TStayNight> missing;
    for (const TStayNight& night : nights) {
        TSqlParams posted = rowParams;
        posted.Set(QStringLiteral("pProduct"), night.Product);
        posted.Set(QStringLiteral("pDay"), dialect.DateParam(night.Day));
        posted.Set(QStringLiteral("pNextDay"), dialect.DateParam(night.Day.addDays(1)));
        if (Scalar(AState, kPosted, posted).toInt() == 0)
            missing.push_back(night);
    }
    if (missing.empty())
        return 0;

    TPostingModel model(AState, kPostDays);
    TFolioPlace place;
    place.ReferenceNumber = reference;
    place.GuestNumber = guest;
    place.UserIDNumber = IntParam(AParams, QStringLiteral("UserIDNumber"));
    const int folio = FindFolioNumber(AState, place);
    if (folio <= 0)
        Refuse(kPostDays, QStringLiteral("the reservation %1/%2 has no folio").arg(reference).arg(guest));
    const int hotel = model.FolioHotel(folio);
    const QDateTime now = QDateTime::currentDateTime();
    const int firstGtn = TIdentityFX::GetNext(idtGlobalTransaction, int(missing.size()), -1, -1, now, nullptr);
    for (int i = 0; i < int(missing.size()); ++i)
        model.CheckUnused(firstGtn + i);
    int gtn = firstGtn;
    for (const TStayNight& night : missing) {
        const int wareNumber = Scalar(AState, kWare, Params(QStringLiteral("pProduct"), night.Product)).toInt();
        if (wareNumber <= 0)
            Refuse(kPostDays, QStringLiteral("the product %1 has no ware").arg(night.Product));
        const TWare ware = model.Ware(wareNumber);
        TCommon common;
        common.GTN = gtn++;
        common.Hotel = hotel;
        common.Guest = guest;
        common.Ware = ware.Number;
        common.Currency = ware.CountryNumber;
        common.User = place.UserIDNumber;
        common.Department = IntParam(AParams, QStringLiteral("FK_TurnoverDepartment"));
        common.When = now;
        common.OriginalDate = night.Day.startOfDay();
        common.Product = night.Product;
        common.PaxAdult = adults;
        model.PostLines(common, folio, ware, ware, ptNotDefined, 1, night.Price, false, true, 0, false, ware.Name);
    }
    model.CheckBalances();
    return 0;
}

TProcParam In(const char* AName, TFieldType AType)
{
    return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
}

} // namespace

void RegisterPostDays()
{
    TStoredProcRegistry::Register(kPostDays,
                                  {In("ReferenceNumber", ftInteger), In("GuestNumber", ftInteger),
                                   In("DayProduct", ftBoolean), In("PostFromDateStr", ftString),
                                   In("PostToDateStr", ftString), In("UserIDNumber", ftInteger),
                                   In("FK_TurnoverDepartment", ftInteger), In("ChargeAllDayProducts", ftBoolean),
                                   In("ChargeCancellationFee", ftBoolean), In("ChargeTables", ftBoolean)},
                                  &PostDays);
}

} // namespace vendrix
