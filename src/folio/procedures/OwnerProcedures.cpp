// The owner settlement procedures, on the posting model (Postering.cpp). A room
// belongs to an owner when its CustomerNumber is above 0; a room charge names
// the room's Number in Transactions.Note. A line's net is its posting's net in
// its folio (TPriceXTaxView.PriceXTax, credit positive), summed exactly. A
// period takes whole days: from the first day's start to the end of the last
// (the time of day of either bound is not read). The hotel is the hotel number
// (Customer.HotelNumber) of the line's hotel customer. Lists are whole numbers,
// a room list may hold ranges "a-b" (TTransactionFX::RoomListCondition).
//
// OwnerGetPaymentTotal (ARoomNumber, AStartDateTime, AEndDateTime, AHotelNumber;
// ATotal out): the signed sum (debit positive) of the live shown lines of the
// owner payment ware (setting hsOwnerCreditorPayment) on the folios of the room
// owner (the folio's reservation address links to the owner), stamped
// (DateStamp) in the period, of the hotel. 0 when the room has no owner or no
// ware is set.
//
// OwnerReportReservationsByTransactions (AStartDateTime, AEndDateTime,
// AReservationStatusStr, ARoomNumberStr, AHotelNumber, AUserIdNumber,
// AAddToFolio): one row per reservation guest (the folio's) with live shown
// room charges (ware-group type 2) in the listed owners' rooms, in the period
// (OriginalDate), of the statuses and the hotel, ordered by room, reservation
// and guest:
//   RoomNumber, OwnerCustomerNumber, ReferenceNumber, GuestNumber (integers);
//   GuestName ("Last, First" of the folio's address); ArrivalDate and
//   DepartureDate (the guest's, "yyyymmdd"); Nights (the days between them);
//   Net (money: the net of its room charges in the period).
// A status list must name something. AAddToFolio asks the procedure to post the
// owner's share on the owner's folio; what that posts is not defined here, so
// for a list that names an owner's room that form is refused with a message
// that tells staff, in words and by the hotel set-up's page, which setting
// (hsOwnerFolioUpdateEnabled) to turn off, and nothing is written; a list of
// rooms without an owner has nothing to post, and the call returns no rows.
//
// OwnerYearStatement (AStartDate, AEndDate "yyyymmdd", ARoomNumberCSV,
// AHotelNumber, ACustomerNumberCSV, AGroupByWare, AWareGroupCSV, AWareCSV,
// AExcludeOwnerWare): the net of the live shown sale lines in owners' rooms in
// the period (OriginalDate), per room (RoomNumber, OwnerCustomerNumber, Pieces,
// Net) or with AGroupByWare per room and ware (also WareNumber, WareName),
// ordered by room (and ware); the lists keep rooms, owners, ware groups and
// wares when they name some; AExcludeOwnerWare leaves out the owner payment
// ware. The per-ware rows of a room add up to its per-room row.

#include "folio/procedures/OwnerProcedures.h"

#include "folio/procedures/PostingModel.h"
#include "folio/procedures/ProcedureRows.h"

#include "core/NumberList.h"
#include "core/StringFormat.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "folio/store/TransactionFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <memory>

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kPayout = QStringLiteral("OwnerGetPaymentTotal");
const QString kReservations = QStringLiteral("OwnerReportReservationsByTransactions");
const QString kYear = QStringLiteral("OwnerYearStatement");

// The lines of a hotel, by hotel number.
const QString kHotelCondition = QStringLiteral(
    " AND T.HotelCustomerNumber IN (SELECT HC.CustomerNumber FROM Customer HC"
    " WHERE HC.HotelNumber = :pHotel)");

TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

// The first day of a period and the day after its last.
void SetPeriod(TDbState& AState, TSqlParams& AParams, const QDate& AFrom, const QDate& ATo)
{
    AParams.Set(QStringLiteral("pFrom"), AState.Dialect().DateParam(AFrom));
    AParams.Set(QStringLiteral("pDayAfterTo"), AState.Dialect().DateParam(ATo.addDays(1)));
}

QDate DayParam(const QString& AProcedure, const TProcParams& AParams, const QString& AName)
{
    const TProcParam& param = AParams.ParamByName(AName);
    QDate day;
    if (param.Value.metaType().id() == QMetaType::QDateTime || param.Value.metaType().id() == QMetaType::QDate)
        day = param.Value.toDateTime().date();
    else {
        static const QRegularExpression eightDigits(QStringLiteral("^\\d{8}$"));
        const QString text = param.AsString().trimmed();
        if (eightDigits.match(text).hasMatch())
            day = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        else
            day = param.Value.toDateTime().date();
    }
    if (!day.isValid())
        Refuse(AProcedure, QStringLiteral("%1 is no day").arg(AName));
    return day;
}

QString List(const QString& AProcedure, const TProcParams& AParams, const QString& AName)
{
    return CheckedNumberList(AParams.ParamByName(AName).AsString(), AProcedure, QString(), true);
}

// The days from one text "yyyymmdd" to another.
QString DaysBetweenSQL(const TSqlDialect& ADialect, const QString& AFrom, const QString& ATo)
{
    const auto day = [&ADialect](const QString& AText) {
        return ADialect.Provider() == TDbProvider::PostgreSQL
                   ? QStringLiteral("TO_DATE(%1, 'YYYYMMDD')").arg(AText)
                   : QStringLiteral("JULIANDAY(SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2))")
                         .arg(AText);
    };
    return QStringLiteral("CAST(%1 - %2 AS INTEGER)").arg(day(ATo), day(AFrom));
}

// The net of a line's posting in its folio.
const QString kNetJoin = QStringLiteral(" LEFT JOIN TPriceXTaxView V ON V.GlobalTransactionNumber ="
                                        " T.GlobalTransactionNumber AND V.FolioNumber = T.FolioNumber");

} // namespace

int OwnerGetPaymentTotal(TDbState& AState, TProcParams& AParams)
{
    const int ware = THotelSetupTX::SettingInt(hsOwnerCreditorPayment, 0);
    TCurrency total;
    if (ware > 0) {
        TBaseQuery q(&AState);
        q.SetCommand(QStringLiteral("/*OwnerGetPaymentTotal.Lines*/SELECT %1 FROM Transactions T"
                                    " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                                    " INNER JOIN ReservationAddress FA ON FA.AddressNumber = F.ReservationAddressNumber"
                                    " INNER JOIN Rooms RM ON RM.Number = :pRoom AND RM.CustomerNumber > 0"
                                    " AND FA.LINK = RM.CustomerNumber"
                                    " WHERE T.WareNumber = :pWare AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
                                    " AND T.DateStamp >= :pFrom AND T.DateStamp < :pDayAfterTo")
                         .arg(AState.Dialect().MoneySumSQL(
                             QStringLiteral("CASE WHEN T.Debit = 1 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END")))
                     + kHotelCondition);
        TSqlParams& params = q.CommandParams();
        params.Set(QStringLiteral("pRoom"), IntParam(AParams, QStringLiteral("ARoomNumber")));
        params.Set(QStringLiteral("pWare"), ware);
        params.Set(QStringLiteral("pHotel"), IntParam(AParams, QStringLiteral("AHotelNumber")));
        SetPeriod(AState, params, DayParam(kPayout, AParams, QStringLiteral("AStartDateTime")),
                  DayParam(kPayout, AParams, QStringLiteral("AEndDateTime")));
        q.Open();
        if (!q.Eof())
            total = Money(q.FieldValue(0));
    }
    AParams.ParamByName(QStringLiteral("ATotal")).Value = QVariant::fromValue(total);
    return 0;
}

namespace {

// Whether the room list names a room that has an owner.
bool ListsAnOwnedRoom(TDbState& AState, const TProcParams& AParams)
{
    TBaseQuery q(&AState);
    const QString rooms = TTransactionFX::RoomListCondition(
        QStringLiteral("RM.Number"), AParams.ParamByName(QStringLiteral("ARoomNumberStr")).AsString(),
        q.CommandParams(), kReservations);
    q.SetCommand(QStringLiteral("/*OwnerReportReservationsByTransactions.OwnedRooms*/SELECT COUNT(*) FROM Rooms RM"
                                " WHERE RM.CustomerNumber > 0")
                 + rooms);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

} // namespace

int OwnerReportReservationsByTransactions(TDbState& AState, TProcParams& AParams)
{
    // Rooms without an owner have no owner's folio to update: nothing to post,
    // and their out-room goes on.
    if (BoolParam(AParams, QStringLiteral("AAddToFolio"))) {
        if (!ListsAnOwnedRoom(AState, AParams))
            return 0;
        Refuse(kReservations,
               QCoreApplication::translate(
                   "OwnerProcedures",
                   "The room owner's folio cannot be updated automatically: what an out-room posts on it is not "
                   "defined. Ask the administrator to turn off the automatic update of owners' folios (in the hotel "
                   "set-up, on the page \"Licences\"), or settle the owner from the owner reports."));
    }
    const QString statuses = List(kReservations, AParams, QStringLiteral("AReservationStatusStr"));
    if (statuses.isEmpty())
        Refuse(kReservations, QStringLiteral("no reservation status is chosen"));
    TBaseQuery q(&AState);
    TSqlParams& params = q.CommandParams();
    const QString rooms = TTransactionFX::RoomListCondition(
        QStringLiteral("RM.Number"), AParams.ParamByName(QStringLiteral("ARoomNumberStr")).AsString(), params,
        kReservations);
    const TSqlDialect& d = AState.Dialect();
    q.SetCommand(
        QStringLiteral("/*OwnerReportReservationsByTransactions.Guests*/SELECT RM.Number,"
                       " RM.CustomerNumber, F.ReferenceNumber, F.GuestNumber, MIN(FA.FIRSTNAME),"
                       " MIN(FA.LASTNAME), RS.ArrivalDate, RS.DepartureDate, %1, %2"
                       " FROM Transactions T"
                       " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                       " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                       " AND WG.Payment = 2"
                       " INNER JOIN Rooms RM ON CAST(RM.Number AS VARCHAR(20)) = T.Note"
                       " AND RM.CustomerNumber > 0"
                       " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                       " INNER JOIN Reservations RS ON RS.ReferenceNumber = F.ReferenceNumber"
                       " AND RS.GuestNumber = F.GuestNumber"
                       " LEFT JOIN ReservationAddress FA ON FA.AddressNumber = F.ReservationAddressNumber")
            .arg(DaysBetweenSQL(d, QStringLiteral("RS.ArrivalDate"), QStringLiteral("RS.DepartureDate")),
                 d.MoneySumSQL(QStringLiteral("COALESCE(V.PriceXTax, 0)")))
        + kNetJoin
        + QStringLiteral(" WHERE T.Payment = 0 AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
                         " AND T.OriginalDate >= :pFrom AND T.OriginalDate < :pDayAfterTo AND RS.Status IN (%1)")
              .arg(statuses)
        + rooms + kHotelCondition
        + QStringLiteral(" GROUP BY RM.Number, RM.CustomerNumber, F.ReferenceNumber, F.GuestNumber,"
                         " RS.ArrivalDate, RS.DepartureDate"
                         " ORDER BY RM.Number, F.ReferenceNumber, F.GuestNumber"));
    params.Set(QStringLiteral("pHotel"), IntParam(AParams, QStringLiteral("AHotelNumber")));
    SetPeriod(AState, params, DayParam(kReservations, AParams, QStringLiteral("AStartDateTime")),
              DayParam(kReservations, AParams, QStringLiteral("AEndDateTime")));
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields({ResultField("RoomNumber", ftInteger), ResultField("OwnerCustomerNumber", ftInteger),
                     ResultField("ReferenceNumber", ftInteger), ResultField("GuestNumber", ftInteger),
                     ResultField("GuestName", ftString, 110), ResultField("ArrivalDate", ftString, 8),
                     ResultField("DepartureDate", ftString, 8), ResultField("Nights", ftInteger),
                     ResultField("Net", ftBCD)});
    for (q.Open(); !q.Eof(); q.Next())
        rows->LoadRow({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt(),
                       q.FieldValue(3).toInt(),
                       TString::FormatFullName(QStringLiteral("L, F"), q.FieldValue(4).toString().trimmed(),
                                               q.FieldValue(5).toString().trimmed(), QString()),
                       q.FieldValue(6).toString(), q.FieldValue(7).toString(), q.FieldValue(8).toInt(),
                       QVariant::fromValue(Money(q.FieldValue(9)))});
    rows->First();
    AParams.ResultRows = rows;
    return 0;
}

int OwnerYearStatement(TDbState& AState, TProcParams& AParams)
{
    const bool byWare = BoolParam(AParams, QStringLiteral("AGroupByWare"));
    TBaseQuery q(&AState);
    TSqlParams& params = q.CommandParams();
    const QString rooms = TTransactionFX::RoomListCondition(
        QStringLiteral("RM.Number"), AParams.ParamByName(QStringLiteral("ARoomNumberCSV")).AsString(), params, kYear);
    QString conditions = rooms + kHotelCondition;
    const auto keep = [&](const char* AName, const char* AColumn) {
        const QString list = List(kYear, AParams, QLatin1String(AName));
        if (!list.isEmpty())
            conditions += QStringLiteral(" AND %1 IN (%2)").arg(QLatin1String(AColumn), list);
    };
    keep("ACustomerNumberCSV", "RM.CustomerNumber");
    keep("AWareGroupCSV", "W.WareGroupNumber");
    keep("AWareCSV", "T.WareNumber");
    const int ownerWare = THotelSetupTX::SettingInt(hsOwnerCreditorPayment, 0);
    if (BoolParam(AParams, QStringLiteral("AExcludeOwnerWare")) && ownerWare > 0) {
        conditions += QStringLiteral(" AND T.WareNumber <> :pOwnerWare");
        params.Set(QStringLiteral("pOwnerWare"), ownerWare);
    }
    const QString wareColumns = byWare ? QStringLiteral(", T.WareNumber, MIN(W.WareName)") : QString();
    const QString wareGroup = byWare ? QStringLiteral(", T.WareNumber") : QString();
    q.SetCommand(QStringLiteral("/*OwnerYearStatement.Rooms*/SELECT RM.Number, RM.CustomerNumber, %1, %2%3"
                                " FROM Transactions T"
                                " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                                " INNER JOIN Rooms RM ON CAST(RM.Number AS VARCHAR(20)) = T.Note"
                                " AND RM.CustomerNumber > 0")
                     .arg(AState.Dialect().MoneySumSQL(QStringLiteral("COALESCE(V.PriceXTax, 0)")),
                          QStringLiteral("SUM(T.Pieces)"), wareColumns)
                 + kNetJoin
                 + QStringLiteral(" WHERE T.Payment = 0 AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
                                  " AND T.OriginalDate >= :pFrom AND T.OriginalDate < :pDayAfterTo")
                 + conditions
                 + QStringLiteral(" GROUP BY RM.Number, RM.CustomerNumber%1 ORDER BY RM.Number%1").arg(wareGroup));
    params.Set(QStringLiteral("pHotel"), IntParam(AParams, QStringLiteral("AHotelNumber")));
    SetPeriod(AState, params, DayParam(kYear, AParams, QStringLiteral("AStartDate")),
              DayParam(kYear, AParams, QStringLiteral("AEndDate")));
    auto rows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields{ResultField("RoomNumber", ftInteger), ResultField("OwnerCustomerNumber", ftInteger),
                            ResultField("Net", ftBCD), ResultField("Pieces", ftInteger)};
    if (byWare)
        fields << ResultField("WareNumber", ftInteger) << ResultField("WareName", ftString, 50);
    rows->SetFields(fields);
    for (q.Open(); !q.Eof(); q.Next()) {
        QList<QVariant> row{q.FieldValue(0).toInt(), q.FieldValue(1).toInt(),
                            QVariant::fromValue(Money(q.FieldValue(2))), q.FieldValue(3).toInt()};
        if (byWare)
            row << q.FieldValue(4).toInt() << q.FieldValue(5).toString();
        rows->LoadRow(row);
    }
    rows->First();
    AParams.ResultRows = rows;
    return 0;
}

void RegisterOwnerProcedures()
{
    auto in = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInput, {}};
    };
    // They read only, so they need no savepoint.
    TStoredProcRegistry::Register(kPayout,
                                  {in("ARoomNumber", ftInteger), in("AStartDateTime", ftDateTime),
                                   in("AEndDateTime", ftDateTime), in("AHotelNumber", ftInteger),
                                   TProcParam{QStringLiteral("ATotal"), ftBCD, ptOutput, {}}},
                                  &OwnerGetPaymentTotal, true);
    TStoredProcRegistry::Register(kReservations,
                                  {in("AStartDateTime", ftDateTime), in("AEndDateTime", ftDateTime),
                                   in("AReservationStatusStr", ftString), in("ARoomNumberStr", ftString),
                                   in("AHotelNumber", ftInteger), in("AUserIdNumber", ftInteger),
                                   in("AAddToFolio", ftBoolean)},
                                  &OwnerReportReservationsByTransactions, true);
    TStoredProcRegistry::Register(kYear,
                                  {in("AStartDate", ftString), in("AEndDate", ftString), in("ARoomNumberCSV", ftString),
                                   in("AHotelNumber", ftInteger), in("ACustomerNumberCSV", ftString),
                                   in("AGroupByWare", ftBoolean), in("AWareGroupCSV", ftString),
                                   in("AWareCSV", ftString), in("AExcludeOwnerWare", ftBoolean)},
                                  &OwnerYearStatement, true);
}

} // namespace vendrix
