/*
 * Turns recurrence patterns into readable sentences and builds the SQL that finds patterns, their
 * occurrences and their rules. The Select methods only put text and parameters into the query
 * object they are called on, so nothing is read until the caller opens it. ReadPattern,
 * PatternExists and ReadRules instead open a short query of their own, on the given state or on
 * the default one when it is null, and hand back plain values. GetPatternString by id reads the
 * record through ReadPattern and passes it to the overload that formats a record.
 */
#include "conference/recurrence/RecurringPatternFX.h"

#include "core/OrvantaException.h"
#include "data/XState.h"

#include <QCoreApplication>
#include <QLocale>

namespace vendrix {

namespace {

// Must stay equal to the context written in the QT_TRANSLATE_NOOP marks below. With another
// context the lookup finds no translation and the English source text is shown.
constexpr const char* kContext = "vendrix::TRecurringPatternFX";

const QString kReadPattern = QStringLiteral(
    "/*TRecurringPatternFX.ReadPattern*/SELECT Id, Name, StartTime, EndTime, StartRecurringDateTime,"
    " EndRecurringDateTime, EndRecurringOccurence, RecurringPeriod, Each, EachDay, Weekday, Every, EachMonth,"
    " Daypattern, RecurringType FROM RecurringPattern WHERE Id = :Id");
// ReadRules takes these columns by position (0, 1, 2), so their order here is part of its code.
// ReadPattern looks its columns up by name and does not depend on the order.
const QString kReadRules = QStringLiteral(
    "/*TRecurringRuleFX.ReadRules*/SELECT RuleType, RuleValue, RuleCompareType FROM RecurringRule"
    " WHERE FK_RecurringPatternId = :Id ORDER BY Id");
// Counts binding rows, not distinct patterns: with a ware below 1, a pattern bound to two wares
// adds 2 and a pattern without a binding adds 0.
const QString kPatternExists = QStringLiteral(
    "/*TRecurringPatternFX.PatternExists*/SELECT COUNT(*) FROM RecurringPattern"
    " INNER JOIN RecurringPatternWareXTab ON RecurringPatternWareXTab.FK_RecurringPatternId = RecurringPattern.Id"
    " WHERE (:Ware < 1 OR RecurringPatternWareXTab.FK_WareNumber = :Ware)");

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// "%0s".."%4d" filled in the order they stand, never padded.
QString Fill(const QString& ATemplate, const QStringList& AValues)
{
    // The digit in a placeholder is only a marker and does not pick a value: "At %0s every %2d
    // week(s)" with the values 08:00 and 3 gives "At 08:00 every 3 week(s)". A translation
    // therefore has to keep the placeholders in the order of the source text.
    QString text;
    int next = 0;
    for (int i = 0; i < ATemplate.size(); ++i) {
        if (ATemplate.at(i) == QLatin1Char('%') && i + 2 < ATemplate.size() && ATemplate.at(i + 1).isDigit()
            && (ATemplate.at(i + 2) == QLatin1Char('s') || ATemplate.at(i + 2) == QLatin1Char('d'))) {
            // A placeholder without a value left becomes empty text. Values are appended without
            // being scanned again, so a percent sign inside one stays as it is.
            text += next < AValues.size() ? AValues.at(next) : QString();
            ++next;
            // With the loop's own step this passes the three characters of the placeholder.
            i += 2;
        } else {
            text += ATemplate.at(i);
        }
    }
    return text;
}

// Bit 0 is Monday and bit 6 Sunday, since QLocale numbers the days from 1 for Monday. A pattern of
// 5 (bits 0 and 2) gives Monday and Wednesday in the locale's language, joined by a comma without
// a space; 0 gives an empty text.
QString DayList(int ADaypattern)
{
    QStringList days;
    const QLocale locale;
    for (int bit = 0; bit < 7; ++bit)
        if (ADaypattern & (1 << bit))
            days << locale.dayName(bit + 1, QLocale::LongFormat);
    return days.join(QLatin1Char(','));
}

// Adds to a statement that already ends in a WHERE clause, because its text starts with AND. Call
// it after that clause has been added.
void SetDayCondition(TRecurringPatternFX& AQuery, const QDateTime& AStartDateTime)
{
    // Without a usable day no condition is added, and patterns of any range stay in the result.
    if (!AStartDateTime.isValid() || AStartDateTime.date() <= QDate(1899, 12, 30))
        return;
    // The range covers the day: it starts before the next day and has no end or
    // ends on the day or later.
    AQuery.SelectSQL().Add(QStringLiteral("  AND RecurringPattern.StartRecurringDateTime < :NextDay"
                                          "  AND (RecurringPattern.EndRecurringDateTime IS NULL"
                                          "       OR RecurringPattern.EndRecurringDateTime >= :Day)"));
    // The time of day is dropped. For 10 March 15:00 the bounds are 10 March and 11 March: a
    // pattern starting on 10 March at 20:00 is still found, and so is one that ended on 10 March
    // at 00:00.
    const QDate day = AStartDateTime.date();
    AQuery.Params().Set(QStringLiteral("Day"), AQuery.Dialect().DateParam(day));
    AQuery.Params().Set(QStringLiteral("NextDay"), AQuery.Dialect().DateParam(day.addDays(1)));
}

// Reads a NULL column as 0, so the optional numbers of a pattern or rule arrive in the records as
// 0.
QVariant Int(const QVariant& AValue)
{
    return AValue.isNull() ? 0 : AValue.toInt();
}

} // namespace

TRecurringPatternFX::TRecurringPatternFX(TDbState* AState)
    : TBaseRecurringPatternFX(AState, QStringLiteral("TRecurringPatternFX"))
{
}

// Each period has two templates, one with both times and one with the start only, and pick chooses
// between them. The fields used depend on the period: Daypattern for weekly and hourly patterns,
// EachDay or Every with Weekday for monthly ones, EachMonth for yearly ones.
QString TRecurringPatternFX::GetPatternString(const TRecurringPatternRecord& ARecord, bool AExactTime)
{
    const QString start = ARecord.StartTime;
    const QString end = ARecord.EndTime;
    const QString each = QString::number(ARecord.Each);
    // The value lists below must carry the end time at index 1, which is the entry removed for the
    // exact form. The list is taken by value, so the removal touches only this copy. The exact
    // templates skip %1s but keep the later digits, which works because Fill goes by order.
    const auto pick = [&](const char* AExact, const char* ARange, QStringList AValues) {
        if (AExactTime) {
            AValues.removeAt(1); // the end time is not shown
            return Fill(Tr(AExact), AValues);
        }
        return Fill(Tr(ARange), AValues);
    };
    switch (ARecord.RecurringPeriod) {
    case rpNone:
        return pick(QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "At %0s one time"),
                    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "From %0s to %1s one time"), {start, end});
    case rpDaily:
        return pick(QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "At %0s daily every %2d day(s)"),
                    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "From %0s to %1s daily every %2d day(s)"),
                    {start, end, each});
    case rpWeekly:
        return pick(QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "At %0s every %2d week(s) on (%3s)"),
                    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "From %0s to %1s every %2d week(s) on (%3s)"),
                    {start, end, each, DayList(ARecord.Daypattern)});
    // Does not go through pick: the hourly text names both times whatever AExactTime says.
    case rpHourly:
        return Fill(Tr(QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "From %0s to %1s every %2d hour(s) on (%3s)")),
                    {start, end, each, DayList(ARecord.Daypattern)});
    case rpMonthly:
        // A positive EachDay means a fixed day of the month, so EachDay 15 with Each 2 reads "on
        // 15. day each 2 month(s)". Otherwise the day is given by its ordinal and weekday.
        if (ARecord.EachDay > 0)
            return pick(
                QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "At %0s on %2d. day each %3d month(s)"),
                QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "From %0s to %1s on %2d. day each %3d month(s)"),
                {start, end, QString::number(ARecord.EachDay), each});
        return pick(
            QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "At %0s on the %2s %3s each %4s month(s)"),
            QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "From %0s to %1s on the %2s %3s each %4d month(s)"),
            {start, end, OrdinalCaption(ARecord.Every), WeekdayName(ARecord.Weekday), each});
    case rpYearly:
        // Every at -1 marks a fixed date, and Each then holds the day of the month instead of an
        // interval. EachMonth counts from 0, hence the + 1 here and for the month name: Each 24
        // with EachMonth 11 reads "every 24. 12".
        if (ARecord.Every == -1)
            return pick(QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "At %0s every %2d. %3d"),
                        QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "From %0s to %1s every %2d. %3d"),
                        {start, end, each, QString::number(ARecord.EachMonth + 1)});
        return pick(QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "At %0s on the %2s %3s in %4s"),
                    QT_TRANSLATE_NOOP("vendrix::TRecurringPatternFX", "From %0s to %1s on the %2s %3s in %4s"),
                    {start, end, OrdinalCaption(ARecord.Every), WeekdayName(ARecord.Weekday),
                     QLocale().monthName(ARecord.EachMonth + 1, QLocale::LongFormat)});
    case rpMinutes:
        return QString();
    }
    // Reached by a period number outside the cases above. ReadPattern casts the stored number
    // without checking it, so such a value ends as an empty text.
    return QString();
}

bool TRecurringPatternFX::ReadPattern(TDbState* AState, int APatternId, TRecurringPatternRecord& ARecord)
{
    // Reset before the query runs, so values from an earlier use of the caller's record cannot
    // survive a missing pattern.
    ARecord = TRecurringPatternRecord();
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kReadPattern);
    q.CommandParams().Set(QStringLiteral("Id"), APatternId);
    q.Open();
    if (q.Eof())
        return false;
    const auto value = [&](const char* AName) { return q.FieldValue(q.FieldIndex(QLatin1String(AName))); };
    // The column may arrive as a date-time or as text, depending on what the driver delivers. Text
    // is tried with milliseconds first and then as ISO. NULL and text in neither form give an
    // invalid QDateTime, which for the end of the range means that there is none.
    const auto moment = [&](const char* AName) {
        const QVariant v = value(AName);
        if (v.isNull())
            return QDateTime();
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime();
        QDateTime m = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        return m.isValid() ? m : QDateTime::fromString(v.toString(), Qt::ISODate);
    };
    ARecord.Id = value("Id").toInt();
    ARecord.Name = value("Name").toString();
    ARecord.StartTime = value("StartTime").toString();
    ARecord.EndTime = value("EndTime").toString();
    ARecord.StartRecurringDateTime = moment("StartRecurringDateTime");
    ARecord.EndRecurringDateTime = moment("EndRecurringDateTime");
    ARecord.EndRecurringOccurence = Int(value("EndRecurringOccurence")).toInt();
    ARecord.RecurringPeriod = TRecurringPeriod(Int(value("RecurringPeriod")).toInt());
    ARecord.Each = Int(value("Each")).toInt();
    ARecord.EachDay = Int(value("EachDay")).toInt();
    ARecord.Weekday = Int(value("Weekday")).toInt();
    ARecord.Every = Int(value("Every")).toInt();
    ARecord.EachMonth = Int(value("EachMonth")).toInt();
    ARecord.Daypattern = Int(value("Daypattern")).toInt();
    ARecord.RecurringType = TRecurringType(Int(value("RecurringType")).toInt());
    return true;
}

QString TRecurringPatternFX::GetPatternString(int APatternId, bool AExactTime)
{
    TRecurringPatternRecord record;
    // The null state makes ReadPattern use the default one, so a pattern saved in another state's
    // open transaction may not be visible here.
    if (!ReadPattern(nullptr, APatternId, record))
        return QString();
    return GetPatternString(record, AExactTime);
}

int TRecurringPatternFX::PatternExists(TDbState* AState, int AWareNumber)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kPatternExists);
    q.CommandParams().Set(QStringLiteral("Ware"), AWareNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// Shared by the two selections by rule kind. ARuleCondition must start with AND, as it continues
// the ON clause of the rule join. Each matching rule gives a row, so a pattern with two rules of
// the wanted kinds comes twice. Parameters named in the condition are left for the caller to set.
void TRecurringPatternFX::SelectPatterns(const QString& AMethod, const QString& ARuleCondition,
                                         const QDateTime& AStartDateTime)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(
        ClassName(), AMethod,
        QStringLiteral("SELECT RecurringPattern.*, RecurringRule.FK_RecurringPatternId FROM RecurringPattern"
                       " INNER JOIN RecurringRule ON RecurringRule.FK_RecurringPatternId = RecurringPattern.Id")
            + ARuleCondition);
    // Always true, it gives later conditions a WHERE to continue with AND, whether or not a day is
    // asked for.
    SelectSQL().Add(QStringLiteral("WHERE (1=1)"));
    SetDayCondition(*this, AStartDateTime);
}

void TRecurringPatternFX::SelectByRuleType(TRecurringRule ARecurringRule, const QDateTime& AStartDateTime)
{
    SelectPatterns(QStringLiteral("SelectWithWareNumber"), QStringLiteral(" AND RecurringRule.RuleType = :RuleType"),
                   AStartDateTime);
    Params().Set(QStringLiteral("RuleType"), int(ARecurringRule));
}

void TRecurringPatternFX::SelectByRuleTypes(const TRecurringRuleSet& ARecurringRuleSet, const QDateTime& AStartDateTime)
{
    // An empty set would leave "IN ()" in the statement, which standard SQL does not allow. It is
    // refused before the query is touched.
    if (ARecurringRuleSet.IsEmpty())
        throw EOrvantaException(ClassName(), QStringLiteral("SelectByRuleTypes"),
                                QStringLiteral("No rule kind to select the patterns of"));
    // The set's members are numbers 0..31 written by this program.
    SelectPatterns(QStringLiteral("SelectByRuleTypes"),
                   QStringLiteral(" AND RecurringRule.RuleType IN (%1)").arg(ARecurringRuleSet.ToText()),
                   AStartDateTime);
}

void TRecurringPatternFX::SelectWithWareNumber(int AWareNumber, TRecurringRule ARecurringType,
                                               const QDateTime& AStartDateTime)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // The ware and rule tests sit in the ON clauses, and each is switched off by its own
    // parameter: a ware below 1 or a rule type of 0 makes the first half of the OR true for all
    // rows. That keeps one statement text for all combinations.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithWareNumber"),
        QStringLiteral("SELECT RecurringPattern.*, RecurringRule.RuleType FROM RecurringPattern"
                       " INNER JOIN RecurringPatternWareXTab"
                       " ON RecurringPatternWareXTab.FK_RecurringPatternId = RecurringPattern.Id"
                       " AND (:Ware < 1 OR RecurringPatternWareXTab.FK_WareNumber = :Ware)"
                       " INNER JOIN RecurringRule ON RecurringRule.FK_RecurringPatternId = RecurringPattern.Id"
                       " AND (:RuleType = 0 OR RecurringRule.RuleType = :RuleType)"));
    SelectSQL().Add(QStringLiteral("WHERE (1=1)"));
    Params().Set(QStringLiteral("Ware"), AWareNumber);
    Params().Set(QStringLiteral("RuleType"), int(ARecurringType));
    SetDayCondition(*this, AStartDateTime);
    // Keeps the rows of one pattern next to each other, so a reader can take its rules as one run.
    SetOrderBySQL(QStringLiteral("ORDER BY RecurringPattern.Id, RecurringRule.RuleType"));
}

void TRecurringPatternFX::SelectRecurringPatternProductWare(const QDateTime& AStartDateTime,
                                                            const QDateTime& AEndDateTime, int AProductNumber,
                                                            int ACountryNumber, int ARoomTypeNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // The procedure receives its arguments by position, so the order in this text counts, not the
    // parameter names.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRecurringPatternProductWare"),
                    QStringLiteral("EXEC RecurringPatternProductWare :AStartDateTime, :AEndDateTime, :AProductNumber,"
                                   " :ACountryNumber, :ARoomTypeNumber"));
    Params().Set(QStringLiteral("AStartDateTime"), AStartDateTime);
    Params().Set(QStringLiteral("AEndDateTime"), AEndDateTime);
    Params().Set(QStringLiteral("AProductNumber"), AProductNumber);
    Params().Set(QStringLiteral("ACountryNumber"), ACountryNumber);
    Params().Set(QStringLiteral("ARoomTypeNumber"), ARoomTypeNumber);
}

TRecurringPatternSpecifiedFX::TRecurringPatternSpecifiedFX(TDbState* AState)
    : TBaseRecurringPatternSpecifiedFX(AState, QStringLiteral("TRecurringPatternSpecifiedFX"))
{
}

// The rule's value and comparison come from subqueries rather than a join, so the result has one
// row per occurrence however many rules of the kind the pattern has. MIN reduces several rules to
// one value, taken separately for each column, and gives NULL when there is no such rule. The kind
// asked for is returned as a column of its own.
void TRecurringPatternSpecifiedFX::SelectWithRecurringId(int ARecurringId, TRecurringRule ARuleType)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithRecurringId"),
                    QStringLiteral("SELECT S.*, CAST(:RuleType AS INTEGER) AS RuleType,"
                                   " (SELECT MIN(R.RuleValue) FROM RecurringRule R WHERE R.FK_RecurringPatternId"
                                   " = S.FK_RecurringPatternId AND R.RuleType = :RuleType) AS Value,"
                                   " (SELECT MIN(R.RuleCompareType) FROM RecurringRule R WHERE R.FK_RecurringPatternId"
                                   " = S.FK_RecurringPatternId AND R.RuleType = :RuleType) AS RuleCompareType"
                                   " FROM RecurringPatternSpecified S WHERE S.FK_RecurringPatternId = :Pattern"));
    Params().Set(QStringLiteral("RuleType"), int(ARuleType));
    Params().Set(QStringLiteral("Pattern"), ARecurringId);
    SetOrderBySQL(QStringLiteral("ORDER BY S.StartDateTime, S.Id"));
}

void TRecurringPatternSpecifiedFX::SelectWithRecurringId(int ARecurringId, TRecurringRule ARuleType,
                                                         const QDateTime& AFromDate, const QDateTime& AToDate)
{
    // The base call must come first: it sets up the statement, which ends in a WHERE clause, and
    // the line below continues that clause. The ordering is set apart from the text and so does
    // not get in the way.
    SelectWithRecurringId(ARecurringId, ARuleType);
    SelectSQL().Add(QStringLiteral("  AND S.StartDateTime >= :FromDay AND S.StartDateTime <= :ToDay"));
    Params().Set(QStringLiteral("FromDay"), Dialect().DateParam(AFromDate.date()));
    Params().Set(QStringLiteral("ToDay"), Dialect().DateParam(AToDate.date().addDays(1)));
}

void TRecurringPatternSpecifiedFX::SelectLastTicketFeeInfo(int ATicketFeeWareNumber, const QDateTime& ABeforeDate)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // The rule join takes no account of the rule kind, so Price is the value of a rule of any
    // kind. An occurrence counts as present when Deleted is NULL or 0.
    SelectSQL().Add(QStringLiteral("TRecurringPatternMX"), QStringLiteral("GetTicketFeeInfo"),
                    QStringLiteral("SELECT S.StartDateTime, Ware.WareName, R.RuleValue AS Price"
                                   " FROM RecurringPatternSpecified S"
                                   " INNER JOIN RecurringPatternWareXTab X ON X.FK_RecurringPatternId"
                                   " = S.FK_RecurringPatternId AND X.FK_WareNumber = :Ware"
                                   " INNER JOIN Ware ON Ware.WareNumber = X.FK_WareNumber"
                                   " INNER JOIN RecurringRule R ON R.FK_RecurringPatternId = S.FK_RecurringPatternId"
                                   " WHERE S.StartDateTime < :BeforeDay AND (S.Deleted IS NULL OR S.Deleted = :No)"));
    Params().Set(QStringLiteral("Ware"), ATicketFeeWareNumber);
    Params().Set(QStringLiteral("BeforeDay"), Dialect().DateParam(ABeforeDate.date()));
    Params().Set(QStringLiteral("No"), 0);
    // Newest first, so the limit of one row leaves the latest occurrence before the day.
    SetOrderBySQL(QStringLiteral("ORDER BY S.StartDateTime DESC LIMIT 1"));
}

TRecurringRuleFX::TRecurringRuleFX(TDbState* AState) : TBaseRecurringRuleFX(AState, QStringLiteral("TRecurringRuleFX"))
{
}

QList<TRecurringRuleValue> TRecurringRuleFX::ReadRules(TDbState* AState, int APatternId)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kReadRules);
    q.CommandParams().Set(QStringLiteral("Id"), APatternId);
    q.Open();
    QList<TRecurringRuleValue> rules;
    // Only the comparison may be NULL without notice, as Int turns it into 0. The value stays
    // text, as it is stored.
    for (q.First(); !q.Eof(); q.Next())
        rules << TRecurringRuleValue{q.FieldValue(0).toInt(), q.FieldValue(1).toString(), Int(q.FieldValue(2)).toInt()};
    return rules;
}

TRecurringPatternWareXtabFX::TRecurringPatternWareXtabFX(TDbState* AState)
    : TBaseRecurringPatternWareXTabFX(AState, QStringLiteral("TRecurringPatternWareXtabFX"))
{
}

} // namespace vendrix
