/*
 * Sums arrangement lines over a period in two ways, pieces per ware link group and day and totals
 * per ware, each with one SELECT whose rows go back in the call's ResultRows. Each handler checks
 * its number list, brings both dates to yyyymmdd text, builds the SQL and hands it to LoadRows.
 * Both statements share one EXISTS test for the reservations that count. Number lists become part
 * of the SQL text while dates travel as parameters, so the list check has to come before the
 * statement is built.
 */
#include "conference/procedures/ArrangementPlanProcedures.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>

namespace vendrix {

namespace {

// The line belongs to a reservation that counts (and, given, of the hotels).
QString CountedReservation(const QString& AHotels, const QString& ASearch)
{
    // EXISTS instead of a join keeps the outer SUM right: a line of 4 pieces shared by 3 persons
    // counts 4, not 12. The caller's text must end with AND and must call the line table AL.
    // ASearch lands inside the subquery, so it may name ARX. Both texts go in with one arg call,
    // so nothing in the first can be taken for the second placeholder.
    return QStringLiteral(" EXISTS (SELECT 1 FROM ArrangementReservationsXtab ARX INNER JOIN Reservations RS"
                          " ON RS.ReferenceNumber = ARX.ReferenceNumber AND RS.GuestNumber = ARX.GuestNumber"
                          " AND RS.Status NOT IN (7, 8) INNER JOIN ReservationMain RM"
                          " ON RM.REFERENCENUMBER = ARX.ReferenceNumber%1"
                          " WHERE ARX.ArrangementLineNumber = AL.ArrangementLineNumber%2)")
        .arg(AHotels.isEmpty() ? QString() : QStringLiteral(" AND RM.HOTELNUMBER IN (%1)").arg(AHotels), ASearch);
}

QString LinkedWaresSelect(const QString& AHotels, const QString& ASearch)
{
    // The inner joins leave out wares without a link group. The second EXISTS accepts the stay of
    // any row of a linked reservation and includes both ends: with a stay from 20240510 to
    // 20240512, a line of 20240512 still counts.
    return QStringLiteral("/*ArrangementCalcLinkedWares.Lines*/SELECT AL.Date, W.WareLinkNumber, LG.Name,"
                          " LG.SortNumber, SUM(COALESCE(AL.Pieces, 0)) FROM ArrangementLines AL"
                          " INNER JOIN Ware W ON W.WareNumber = AL.WareNumber"
                          " INNER JOIN WareLinkGroup LG ON LG.Id = W.WareLinkNumber"
                          " WHERE AL.Date >= :From AND AL.Date <= :To AND")
           + CountedReservation(AHotels, ASearch)
           + QStringLiteral(" AND EXISTS (SELECT 1 FROM ArrangementReservationsXtab PX INNER JOIN Reservations RP"
                            " ON RP.ReferenceNumber = PX.ReferenceNumber WHERE PX.ArrangementLineNumber"
                            " = AL.ArrangementLineNumber AND AL.Date >= RP.ArrivalDate AND AL.Date <= RP.DepartureDate)"
                            " GROUP BY AL.Date, W.WareLinkNumber, LG.Name, LG.SortNumber"
                            " ORDER BY AL.Date, LG.SortNumber, W.WareLinkNumber");
}

QString WareStatSelect(const QString& AHotels)
{
    // The LEFT JOIN keeps wares whose group is not found, with NULL group columns. The stay is not
    // tested here; the line's own date decides. The sort numbers are grouped so that ORDER BY may
    // use them.
    return QStringLiteral("/*WareStatReport.Lines*/SELECT W.WareNumber, W.WareName, WG.WareGroupNumber, WG.Text,"
                          " SUM(COALESCE(AL.Pieces, 0)), SUM(COALESCE(AL.TotalPrice, 0)) FROM ArrangementLines AL"
                          " INNER JOIN Ware W ON W.WareNumber = AL.WareNumber"
                          " LEFT JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                          " WHERE AL.Date >= :From AND AL.Date <= :To AND")
           + CountedReservation(AHotels, QString())
           + QStringLiteral(" GROUP BY W.WareNumber, W.WareName, WG.WareGroupNumber, WG.Text, WG.SortNumber,"
                            " W.SortNumber ORDER BY WG.SortNumber, W.SortNumber, W.WareNumber");
}

QString DayOf(const QVariant& AValue)
{
    // One procedure registers its dates as text and the other as date and time, so both kinds
    // arrive here. Text is cut to eight characters: "20240510 1200" gives "20240510". A value that
    // holds no date gives an empty text.
    if (AValue.typeId() == QMetaType::QString)
        return AValue.toString().trimmed().left(8);
    return AValue.toDate().toString(QStringLiteral("yyyyMMdd"));
}

void LoadRows(TDbState& AState, const QString& ASql, const TSqlParams& AParams, const QList<TFieldDef>& AFields,
              TProcParams& AOut)
{
    // Values are taken by position, so AFields must follow the column order of the SELECT.
    // ResultRows is set after the last row is read; a query that throws leaves it as it was.
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields(AFields);
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    for (q.Open(); !q.Eof(); q.Next()) {
        QVariantList values;
        for (int field = 0; field < AFields.size(); ++field)
            values << q.FieldValue(field);
        rows->LoadRow(values);
    }
    AOut.ResultRows = rows;
}

int ArrangementCalcLinkedWares(TDbState& AState, TProcParams& AParams)
{
    const QString procedure = QStringLiteral("ArrangementCalcLinkedWares");
    const int hotel = AParams.ParamByName(QStringLiteral("AHotelNumber")).AsInteger();
    const QString references = CheckedNumberList(
        AParams.ParamByName(QStringLiteral("ASearchReferenceNumberCSV")).AsString(), procedure, QString(), true);
    const auto type = TWarePlanSearchType(AParams.ParamByName(QStringLiteral("ASearchType")).AsInteger());
    // A hotel number of 0 or below sets no hotel condition. The search condition names ARX, the
    // alias CountedReservation gives the link table, so the two must change together.
    LoadRows(AState,
             LinkedWaresSelect(
                 hotel > 0 ? QString::number(hotel) : QString(),
                 TArrangementLineFX::SearchReferencesSQL(type, references, QStringLiteral("ARX.ReferenceNumber"))),
             HallParams({{QStringLiteral("From"), DayOf(AParams.ParamByName(QStringLiteral("AFromDate")).Value)},
                         {QStringLiteral("To"), DayOf(AParams.ParamByName(QStringLiteral("AToDate")).Value)}}),
             {TFieldDef{QStringLiteral("Date"), ftString, 8}, TFieldDef{QStringLiteral("WareLinkNumber"), ftInteger, 0},
              TFieldDef{QStringLiteral("Name"), ftString, 50}, TFieldDef{QStringLiteral("SortNumber"), ftInteger, 0},
              TFieldDef{QStringLiteral("Pieces"), ftInteger, 0}},
             AParams);
    return 0;
}

int WareStatReport(TDbState& AState, TProcParams& AParams)
{
    const QString hotels = CheckedNumberList(AParams.ParamByName(QStringLiteral("AHotelNumberCSV")).AsString(),
                                             QStringLiteral("WareStatReport"), QString(), true);
    // With an empty hotel list CountedReservation drops its hotel condition but still tests the
    // status.
    LoadRows(AState, WareStatSelect(hotels),
             HallParams({{QStringLiteral("From"), DayOf(AParams.ParamByName(QStringLiteral("AFromDate")).Value)},
                         {QStringLiteral("To"), DayOf(AParams.ParamByName(QStringLiteral("AToDate")).Value)}}),
             {TFieldDef{QStringLiteral("WareNumber"), ftInteger, 0},
              TFieldDef{QStringLiteral("WareName"), ftString, 50},
              TFieldDef{QStringLiteral("WareGroupNumber"), ftInteger, 0},
              TFieldDef{QStringLiteral("WareGroupText"), ftString, 25},
              TFieldDef{QStringLiteral("Pieces"), ftInteger, 0}, TFieldDef{QStringLiteral("TotalPrice"), ftBCD, 0}},
             AParams);
    return 0;
}

} // namespace

void RegisterArrangementPlanProcedures()
{
    // The handlers fetch their parameters by these names, so a rename has to be made in both
    // places.
    TStoredProcRegistry::Register(QStringLiteral("ArrangementCalcLinkedWares"),
                                  {HallProcIn("AFromDate", ftString), HallProcIn("AToDate", ftString),
                                   HallProcIn("AHotelNumber", ftInteger), HallProcIn("AUseTimeFields", ftInteger),
                                   HallProcIn("ASearchType", ftInteger),
                                   HallProcIn("ASearchReferenceNumberCSV", ftString)},
                                  &ArrangementCalcLinkedWares);
    TStoredProcRegistry::Register(QStringLiteral("WareStatReport"),
                                  {HallProcIn("AHotelNumberCSV", ftString), HallProcIn("AFromDate", ftDateTime),
                                   HallProcIn("AToDate", ftDateTime)},
                                  &WareStatReport);
}

} // namespace vendrix
