/*
 * Holds the SQL texts that insert, delete and check a pattern and its dependent rows; no statement
 * is run here. Each text is a function-local static, built on first use and handed out by
 * reference for the rest of the program. The inserts for wares, rules and occurrences bind the
 * pattern's id as :Pattern, so the pattern row, whose insert returns that id, has to be written
 * before them.
 */
#include "conference/recurrence/RecurringPatternStoreFX.h"

namespace vendrix {

const QString& TRecurringPatternStoreFX::InsertPattern()
{
    // RETURNING Id hands back the key of the new row, so no second query is needed to learn it
    // before the dependent rows are written.
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.SaveRecurringPattern*/INSERT INTO RecurringPattern (Name, StartTime, EndTime,"
        " StartRecurringDateTime, EndRecurringDateTime, EndRecurringOccurence, RecurringPeriod, Each, EachDay, Weekday,"
        " Every, EachMonth, Daypattern, RecurringType) VALUES (:Name, :StartTime, :EndTime, :StartRecurringDateTime,"
        " :EndRecurringDateTime, :EndRecurringOccurence, :RecurringPeriod, :Each, :EachDay, :Weekday, :Every,"
        " :EachMonth, :Daypattern, :RecurringType) RETURNING Id");
    return text;
}

const QString& TRecurringPatternStoreFX::InsertWare()
{
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.SaveWareBinding*/INSERT INTO RecurringPatternWareXTab (FK_RecurringPatternId,"
        " FK_WareNumber) VALUES (:Pattern, :Ware)");
    return text;
}

const QString& TRecurringPatternStoreFX::InsertRule()
{
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.SaveRule*/INSERT INTO RecurringRule (FK_RecurringPatternId, RuleType, RuleValue,"
        " RuleCompareType) VALUES (:Pattern, :RuleType, :RuleValue, :RuleCompareType)");
    return text;
}

const QString& TRecurringPatternStoreFX::DeleteProducts()
{
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.DeleteRecurringPattern*/DELETE FROM ProductRecurringPatternXtab"
        " WHERE FK_RecurringPatternID = :Pattern");
    return text;
}

const QString& TRecurringPatternStoreFX::DeleteWares()
{
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.DeleteRecurringPatternWares*/DELETE FROM RecurringPatternWareXTab"
        " WHERE FK_RecurringPatternId = :Pattern");
    return text;
}

const QString& TRecurringPatternStoreFX::DeleteRules()
{
    static const QString text = QStringLiteral("/*TRecurringPatternStoreFX.DeleteRecurringPatternRules*/DELETE FROM "
                                               "RecurringRule WHERE FK_RecurringPatternId = :Pattern");
    return text;
}

const QString& TRecurringPatternStoreFX::DeleteOccurrences()
{
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.DeleteRecurringPatternOccurrences*/DELETE FROM RecurringPatternSpecified"
        " WHERE FK_RecurringPatternId = :Pattern");
    return text;
}

// Removes the row the other deletes refer to through FK_RecurringPatternId; where the schema
// enforces that reference, this one has to run after them.
const QString& TRecurringPatternStoreFX::DeletePattern()
{
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.DeleteRecurringPatternRow*/DELETE FROM RecurringPattern WHERE Id = :Pattern");
    return text;
}

const QString& TRecurringPatternStoreFX::CheckForOtherPattern()
{
    // N is an occurrence of this pattern, O a live one of another. Both bounds count: N 10:00 to
    // 11:00 meets O 11:00 to 12:00, because N's end equals O's start. A Deleted of NULL counts as
    // live, like :No. With no match MIN still gives one row, holding NULL. %1 is a place for text,
    // not a bound parameter, and needs at least one kind, since an empty IN list is not standard
    // SQL.
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.CheckForOtherPattern*/SELECT MIN(R.RuleType) FROM RecurringPatternSpecified N"
        " INNER JOIN RecurringPatternSpecified O ON O.FK_RecurringPatternId <> :Pattern"
        " AND (O.Deleted IS NULL OR O.Deleted = :No)"
        " AND ((N.StartDateTime >= O.StartDateTime AND N.StartDateTime <= O.EndDateTime)"
        "  OR (N.EndDateTime >= O.StartDateTime AND N.EndDateTime <= O.EndDateTime))"
        " INNER JOIN RecurringPatternWareXTab X ON X.FK_RecurringPatternId = O.FK_RecurringPatternId"
        " AND X.FK_WareNumber = :Ware"
        " INNER JOIN RecurringRule R ON R.FK_RecurringPatternId = O.FK_RecurringPatternId AND R.RuleType IN (%1)"
        " WHERE N.FK_RecurringPatternId = :Pattern AND N.StartDateTime >= :From AND N.StartDateTime <= :To");
    return text;
}

const QString& TRecurringPatternStoreFX::OccurrenceInsert()
{
    static const QString text = QStringLiteral(
        "/*TRecurringPatternStoreFX.StoreOccurrences*/INSERT INTO RecurringPatternSpecified"
        " (FK_RecurringPatternId, StartDateTime, EndDateTime, Deleted) VALUES (:Pattern, :S, :E, :No)");
    return text;
}

} // namespace vendrix
