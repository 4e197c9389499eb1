/*
 * Builds the SQL that reads order book rows, or sums per customer, and loads the answer into an
 * in-memory result together with separately read bonus rows. The setters and search fields are
 * state that Statement turns into SQL text, parameters, a field list and bonus dates. Load runs
 * that statement, converts the values by the field list, appends the bonus rows and then replaces
 * the result. SetActive drives Load and handles its failures. The getters read the current row of
 * the result, not the search fields, so they answer with zero or false until rows are loaded;
 * PeriodYear alone falls back on its stored value.
 */
#include "customers/orderbook/OrdreBookValueFX.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "core/NumberList.h"
#include "customers/procedures/OrderBookProcedures.h"
#include "customers/services/OrderBookBonusPoints.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QMap>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TOrdreBookValue");
const QString kTable = QStringLiteral("CustomerOrdreBook");

QString Col(const QString& AColumn)
{
    // The table name is needed because Statement may join Segments and Customer, and
    // CustomerNumber exists in Customer too; unqualified it would be ambiguous.
    return kTable + QLatin1Char('.') + AColumn;
}

QString Col(const char* AColumn)
{
    return Col(QString::fromLatin1(AColumn));
}

// The fourteen figures of a row, without its bonus points.
QStringList RowFigures()
{
    QStringList figures = OrderBook::Figures();
    // Both forms of the statement put BonusPoints last, as a column of its own, so leaving it in
    // here would select it twice.
    figures.removeAll(QStringLiteral("BonusPoints"));
    return figures;
}

// Each turnover is wrapped in COALESCE by itself because one NULL operand would make the whole
// addition NULL: 100 + NULL + 50 must count as 150.
QString TotalTurnoverSQL()
{
    QStringList parts;
    for (const QString& turnover : OrderBook::Turnovers())
        parts << QStringLiteral("COALESCE(%1, 0)").arg(Col(turnover));
    return parts.join(QStringLiteral(" + "));
}

// The sum a range bounds, as written into HAVING.
QString RangeSumSQL(const TSqlDialect& ADialect, TOrderBookSearch ASearch)
{
    const auto money = [&](const QString& AColumn) {
        return ADialect.MoneySumSQL(QStringLiteral("COALESCE(%1, 0)").arg(Col(AColumn)));
    };
    // Counts need no COALESCE: SUM skips NULLs, and a sum over nothing but NULLs compares as not
    // true in HAVING.
    const auto count = [](const QString& AColumn) { return QStringLiteral("SUM(%1)").arg(Col(AColumn)); };
    switch (ASearch) {
    case obsRoomsTurnover:
        return money(QStringLiteral("TurnOverRooms"));
    case obsRoomsNo:
        return count(QStringLiteral("NumberOfNightRooms"));
    case obsRoomsAVG:
        // NULLIF turns a divisor of 0 into NULL, so a customer without room nights gets a NULL
        // average instead of a division error. A comparison with NULL is not true, so such a
        // customer does not meet this range.
        return QStringLiteral("(%1 / NULLIF(%2, 0))")
            .arg(money(QStringLiteral("TurnOverRooms")), count(QStringLiteral("NumberOfNightRooms")));
    case obsRoomsPax:
        return count(QStringLiteral("NumberOfPaxRooms"));
    case obsRoomsStay:
        return count(QStringLiteral("NumberOfStaysRooms"));
    case obsRoomsCXL:
        return count(QStringLiteral("NumberOfCXLRooms"));
    case obsRoomsNoshow:
        return count(QStringLiteral("NumberOfNoShowRooms"));
    case obsDaymeetingTurnover:
        return money(QStringLiteral("TurnOverDaymeetings"));
    case obsDaymeetingPax:
        return count(QStringLiteral("NumberOfPaxDaymeetings"));
    case obsDaymeetingAVG:
        // The day meeting average is per person, where the rooms average is per night; the zero
        // divisor is handled in the same way.
        return QStringLiteral("(%1 / NULLIF(%2, 0))")
            .arg(money(QStringLiteral("TurnOverDaymeetings")), count(QStringLiteral("NumberOfPaxDaymeetings")));
    case obsDaymeetingStay:
        return count(QStringLiteral("NumberOfStaysDaymeetings"));
    case obsHallTurnover:
        return money(QStringLiteral("TurnOverHalls"));
    case obsHallNo:
        return count(QStringLiteral("NumberOfHalls"));
    case obsHallPax:
        return count(QStringLiteral("NumberOfPaxHalls"));
    case obsRestTurnover:
        return money(QStringLiteral("TurnOverRestaurant"));
    case obsOtherTurnover:
        return money(QStringLiteral("TurnOverOther"));
    case obsTotalTurnOver:
        return ADialect.MoneySumSQL(TotalTurnoverSQL());
    case obsBonusPoints:
        return money(QStringLiteral("BonusPoints"));
    case obsCount:
        // Reached for obsCount, which is the number of searches and not a search itself.
        // RangeConditions stops before it, so the empty text does not get into the statement.
        break;
    }
    return QString();
}

// A bound as it counts: its whole part.
qint64 Whole(const TCurrency& AValue)
{
    // Integer division drops the decimals. An upper bound of 99.90 counts as 99, so a sum of 99.50
    // already lies above it.
    return AValue.Units() / TCurrency::Scale;
}

// The words carry their own spaces because they serve as the separator between finished
// conditions. A value that is neither osjOr nor osjAndNot joins with And.
QString JoinWord(quint8 AJoin)
{
    switch (AJoin) {
    case osjOr:
        return QStringLiteral(" Or ");
    case osjAndNot:
        return QStringLiteral(" AND Not ");
    default:
        return QStringLiteral(" And ");
    }
}

// Gives the zero the type Load produces for the same column, TCurrency for money and an integer
// for counts, so that bonus rows and queried rows hold like values.
QVariant Zero(const QString& AFigure)
{
    return OrderBook::IsMoney(AFigure) ? QVariant::fromValue(TCurrency()) : QVariant(0);
}

} // namespace

TOrdreBookValue::TOrdreBookValue(TDbState* AState) : TCustomerOrderBookFX(AState) {}

// Answers -1 while the result is closed, and the getters and SetFigure take a negative index as
// "no such field". The casts are there because Result() is not a const method.
int TOrdreBookValue::Column(const QString& AField) const
{
    if (!const_cast<TOrdreBookValue*>(this)->Result().Active())
        return -1;
    return const_cast<TOrdreBookValue*>(this)->Result().FieldIndex(AField);
}

// Reads the current row, not the search value: after SetCustomerNumber on a closed query this
// still answers 0.
uint TOrdreBookValue::CustomerNumber() const
{
    const int column = Column(QStringLiteral("CustomerNumber"));
    return column < 0 || IsEmpty() ? 0 : FieldValue(column).toUInt();
}

// Serves two purposes: the value limits the next Statement to this customer (0 means no limit),
// and it is written into the current row if that row is being edited or inserted.
void TOrdreBookValue::SetCustomerNumber(uint AValue)
{
    FCustomerNumber = AValue;
    SetFigure(QStringLiteral("CustomerNumber"), AValue);
}

// Totals have no SegmentNumber column, so the answer is 0 for them, as it is for a closed or empty
// result.
int TOrdreBookValue::SegmentNumber() const
{
    const int column = Column(QStringLiteral("SegmentNumber"));
    return column < 0 || IsEmpty() ? 0 : FieldValue(column).toInt();
}

// The stored number takes part in Statement only when the hotel setting hsForceOnSegment is on;
// there a value below 1 means no particular segment.
void TOrdreBookValue::SetSegmentNumber(int AValue)
{
    FSegmentNumber = AValue;
    SetFigure(QStringLiteral("SegmentNumber"), AValue);
}

// Turns a bit mask into the list for the SQL IN. Bit n stands for status n - 1, so bit 0 is status
// -1, and the mask 6 (bits 1 and 2) gives "0,1". Bits above 9 are ignored, and a mask of 0 leaves
// the list empty, which StatusList handles.
void TOrdreBookValue::SetReservationStatusFilter(quint16 AValue)
{
    FReservationStatusFilter = AValue;
    QStringList statuses;
    for (int position = 0; position <= 9; ++position)
        if (AValue & (1u << position))
            statuses << QString::number(position - 1);
    FReservationStatusFilterSQL = statuses.join(QLatin1Char(','));
}

// Takes characters 5 and 6 of the yyyyMMdd text: "20240315" gives 3. The call also stores its
// result in FPeriodMonth, which PeriodText uses, so reading the month without a current row sets
// the stored month to 0.
quint8 TOrdreBookValue::PeriodMonth()
{
    const int column = Column(QStringLiteral("DateForValue"));
    bool ok = false;
    const int month = column < 0 || IsEmpty() ? 0 : FieldValue(column).toString().mid(4, 2).toInt(&ok);
    FPeriodMonth = ok && month >= 1 && month <= 12 ? quint8(month) : 0;
    return FPeriodMonth;
}

// A row holds the period as one text, so changing the month rewrites the full date from the stored
// year, the new month and the stored day. Year and day must therefore be set before the month is
// written to a row.
void TOrdreBookValue::SetPeriodMonth(quint8 AValue)
{
    FPeriodMonth = AValue;
    if (Result().State() == dsEdit || Result().State() == dsInsert)
        SetFigure(QStringLiteral("DateForValue"), PeriodText());
}

// Without a row or a date column the stored search year is returned. With a row, its first four
// characters replace the stored year, which the next Statement then uses; text that is not a
// number gives 0 and leaves the stored year as it was.
quint16 TOrdreBookValue::PeriodYear()
{
    const int column = Column(QStringLiteral("DateForValue"));
    if (column < 0 || IsEmpty())
        return FPeriodYear;
    bool ok = false;
    const int year = FieldValue(column).toString().left(4).toInt(&ok);
    if (ok)
        FPeriodYear = quint16(year);
    return ok ? FPeriodYear : 0;
}

TCurrency TOrdreBookValue::Money(const QString& AField) const
{
    const int column = Column(AField);
    return column < 0 || IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(FieldValue(column), TCurrency());
}

int TOrdreBookValue::Count(const QString& AField) const
{
    const int column = Column(AField);
    return column < 0 || IsEmpty() ? 0 : FieldValue(column).toInt();
}

// The ReadOnly column exists only in the detail form of the statement, so totals answer false.
bool TOrdreBookValue::ReadOnly() const
{
    const int column = Column(QStringLiteral("ReadOnly"));
    return column >= 0 && !IsEmpty() && FieldValue(column).toBool();
}

// Does nothing, without an error, when the field is missing or the row is not in edit or insert
// state. The setters rely on this to be callable on a closed query as well.
void TOrdreBookValue::SetFigure(const QString& AField, const QVariant& AValue)
{
    const int column = Column(AField);
    if (column >= 0 && (Result().State() == dsEdit || Result().State() == dsInsert))
        Result().SetFieldValue(column, AValue);
}

// A positive bound on the bonus points switches them on even when the flag is off. RangeConditions
// and Load both ask here, so the SQL range and the extra bonus rows go together.
bool TOrdreBookValue::SelectBonusPoints() const
{
    return FSelectBonusPoints || FRanges[obsBonusPoints].From > TCurrency() || FRanges[obsBonusPoints].To > TCurrency();
}

// Pads with zeros to exactly eight characters: year 2024, month 3 and day 5 give "20240305". The
// fixed width is what lets the texts be compared as dates and cut by position.
QString TOrdreBookValue::PeriodText() const
{
    return QStringLiteral("%1%2%3")
        .arg(FPeriodYear, 4, 10, QLatin1Char('0'))
        .arg(FPeriodMonth, 2, 10, QLatin1Char('0'))
        .arg(FDay, 2, 10, QLatin1Char('0'));
}

// The set of statuses goes before the bit mask from SetReservationStatusFilter. A set that yields
// no status from rsConfirmed up to, but not including, rsNone falls through to the mask. The
// answer is never empty, which keeps the IN list in Statement well formed.
QString TOrdreBookValue::StatusList() const
{
    if (!FReservationStatusSet.IsEmpty()) {
        QStringList statuses;
        for (int status = rsConfirmed; status < rsNone; ++status)
            if (FReservationStatusSet.Contains(TReservationStatus(status)))
                statuses << QString::number(status);
        if (!statuses.isEmpty())
            return statuses.join(QLatin1Char(','));
    }
    // No status chosen selects no order book row.
    return FReservationStatusFilterSQL.isEmpty() ? QStringLiteral("-2") : FReservationStatusFilterSQL;
}

// Builds the conditions on the sums and appends their bounds to ABounds. A parameter is numbered
// by the size of the list before its bound is added, so pRange0 belongs to ABounds[0] and so on;
// Statement binds them by that index. Number and append must stay in this order.
QString TOrdreBookValue::RangeConditions(QList<qint64>& ABounds) const
{
    QStringList conditions;
    for (int s = 0; s < obsCount; ++s) {
        const auto search = TOrderBookSearch(s);
        if (search == obsBonusPoints && !SelectBonusPoints())
            continue;
        // A bound of zero or less counts as not set, so a range cannot ask for sums of exactly 0
        // by entering 0. The test looks at the full value, before the decimals are cut.
        const bool from = FRanges[s].From > TCurrency();
        const bool to = FRanges[s].To > TCurrency();
        if (!from && !to)
            continue;
        const QString sum = RangeSumSQL(StateDialect(), search);
        QString condition;
        if (from) {
            condition = QStringLiteral("(%1 >= :pRange%2)").arg(sum).arg(ABounds.size());
            ABounds << Whole(FRanges[s].From);
        }
        if (to) {
            const QString upper = QStringLiteral("(%1 <= :pRange%2)").arg(sum).arg(ABounds.size());
            ABounds << Whole(FRanges[s].To);
            // Both bounds of one range are put in brackets and always joined by AND; the chosen
            // join word applies only between different searches.
            condition = condition.isEmpty() ? upper : QStringLiteral("(%1 AND %2)").arg(condition, upper);
        }
        conditions << condition;
    }
    return conditions.join(JoinWord(FBooleanOnSearchForTotals));
}

QStringList TOrdreBookValue::DisabledSegmentTexts()
{
    // A NULL mark counts as not deleted. The texts come in the order of the segment numbers.
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TOrdreBookValue.DisabledSegmentTexts*/SELECT Text FROM Segments"
                                " WHERE COALESCE(MarkAsDeleted, 0) <> 0 ORDER BY Number"));
    q.Open();
    QStringList texts;
    for (q.First(); !q.Eof(); q.Next())
        texts << q.FieldValue(0).toString();
    return texts;
}

// Fills AFields in step with the selected columns. Load reads the values by position, so a column
// added to the SQL needs its field at the same place, and the bonus rows built in Load need a
// value there too. The out parameters are reset first, and the bonus dates stay null unless the
// period is a single day or a year.
QString TOrdreBookValue::Statement(TSqlParams& AParams, QList<TFieldDef>& AFields, QDate& ABonusFrom,
                                   QDate& ABonusTo) const
{
    const QString method = QStringLiteral("SetActive");
    const QStringList figures = RowFigures();
    AParams = TSqlParams();
    ABonusFrom = ABonusTo = QDate();
    const bool forceOnSegment = THotelSetupTX::SettingBool(hsForceOnSegment, 0);
    AFields = {{QStringLiteral("CustomerNumber"), ftInteger, 0}};
    QString sql = QStringLiteral("/*TOrdreBookValue.SetActive*/SELECT ") + Col("CustomerNumber");
    if (FSelectTotals) {
        for (const QString& figure : figures) {
            sql += QStringLiteral(", %1 AS %2")
                       .arg(OrderBook::IsMoney(figure)
                                ? StateDialect().MoneySumSQL(QStringLiteral("COALESCE(%1, 0)").arg(Col(figure)))
                                : QStringLiteral("SUM(%1)").arg(Col(figure)),
                            figure);
            AFields << TFieldDef{figure, OrderBook::IsMoney(figure) ? ftBCD : ftInteger, 0};
        }
        // The total is summed in the database over the turnovers, so it stands beside the figures
        // as a column of its own and must come before BonusPoints, the order in which Load fills
        // its bonus rows.
        sql += QStringLiteral(", %1 AS TurnOverTotal, %2 AS BonusPoints")
                   .arg(StateDialect().MoneySumSQL(TotalTurnoverSQL()),
                        StateDialect().MoneySumSQL(QStringLiteral("COALESCE(%1, 0)").arg(Col("BonusPoints"))));
        AFields << TFieldDef{QStringLiteral("TurnOverTotal"), ftBCD, 0}
                << TFieldDef{QStringLiteral("BonusPoints"), ftBCD, 0};
    } else {
        sql += QStringLiteral(", %1, %2, %3")
                   .arg(Col("SegmentNumber"), Col("DateForValue"), Col("HotelCustomerNumber"));
        AFields << TFieldDef{QStringLiteral("SegmentNumber"), ftInteger, 0}
                << TFieldDef{QStringLiteral("DateForValue"), ftString, 8}
                << TFieldDef{QStringLiteral("HotelCustomerNumber"), ftInteger, 0};
        for (const QString& figure : figures) {
            sql += QStringLiteral(", ") + Col(figure);
            AFields << TFieldDef{figure, OrderBook::IsMoney(figure) ? ftBCD : ftInteger, 0};
        }
        // Detail rows carry a constant 0 for the points; here the points come from the separate
        // bonus rows that Load appends.
        sql += QStringLiteral(", %1, 0 AS BonusPoints").arg(Col("ReadOnly"));
        AFields << TFieldDef{QStringLiteral("ReadOnly"), ftBoolean, 0}
                << TFieldDef{QStringLiteral("BonusPoints"), ftBCD, 0};
    }
    sql += QStringLiteral(" FROM ") + kTable;
    // With forced segments and no particular one chosen, rows are judged by the deletion mark of
    // their segment. The LEFT JOIN keeps rows without a matching segment, and the COALESCE in the
    // condition below then treats them as not deleted.
    const bool segmentRule = forceOnSegment && FSegmentNumber < 1;
    if (segmentRule)
        sql += QStringLiteral(" LEFT JOIN Segments ON Segments.Number = ") + Col("SegmentNumber");
    // The alias Cust1 is used by the hotel number condition further down, so this test must match
    // the branch there: a hotel number given and no hotel customer number.
    if (FSearchHotelNumber >= 0 && FSearchHotelCustomerNumber < 0)
        sql += QStringLiteral(" INNER JOIN Customer Cust1 ON Cust1.CustomerNumber = ") + Col("HotelCustomerNumber");
    sql += QStringLiteral(" WHERE 1=1");

    if (FCustomerNumber != 0) {
        QStringList links;
        GetOrderBookCustomerLinks(int(FCustomerNumber), links);
        // The placeholder keeps the IN list from being empty when the customer has no links.
        const QString linked = links.isEmpty() ? QStringLiteral("-2") : links.join(QLatin1Char(','));
        // A row belongs to the customer if the customer, or one linked to it, stands in it as
        // customer or as contact person. The outer brackets keep the ORs from weakening the other
        // conditions.
        sql += QStringLiteral(" AND ((%1 = :pCustomer OR %1 IN (%3)) OR (%2 = :pCustomer OR %2 IN (%3)))")
                   .arg(Col("CustomerNumber"), Col("ContactpersonCustomerNumber"), linked);
        AParams.Set(QStringLiteral("pCustomer"), qint64(FCustomerNumber));
    }
    // A customer counts once even when it is both the customer and the contact
    // person of a row.
    if (FSearchCustomerType != ctNotDefined) {
        sql += QStringLiteral(
                   " AND EXISTS (SELECT 1 FROM Customer Cust2 WHERE Cust2.CustomerTypeNumber = :pCustomerType"
                   " AND (Cust2.CustomerNumber = %1 OR Cust2.CustomerNumber = %2))")
                   .arg(Col("CustomerNumber"), Col("ContactpersonCustomerNumber"));
        AParams.Set(QStringLiteral("pCustomerType"), int(FSearchCustomerType));
    }
    if (forceOnSegment) {
        if (segmentRule) {
            sql += FOrderBookIncDisabledSegments ? QStringLiteral(" AND COALESCE(Segments.MarkAsDeleted, 0) IN (0, 1)")
                                                 : QStringLiteral(" AND COALESCE(Segments.MarkAsDeleted, 0) IN (0)");
        } else {
            sql += QStringLiteral(" AND %1 = :pSegment").arg(Col("SegmentNumber"));
            AParams.Set(QStringLiteral("pSegment"), FSegmentNumber);
        }
    }
    // The hotel customer number is the narrower search and wins when both are given. Zero is a
    // valid search value for either; a negative one means not set.
    if (FSearchHotelCustomerNumber >= 0) {
        sql += QStringLiteral(" AND %1 = :pHotelCustomer").arg(Col("HotelCustomerNumber"));
        AParams.Set(QStringLiteral("pHotelCustomer"), FSearchHotelCustomerNumber);
    } else if (FSearchHotelNumber >= 0) {
        sql += QStringLiteral(" AND Cust1.HotelNumber = :pHotelNumber");
        AParams.Set(QStringLiteral("pHotelNumber"), FSearchHotelNumber);
    }
    sql += QStringLiteral(" AND %1 IN (%2)").arg(Col("ReservationStatus"), StatusList());
    // Switched on, the filter adds the correction rows to the normal ones; it does not show
    // corrections alone. A NULL counts as no correction.
    sql += FOrderBookCorrectionFilter ? QStringLiteral(" AND COALESCE(%1, 0) IN (0, 1)").arg(Col("Correction"))
                                      : QStringLiteral(" AND COALESCE(%1, 0) IN (0)").arg(Col("Correction"));

    // The period: one day, a year, or a range of days (the bonus rows follow the
    // first two).
    if (FFullMatch && (FPeriodYear != 0 || FPeriodMonth != 0 || FDay != 0)) {
        // Compares the whole text, so year, month and day must all match, including parts that are
        // 0: year 2024 alone looks for "20240000".
        sql += QStringLiteral(" AND %1 = :pDay").arg(Col("DateForValue"));
        AParams.Set(QStringLiteral("pDay"), PeriodText());
        ABonusFrom = ABonusTo = QDate::fromString(PeriodText(), QStringLiteral("yyyyMMdd"));
        // A day that does not exist has no bonus rows either.
        if (!ABonusFrom.isValid()) {
            // The range runs backwards, from 2 January to 1 January of year 1, so no day can lie
            // in it. Null dates would not do, as they are also what a statement without a period
            // hands over.
            ABonusFrom = QDate(1, 1, 2);
            ABonusTo = QDate(1, 1, 1);
        }
    } else if (FPeriodYear != 0) {
        // The year is matched as a prefix: 2024 becomes "2024%". A stored month or day has no
        // effect in this branch.
        sql += QStringLiteral(" AND %1 LIKE :pYear").arg(Col("DateForValue"));
        AParams.Set(QStringLiteral("pYear"), QStringLiteral("%1%").arg(FPeriodYear, 4, 10, QLatin1Char('0')));
        ABonusFrom = QDate(FPeriodYear, 1, 1);
        ABonusTo = QDate(FPeriodYear, 12, 31);
    } else if (FPeriodDaysStart.isValid() && FPeriodDaysEnd.isValid()) {
        // Text comparison is enough because yyyyMMdd sorts in date order. Both ends belong to the
        // period, and if either date is invalid no period is applied.
        sql += QStringLiteral(" AND %1 >= :pFromDay AND %1 <= :pToDay").arg(Col("DateForValue"));
        AParams.Set(QStringLiteral("pFromDay"), FPeriodDaysStart.toString(QStringLiteral("yyyyMMdd")));
        AParams.Set(QStringLiteral("pToDay"), FPeriodDaysEnd.toString(QStringLiteral("yyyyMMdd")));
    }

    if (FSelectTotals) {
        if (!FSelectTotalWithSegments.isEmpty()) {
            // The numbers are put into the SQL as text, not as parameters, hence the pass through
            // CheckedNumberList. If it gives back nothing, the segment condition is left out.
            const QString segments = CheckedNumberList(FSelectTotalWithSegments.join(QLatin1Char(',')), kClass, method,
                                                       true);
            if (!segments.isEmpty())
                sql += QStringLiteral(" %1 %2 IN (%3)")
                           .arg(FBooleanOnSearchForTotals > osjOr ? QStringLiteral("AND NOT") : QStringLiteral("AND"),
                                Col("SegmentNumber"), segments);
        }
        sql += QStringLiteral(" GROUP BY ") + Col("CustomerNumber");
        if (FSearchHotelCustomerNumber >= 0 || FSearchHotelNumber >= 0)
            sql += QStringLiteral(", ") + Col("HotelCustomerNumber");
        sql += QStringLiteral(" HAVING 1=1");
        QList<qint64> bounds;
        const QString ranges = RangeConditions(bounds);
        if (!ranges.isEmpty())
            sql += QStringLiteral(" AND (%1)").arg(ranges);
        for (int i = 0; i < bounds.size(); ++i)
            AParams.Set(QStringLiteral("pRange%1").arg(i), bounds.at(i));
        sql += QStringLiteral(" ORDER BY ") + Col("CustomerNumber");
    } else {
        sql += QStringLiteral(" ORDER BY %1, %2").arg(Col("DateForValue"), Col("CustomerNumber"));
    }

    return sql;
}

// Gives the statement text alone, with its named parameters still unfilled, and does not run it.
QString TOrdreBookValue::Statement() const
{
    TSqlParams params;
    QList<TFieldDef> fields;
    QDate from;
    QDate to;
    return Statement(params, fields, from, to);
}

// Reads everything into a local list before touching the result, so an exception from either
// source leaves the result as it was. Errors are passed on to SetActive.
void TOrdreBookValue::Load()
{
    const QStringList figures = RowFigures();
    TSqlParams params;
    QList<TFieldDef> fields;
    QDate bonusFrom;
    QDate bonusTo;
    const QString sql = Statement(params, fields, bonusFrom, bonusTo);
    TBaseQuery q(State());
    q.SetCommand(sql);
    q.CommandParams() = params;
    q.Open();
    std::vector<QVariantList> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList row;
        for (int i = 0; i < fields.size(); ++i) {
            const TFieldDef& field = fields.at(i);
            const QVariant value = q.FieldValue(i);
            // Conversion also removes NULLs: a missing number becomes 0 and a missing text an
            // empty one.
            if (field.DataType == ftBCD)
                row << QVariant::fromValue(TCurrency::VarToCurrencyDef(value, TCurrency()));
            else if (field.DataType == ftBoolean)
                row << QVariant(value.toInt() != 0);
            else if (field.DataType == ftString)
                row << value.toString();
            else
                row << value.toInt();
        }
        rows.push_back(row);
    }

    // Bonus rows are appended after the queried ones and not merged with them. The list is
    // therefore not sorted as a whole, and a customer with both turnover and points can appear in
    // two rows.
    if (SelectBonusPoints()) {
        QList<int> customers;
        if (FCustomerNumber != 0)
            customers << int(FCustomerNumber);
        QList<int> hotels;
        if (FSearchHotelCustomerNumber >= 0)
            hotels << FSearchHotelCustomerNumber;
        const QList<TOrderBookBonusRow> bonusRows = TOrderBookBonusPoints::Get()->CustomersRows(customers, bonusFrom,
                                                                                                bonusTo, hotels);
        if (FSelectTotals) {
            // Points are added up per customer first, since the range applies to the sum: with a
            // lower bound of 100, a customer with 80 and 15 points has 95 and is left out. The map
            // also brings the customers in ascending order.
            QMap<int, TCurrency> totals;
            for (const TOrderBookBonusRow& bonus : bonusRows)
                totals[bonus.CustomerNumber] += bonus.Points;
            const TRange& range = FRanges[obsBonusPoints];
            const TCurrency from = TCurrency::FromInt(Whole(range.From));
            const TCurrency to = TCurrency::FromInt(Whole(range.To));
            for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
                // HAVING has no sight of these rows, so the range is applied again here, with the
                // same whole-number bounds and with both limits included.
                if ((range.From > TCurrency() && it.value() < from) || (range.To > TCurrency() && it.value() > to))
                    continue;
                QVariantList row{it.key()};
                for (const QString& figure : figures)
                    row << Zero(figure);
                // The zero is for TurnOverTotal, the points for BonusPoints, following the field
                // order of the totals statement.
                row << QVariant::fromValue(TCurrency()) << QVariant::fromValue(it.value());
                rows.push_back(row);
            }
        } else {
            for (const TOrderBookBonusRow& bonus : bonusRows) {
                // Follows the detail fields: customer, segment 0, day, hotel customer, then the
                // zero figures, ReadOnly as false and the points.
                QVariantList row{bonus.CustomerNumber, 0, bonus.Day.toString(QStringLiteral("yyyyMMdd")),
                                 bonus.HotelCustomerNumber};
                for (const QString& figure : figures)
                    row << Zero(figure);
                row << false << QVariant::fromValue(bonus.Points);
                rows.push_back(row);
            }
        }
    }
    // The base method is called by name to close the old data without going through the override.
    // The fields must be set before the rows are loaded, and the cursor goes to the first row at
    // the end.
    TExtQuery::SetActive(false);
    Result().SetFields(fields);
    for (const QVariantList& row : rows)
        Result().LoadRow(row);
    Result().First();
}

// Opening an already open query does nothing, so changed search values take effect only after it
// has been closed. A failure does not reach the caller as an exception: after the second attempt
// the query is closed and the error is logged and shown, so callers must check for themselves
// whether rows were loaded.
void TOrdreBookValue::SetActive(bool AValue)
{
    if (!AValue) {
        TExtQuery::SetActive(false);
        return;
    }
    if (Active())
        return;
    try {
        Load();
        return;
    } catch (const std::exception&) {
        // Tried once more: a connection lost in between is made again.
    }
    try {
        Load();
    } catch (const std::exception& e) {
        TExtQuery::SetActive(false);
        const QString error = QString::fromUtf8(e.what());
        if (GetGlobalLog())
            Log().Add(letError, QStringLiteral("TOrdreBookValue.SetActive"), error);
        TDialog::MessageDLGCenter(nullptr,
                                  QCoreApplication::translate("vendrix::TOrdreBookValue",
                                                              "TOrdreBookValue.SetActive. Error reading TableValue!")
                                      + QLatin1Char('\n') + error,
                                  mtError, {mbOK});
    }
}

// Lists each customer once, in the order of first appearance, and gives an empty list when the
// result is closed. It walks the result itself, so the caller loses its current row and finds the
// cursor on the first one.
QStringList TOrdreBookValue::ExtractCustomerNumberFromDataset()
{
    QStringList customers;
    const int column = Column(QStringLiteral("CustomerNumber"));
    if (column < 0)
        return customers;
    for (Result().First(); !Result().Eof(); Result().Next()) {
        const QString customer = QString::number(Result().FieldValue(column).toInt());
        if (!customers.contains(customer))
            customers << customer;
    }
    Result().First();
    return customers;
}

} // namespace vendrix
