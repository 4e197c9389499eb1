/*
 * Turns a table definition, SELECT lines, extra WHERE lines and settings for sorting, hints and
 * mode into a statement's text and its named parameters. The setters mark the statement changed,
 * and CreateSQL composes it when it is marked. To change data, a mode is begun, values are set in
 * the table definition and ExecSQLBuild writes the statement. An update takes its criteria before
 * BeginUpdateMode and its new values after it, as that call turns the criteria into the WHERE and
 * then clears them. FSQLVersion moves on when the text may have changed, so that users of the
 * statement know whether to prepare it again.
 */
#include "data/sets/SqlComposer.h"

#include <cmath>

#include "core/Currency.h"
#include "core/OrvantaException.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace vendrix {

namespace {

// Whether a SELECT gives computed rows (aggregates, DISTINCT, GROUP BY) rather
// than rows of its table.
bool SelectsAggregate(const QString& ASql)
{
    // The functions need their bracket, so a column called Count in "SELECT Count FROM T" does not
    // make an aggregate, while "COUNT (*)" does. The expression is static because building it
    // costs far more than a match.
    static const QRegularExpression aggregate(
        QStringLiteral("\\b(COUNT|SUM|MIN|MAX|AVG)\\s*\\(|\\bDISTINCT\\b|\\bGROUP\\s+BY\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return aggregate.match(ASql).hasMatch();
}

// Together with IsDecimalType this decides how InListSQL writes a list: numbers of these types
// stand in the text itself, other types are bound as parameters.
bool IsIntegerType(TFieldType AT)
{
    switch (AT) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftByte:
    case ftBoolean:
        return true;
    default:
        return false;
    }
}

bool IsDecimalType(TFieldType AT)
{
    return AT == ftFloat || AT == ftCurrency || AT == ftBCD || AT == ftFMTBcd;
}

// Splits a comma-separated list; entries may be quoted with ' or " (the quote
// doubled inside). Blank entries are dropped.
QStringList SplitList(const QString& AText)
{
    QStringList items;
    QString current;
    QChar quote;
    bool quoted = false;
    // A small state machine: quote holds the open quote sign, null outside quotes, and quoted
    // remembers that the entry had one. The text a, 'b,c', 'it''s' gives a, then b,c, then it's.
    // Quoted entries are kept untrimmed and even when empty, so '' is an entry while a blank
    // between commas is not.
    for (int i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (!quote.isNull()) {
            if (c == quote) {
                // Inside quotes a doubled quote sign stands for one, and the second is skipped; a
                // single one closes the quote.
                if (i + 1 < AText.size() && AText[i + 1] == quote) {
                    current += c;
                    ++i;
                } else {
                    quote = QChar();
                }
            } else {
                current += c;
            }
        } else if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && current.trimmed().isEmpty()) {
            // A quote opens just at the start of an entry, where nothing but blanks was read;
            // those blanks are dropped. In O'Brien the sign comes after a letter and stays an
            // ordinary character.
            quote = c;
            quoted = true;
            current.clear();
        } else if (c == QLatin1Char(',')) {
            if (quoted || !current.trimmed().isEmpty())
                items << (quoted ? current : current.trimmed());
            current.clear();
            quoted = false;
        } else {
            current += c;
        }
    }
    if (quoted || !current.trimmed().isEmpty())
        items << (quoted ? current : current.trimmed());
    return items;
}

QString OperatorText(TOperatorInWhereSet AOp, const QString& AOperand)
{
    // The set is read by precedence: not-equals wins over LIKE, then IN, then NOT IN, and the
    // comparison signs come last.
    if (AOp.Contains(oiwNotEquals))
        return QStringLiteral(" <> ") + AOperand;
    if (AOp.Contains(oiwLIKE))
        return QStringLiteral(" LIKE ") + AOperand;
    if (AOp.Contains(oiwIN))
        return QStringLiteral(" IN (") + AOperand + QLatin1Char(')');
    if (AOp.Contains(oiwNotIN))
        return QStringLiteral(" NOT IN (") + AOperand + QLatin1Char(')');
    // The sign is put together from two flags: greater-than with equals and the operand :Price
    // gives ">=:Price", equals alone gives "=:Price".
    QString sign;
    if (AOp.Contains(oiwGreaterThan))
        sign = QStringLiteral(">");
    else if (AOp.Contains(oiwLessThan))
        sign = QStringLiteral("<");
    if (AOp.Contains(oiwEquals))
        sign += QLatin1Char('=');
    return sign + AOperand;
}

// Where a word last stands in the lines joined by line breaks (the statement's
// text), -1 when nowhere; the lines are searched as they are, without joining.
qsizetype LastInLines(const QStringList& ALines, QStringView AWord)
{
    // The offset starts behind the last line and goes back a line at a time, counting one for each
    // line break. For "SELECT *" and "FROM T" it starts at 16; the second line takes off 7, and
    // FROM is found at 9, where it stands in the joined text. The search minds case, and positions
    // of two words can be compared with each other.
    qsizetype offset = 0;
    for (const QString& line : ALines)
        offset += line.size() + 1;
    for (qsizetype i = ALines.size() - 1; i >= 0; --i) {
        offset -= ALines[i].size() + 1;
        // A search by the word's first letter: a table-driven search of a short
        // word costs more to set up than scanning a line.
        const QStringView line(ALines[i]);
        qsizetype last = -1;
        for (qsizetype at = line.indexOf(AWord.front()); at >= 0 && at + AWord.size() <= line.size();
             at = line.indexOf(AWord.front(), at + 1))
            if (line.sliced(at, AWord.size()) == AWord)
                last = at;
        if (last >= 0)
            return offset + last;
    }
    return -1;
}

// Whether a line holds the text, in any case (a text without line breaks stands
// in the joined lines only within one line).
bool AnyLineHas(const QStringList& ALines, QLatin1String AText)
{
    for (const QString& line : ALines)
        if (line.contains(AText, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- TStringListFX

int TStringListFX::Add(const QString& AClassName, const QString& AProcName, const QString& AS)
{
    // The same statement set up again keeps its line: comparing costs less than
    // writing it.
    const qsizetype size = 2 + AClassName.size() + 1 + AProcName.size() + 2 + AS.size();
    // The size is compared first, for speed and because it keeps the slices below inside the line:
    // the parts add up to exactly the size asked for.
    const auto same = [&] {
        if (FLines.size() != 1 || FLines[0].size() != size)
            return false;
        const QStringView line(FLines[0]);
        qsizetype at = 0;
        const auto next = [&](QStringView part) {
            const bool equal = line.sliced(at, part.size()) == part;
            at += part.size();
            return equal;
        };
        return next(u"/*") && next(AClassName) && next(u".") && next(AProcName) && next(u"*/") && next(AS);
    };
    if (!same()) {
        QString line;
        line.reserve(size);
        line.append(QLatin1String("/*")).append(AClassName).append(QLatin1Char('.')).append(AProcName);
        line.append(QLatin1String("*/")).append(AS);
        // This form replaces the lines there were, while the Add with one argument appends to
        // them.
        FLines = {line};
    }
    // Marked as changed even when the line stayed, since criteria may have changed meanwhile.
    // CreateSQL gives the old version number back if the text comes out the same.
    Changed();
    return 0;
}

int TStringListFX::Add(const QString& AS)
{
    FLines << AS;
    Changed();
    return Count() - 1;
}

// Puts a column at the end of the select list, in the first line that holds FROM in capitals:
// "SELECT A FROM T" with B becomes "SELECT A ,B FROM T". Without such a line nothing changes and
// nothing is marked.
void TStringListFX::InsertField(const QString& AFieldName)
{
    for (QString& line : FLines) {
        if (!line.contains(QLatin1String("FROM")))
            continue;
        const int pos = line.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
        line.replace(pos, 4, QStringLiteral(",%1 FROM").arg(AFieldName));
        Changed();
        return;
    }
}

void TStringListFX::Insert(int AIndex, const QString& AS)
{
    FLines.insert(AIndex, AS);
    Changed();
}

void TStringListFX::Clear()
{
    FLines.clear();
    Changed();
}

void TStringListFX::SetLines(const QStringList& ALines)
{
    FLines = ALines;
    Changed();
}

// A method that alters FLines has to end here, or CreateSQL would keep the statement composed from
// the old lines. A list that belongs to no composer has no FQuery and marks nothing.
void TStringListFX::Changed()
{
    if (FQuery)
        FQuery->SetSqlChanged(true);
}

// ------------------------------------------------------------------ TFieldNames

TFieldNames::TFieldNames(const QString& ANames)
{
    for (const QString& name : ANames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            FNames << trimmed;
    }
}

// Names are compared without regard to case; the first match counts, and -1 means none.
int TFieldNames::IndexOf(const QString& AName) const
{
    for (int i = 0; i < FNames.size(); ++i)
        if (FNames[i].compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// ----------------------------------------------------------------- TSqlComposer

TSqlComposer::TSqlComposer(const TSqlDialect& ADialect, const QString& AClassName)
    : FDialect(&ADialect), FClassName(AClassName)
{
}

TSqlComposer::~TSqlComposer() = default;

// The dialect is kept by address, so it has to outlive the composer. The statement is composed
// again because names, hints, locks and parameter values come from the dialect.
void TSqlComposer::SetDialect(const TSqlDialect& ADialect)
{
    FDialect = &ADialect;
    SetSqlChanged(true);
}

// The definition is copied into one owned here, so later changes to AValue do not reach the
// statement. FBoundCriteria may still point at columns of the former content; the change mark
// keeps RebindCriterion from using them until CreateSQL has cleared the list.
void TSqlComposer::SetTableDef(const TTableDef* AValue)
{
    if (!AValue) {
        FTableDef.reset();
    } else {
        if (!FTableDef)
            FTableDef = std::make_unique<TTableDef>();
        FTableDef->Assign(*AValue);
    }
    SetSqlChanged(true);
}

// The text goes into the statement as a line of its own, so it has to bring the words ORDER BY.
// While it is set, BuildOrderBy does not run; an empty text hands the order back to the columns'
// sort numbers.
void TSqlComposer::SetOrderBySQL(const QString& AValue)
{
    FOrderBySQL = AValue;
    FCustomOrderBy = !AValue.isEmpty();
    SetSqlChanged(true);
}

void TSqlComposer::SetHavingSQL(const QString& AValue)
{
    FHavingSQL = AValue;
    FCustomHaving = !AValue.isEmpty();
    SetSqlChanged(true);
}

void TSqlComposer::SetOptionFast(int AValue)
{
    FOptionFast = AValue;
    SetSqlChanged(true);
}

void TSqlComposer::SetSelectMode(TSelectModeSet AValue)
{
    FSelectMode = AValue;
    SetSqlChanged(true);
}

// The same hints set again must not mark the statement, which would have it composed anew for
// nothing.
void TSqlComposer::SetTableHintSet(TSQLTableHintSet AValue)
{
    if (AValue == FTableHintSet)
        return;
    FTableHintSet = AValue;
    SetSqlChanged(true);
}

QString TSqlComposer::GetTableHintSQL() const
{
    return FDialect->TableHintSQL(FTableHintSet);
}

// The column's prefix comes first, then the table's name for an original column, else the bare
// name. A column Name of table Customer without a prefix gives Customer.Name, which stays
// unambiguous when the statement joins other tables.
QString TSqlComposer::QualifiedName(const TAttribute& AAttribute) const
{
    const QString prefix = FTableDef ? FTableDef->PrefixOf(AAttribute) : AAttribute.FieldNamePrefix.value_or(QString());
    if (!prefix.isEmpty())
        return prefix + QLatin1Char('.') + AAttribute.FieldName;
    if (AAttribute.Original && FTableDef)
        return FDialect->TableName(FTableDef->TableName) + QLatin1Char('.') + AAttribute.FieldName;
    return AAttribute.FieldName;
}

void TSqlComposer::Raise(const QString& AMethod, const QString& AMessage) const
{
    throw EOrvantaException(FClassName, AMethod, AMessage);
}

bool TSqlComposer::StatementHasParam(const QString& AName) const
{
    for (const QString& line : FSQL)
        if (SqlUsesParam(line, AName))
            return true;
    return false;
}

// FParams keeps values of earlier compositions, such as the third entry of a list that now has
// two. Just those the statement names are handed out, so that no value is bound without a
// placeholder.
TSqlParams TSqlComposer::BoundParams() const
{
    TSqlParams bound;
    for (const auto& [name, value] : FParams)
        if (StatementHasParam(name))
            bound.Set(name, value);
    return bound;
}

// The steps build on each other in FSQL: AddConditions looks for a WHERE in the select lines, and
// MergeWhereSQL then looks for one that may have come from AddConditions, so their order cannot be
// swapped.
void TSqlComposer::CreateSQL()
{
    if (!FSqlChanged)
        return;
    // The statement counts as composed also when composing fails, as callers of
    // the original expect; the next change marks it again (a failed composition
    // leaves no bound criterion whose new value could be put in alone).
    struct Composed {
        TSqlComposer* self;
        bool done = false;
        ~Composed()
        {
            self->FSqlChanged = false;
            if (!done)
                self->FBoundCriteria.clear();
        }
    } composed{this};
    // The same text composed again keeps its number: whoever prepared it or
    // learnt which parameters it uses may go on with it.
    const QStringList before = FSQL;
    // The number is raised first and given back at the end when the text is the same: 7 becomes 8
    // and returns to 7. If composing throws, it stays raised and nobody goes on with a
    // half-written statement.
    const quint64 version = FSQLVersion++;
    FBoundCriteria.clear();

    // Lines of its own win over the table definition. In an insert, update or delete mode without
    // such lines neither branch runs: FSQL keeps what that mode has written so far, and
    // FConditionCount keeps its count for the check at the end of ExecSQLBuild.
    if (!FSelectSQL.IsEmpty()) {
        FSQL = FSelectSQL.Lines();
        FConditionCount = 0;
    } else if (FTableDef && FExecSQLMode == esqlNone) {
        FSQL = {QStringLiteral("/*%1.CreateSQL*/ SELECT * FROM %2%3")
                    .arg(FClassName, FDialect->TableName(FTableDef->TableName), GetTableHintSQL())};
        FConditionCount = 0;
    }

    AddConditions();

    // AddConditions has written WHERE 1=2 for this mode, which yields the columns and no row;
    // extra conditions, order and lock are left out.
    if (FSelectMode.Contains(smNone)) {
        composed.done = true;
        if (FSQL == before)
            FSQLVersion = version;
        return;
    }
    // A SELECT of its own lines without criteria, whose extra conditions, order
    // and hints are those of the last one composed so, is that statement again.
    const bool ownLinesOnly = FExecSQLMode == esqlNone && !FSelectSQL.IsEmpty() && FConditionCount == 0;
    // Has to come before the comparison below, which includes FOrderBySQL.
    if (FExecSQLMode == esqlNone && !FCustomOrderBy)
        BuildOrderBy();
    if (ownLinesOnly && FLastSelect.Dialect == FDialect && FLastSelect.Hints == FTableHintSet
        && FLastSelect.Select == FSQL && FLastSelect.Where == FWhereSQL.Lines() && FLastSelect.OrderBy == FOrderBySQL
        && FLastSelect.Having == FHavingSQL) {
        FSQL = FLastSelect.Result;
        FConditionCount = FLastSelect.Conditions;
        composed.done = true;
        if (FSQL == before)
            FSQLVersion = version;
        return;
    }
    // Kept before the steps below add to FSQL: the next call compares its bare select lines with
    // these, not with the finished text.
    const QStringList select = FSQL;
    // In this mode an update already got its extra conditions when BeginUpdateMode composed, and
    // merging again would write them twice. They therefore have to be set before BeginUpdateMode.
    if (FExecSQLMode != esqlValues)
        MergeWhereSQL();
    if (FExecSQLMode == esqlNone) {
        if (!FOrderBySQL.isEmpty())
            FSQL << FOrderBySQL;
        if (!FHavingSQL.isEmpty())
            FSQL << FHavingSQL;
        // Rows of an aggregate, DISTINCT or GROUP BY are not table rows: no engine
        // locks them, and PostgreSQL refuses FOR UPDATE on them.
        const QString lock = FDialect->RowLockSQL(FTableHintSet);
        if (!lock.isEmpty() && !SelectsAggregate(SQLText()))
            FSQL << lock;
    }
    if (ownLinesOnly)
        FLastSelect = {select,   FWhereSQL.Lines(), FOrderBySQL, FHavingSQL,
                       FDialect, FTableHintSet,     FSQL,        FConditionCount};
    composed.done = true;
    if (FSQL == before)
        FSQLVersion = version;
    // OPTION (FAST n) is a planner hint of the original engine; ours take none.
}

// True for a column whose value travels in a parameter under the column's name. A list writes its
// entries, or a parameter per entry, into the text, so a new list needs a new statement.
bool TSqlComposer::BindsOwnValue(const TAttribute& AAttribute)
{
    return AAttribute.DataType != ftUnknown && AAttribute.HasValue() && !AAttribute.HasValueList()
           && !AAttribute.FieldOperator.Contains(oiwIN) && !AAttribute.FieldOperator.Contains(oiwNotIN);
}

// Puts a criterion's new value into the parameters without composing again; false tells the caller
// that the statement has to be composed. The column is looked up by address, so AAttribute must be
// the object in FTableDef and not a copy of it.
bool TSqlComposer::RebindCriterion(const TAttribute& AAttribute)
{
    // A column deleted since is no concern: deleting one marks the statement changed.
    if (FSqlChanged || FExecSQLMode != esqlNone || !BindsOwnValue(AAttribute)
        || std::find(FBoundCriteria.begin(), FBoundCriteria.end(), &AAttribute) == FBoundCriteria.end())
        return false;
    // CreateParamSQL throws on a value that does not fit the column. That happens before Set runs,
    // so the parameter keeps its former value.
    try {
        FParams.Set(AAttribute.FieldName, CreateParamSQL(AAttribute, AAttribute.FieldValue));
    } catch (const std::exception&) {
        return false; // raised where the statement is composed, as before
    }
    return true;
}

void TSqlComposer::AddConditions()
{
    // The conditions of an update stand in the text by now, and an insert has none, so just the
    // values are bound.
    if (FExecSQLMode == esqlValues) {
        AssignValues();
        return;
    }
    if (FSelectMode.Contains(smNone)) {
        FSQL << QStringLiteral("WHERE 1=2");
        ++FConditionCount;
        return;
    }
    // Column criteria need smParam. Without it an update or delete has to get its conditions from
    // FWhereSQL, or ExecSQLBuild refuses it unless FAllRows is set.
    if (!FSelectMode.Contains(smParam) || !FTableDef)
        return;

    int count = 0;
    bool continued = false;
    bool whereLooked = false;
    // Cleared by ConditionLine when a column's line uses no parameter, and set again at the end of
    // that round for the next column.
    bool assign = true;
    const int columns = FTableDef->Count(); // writing conditions adds no column
    for (int i = 0; i < columns; ++i) {
        const TAttribute& a = std::as_const(*FTableDef).Items(i);
        // A column takes part when it has a value or a NULL rule. A value list counts even for an
        // unknown type, as its numbers need no conversion.
        const bool criterion = (a.DataType != ftUnknown && (a.HasValue() || a.FieldNull != niwNone))
                               || a.HasValueList();
        if (!criterion)
            continue;
        const bool listUsed = a.HasValueList()
                              || (a.HasValue()
                                  && (a.FieldOperator.Contains(oiwIN) || a.FieldOperator.Contains(oiwNotIN)));
        // A plain value whose parameter the statement names itself writes no line:
        // it is only bound.
        const bool boundByStatement = !listUsed && a.FieldNull == niwNone && StatementHasParam(a.FieldName);
        bool added = false;
        QString line;
        if (!boundByStatement) {
            // The lines change only by the conditions written here: the
            // statement's own WHERE is looked for once.
            if (!continued && !whereLooked) {
                whereLooked = true;
                // A WHERE counts as the statement's own just when it stands after the last FROM.
                // In "SELECT (SELECT MAX(X) FROM B WHERE Y=1) FROM A" the WHERE belongs to the
                // inner select, so the first condition still opens one. In lines without either
                // word both searches give -1 and the answer is no.
                continued = LastInLines(FSQL, u"FROM") < LastInLines(FSQL, u"WHERE")
                            && AnyLineHas(FSQL, QLatin1String("WHERE "));
            }
            continued = continued || count > 0;
            line = ConditionLine(a, continued ? QStringLiteral("AND ") : QStringLiteral("WHERE "), added, assign);
        }
        // Only a written condition counts: a rule that writes nothing must not make
        // the next condition start with AND when no WHERE was written.
        if (added) {
            FSQL << line;
            ++count;
            ++FConditionCount;
        }
        if (!listUsed && assign) {
            // Also reached by a value whose parameter the statement names itself, for which no
            // line was written. The column is remembered for RebindCriterion in select mode alone,
            // as in the other modes the values change their role while the statement is built.
            AssignParam(a, a.FieldName);
            if (FExecSQLMode == esqlNone && a.IsAssigned())
                FBoundCriteria.push_back(&a);
        } else
            assign = true;
    }
}

// Writes the condition for one column, opened by ALead. AAddedLine tells whether there is a line
// to add; AAssign is just ever set to false, so the caller has to hand it over as true.
QString TSqlComposer::ConditionLine(const TAttribute& AA, const QString& ALead, bool& AAddedLine, bool& AAssign)
{
    const QString q = QualifiedName(AA);
    const QString p = QLatin1Char(':') + AA.FieldName;
    AAddedLine = true;

    // The numbers stand in the text and nothing is bound: 3 and 5 give "in (3,5)". The list is
    // negated when NOT IN is set without IN.
    if (AA.HasValueList()) {
        QStringList numbers;
        for (const TValueItem& item : *AA.FieldValues)
            numbers << QString::number(item.Value);
        const bool negate = AA.FieldOperator.Contains(oiwNotIN) && !AA.FieldOperator.Contains(oiwIN);
        return ALead + q + (negate ? QStringLiteral(" not in (") : QStringLiteral(" in ("))
               + numbers.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    if (AA.HasValue() && AA.FieldOperator.Contains(oiwIN))
        return ALead + InListSQL(AA, false);
    if (AA.HasValue() && AA.FieldOperator.Contains(oiwNotIN))
        return ALead + InListSQL(AA, true);

    // When the statement names the parameter itself, a second comparison would repeat it, so just
    // a NULL rule may still add a line. niwAND is left out below because it asks for NULL whatever
    // the value is.
    const bool ownParam = !StatementHasParam(AA.FieldName);
    if (AA.HasValue() && ownParam && AA.FieldNull != niwAND) {
        switch (AA.FieldNull) {
        case niwNone:
            return ALead + q + OperatorText(AA.FieldOperator, p);
        case niwOR:
            // A NULL in the column is replaced by the parameter and so equals it: rows with the
            // value or with NULL match.
            return ALead + QStringLiteral("COALESCE(") + q + QStringLiteral(", ") + p + QStringLiteral(") = ") + p;
        case niwNOR:
            // The same replacement turned round: a NULL becomes equal to the parameter and drops
            // out, leaving rows with another value that is not NULL.
            return ALead + QStringLiteral("COALESCE(") + q + QStringLiteral(", ") + p + QStringLiteral(") <> ") + p;
        case niwNAND:
            // No separate NULL test is needed, as in SQL a NULL column does not equal a value.
            return ALead + q + QStringLiteral("=") + p;
        case niwAND:
            break;
        }
    }
    if (AA.FieldNull != niwNone) {
        // No value (or the statement binds the parameter itself, or the IS NULL rule
        // that ignores a value): only the NULL rule speaks.
        AAssign = false;
        // The lead's AND gives way to the rule's own word: after "WHERE A=:A" the rule niwOR adds
        // " OR B IS NULL", while as the first condition it writes "WHERE B IS NULL".
        const bool andLead = ALead.startsWith(QLatin1String("AND"));
        switch (AA.FieldNull) {
        case niwOR:
            return (andLead ? QStringLiteral(" OR ") : QStringLiteral("WHERE ")) + q + QStringLiteral(" IS NULL");
        case niwNAND:
            return (andLead ? QStringLiteral(" AND NOT ") : QStringLiteral("WHERE  NOT ")) + q
                   + QStringLiteral(" IS NULL");
        case niwAND:
            return (andLead ? QStringLiteral(" AND ") : QStringLiteral("WHERE  ")) + q + QStringLiteral(" IS NULL");
        // Without a value there is nothing to compare with, so this rule ends below with no line
        // and no parameter.
        case niwNOR:
        case niwNone:
            break;
        }
    }
    AAddedLine = false;
    return QString();
}

QString TSqlComposer::InListSQL(const TAttribute& AA, bool ANegate)
{
    const QString q = QualifiedName(AA);
    // A text is split into entries; a value of another type is one entry, written as its text.
    QStringList tokens;
    if (AA.FieldValue.typeId() == QMetaType::QString)
        tokens = SplitList(AA.FieldValue.toString());
    else
        tokens << AA.FieldValue.toString();

    // "in ()" is not valid SQL. Nothing is in an empty list, so IN becomes a condition that is
    // false for all rows and NOT IN one that is true.
    if (tokens.isEmpty())
        return ANegate ? QStringLiteral("1=1") : QStringLiteral("1=0");

    QStringList items;
    if (IsIntegerType(AA.DataType) || IsDecimalType(AA.DataType)) {
        // Only numbers that parse go into the statement, written from the parsed value.
        for (const QString& token : tokens) {
            bool ok = false;
            if (IsIntegerType(AA.DataType)) {
                const qlonglong v = token.toLongLong(&ok);
                if (ok)
                    items << QString::number(v);
            } else {
                // "inf" and "nan" parse but are no number an engine reads back.
                const double v = token.toDouble(&ok);
                ok = ok && std::isfinite(v);
                // Seventeen digits bring a double back exactly when it is read again; 0.1 is
                // written as 0.10000000000000001.
                if (ok)
                    items << QString::number(v, 'g', 17);
            }
            if (!ok)
                Raise(
                    QStringLiteral("CreateSQL"),
                    QStringLiteral("The list of column %1 holds '%2', which is not a number").arg(AA.FieldName, token));
        }
    } else {
        // Texts and dates are bound one parameter per entry.
        for (int i = 0; i < tokens.size(); ++i) {
            // Entries are numbered from 1: a City list of Rome,Oslo gives "in
            // (:City_In1,:City_In2)" and two parameters. The text depends on the number of
            // entries, not on their content.
            const QString name = AA.FieldName + QStringLiteral("_In%1").arg(i + 1);
            FParams.Set(name, CreateParamSQL(AA, tokens[i]));
            items << QLatin1Char(':') + name;
        }
    }
    return q + (ANegate ? QStringLiteral(" not in (") : QStringLiteral(" in (")) + items.join(QLatin1Char(','))
           + QLatin1Char(')');
}

void TSqlComposer::MergeWhereSQL()
{
    if (FWhereSQL.IsEmpty())
        return;
    const QStringList& lines = FWhereSQL.Lines();
    QString first = lines[0];
    // The first line opens the WHERE unless it does or the statement has one after
    // its last JOIN and FROM (the search without case runs only then: it is the
    // dearest of these over a long statement).
    const auto opensWhere = [&first] {
        return QStringView(first).trimmed().startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive);
    };
    // A statement composed again from the same lines gets the answer it got last
    // time: comparing the lines costs less than searching them.
    const auto hasWhere = [this] {
        // The lines are compared as a whole, so a change to the statement brings a new search and
        // the kept answer cannot go stale.
        if (FWhereSearchedLines == FSQL)
            return FWhereFound;
        // As in AddConditions, a WHERE before the last FROM belongs to an inner select; one before
        // the last JOIN is passed over here as well.
        const qsizetype lastWhere = LastInLines(FSQL, u"WHERE");
        FWhereFound = lastWhere >= 0 && lastWhere > LastInLines(FSQL, u"JOIN") && lastWhere > LastInLines(FSQL, u"FROM")
                      && AnyLineHas(FSQL, QLatin1String("WHERE "));
        FWhereSearchedLines = FSQL;
        return FWhereFound;
    };
    // With no WHERE to join, the first line has to open it: "AND Age > 5" becomes "WHERE Age > 5",
    // and "Age > 5" gets WHERE put in front. When there is one, the line is taken as it is and has
    // to start with its own AND.
    if (!opensWhere() && !hasWhere()) {
        // Extra conditions are written "AND …": the first AND is then found at once.
        const qsizetype pos = QStringView(first).startsWith(QLatin1String("AND"), Qt::CaseInsensitive)
                                  ? 0
                                  : first.indexOf(QLatin1String("AND"), 0, Qt::CaseInsensitive);
        if (pos >= 0)
            first.replace(pos, 3, QStringLiteral("WHERE"));
        else
            first.prepend(QStringLiteral("WHERE "));
    }
    FSQL.reserve(FSQL.size() + lines.size() + 2); // and ORDER BY and a lock
    FSQL << first;
    for (qsizetype i = 1; i < lines.size(); ++i)
        FSQL << lines[i];
    // This counts lines and not conditions, which is enough: CreateSQL and ExecSQLBuild just ask
    // whether the count is zero.
    FConditionCount += static_cast<int>(lines.size());
}

void TSqlComposer::BuildOrderBy()
{
    if (!FTableDef)
        return;
    std::vector<const TAttribute*> sorted;
    for (int i = 0; i < FTableDef->Count(); ++i)
        if (std::as_const(*FTableDef).Items(i).SortNumber != 0)
            sorted.push_back(&std::as_const(*FTableDef).Items(i));
    if (sorted.empty())
        return;
    // The size of a sort number gives the place and its sign the direction: Name with 2 and Day
    // with -1 give Day descending, then Name. Columns with the same size keep the order of the
    // definition.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TAttribute* x, const TAttribute* y) {
        return std::abs(x->SortNumber) < std::abs(y->SortNumber);
    });
    QStringList parts;
    for (const TAttribute* a : sorted)
        parts << QualifiedName(*a) + (a->SortNumber < 0 ? QStringLiteral(" DESC") : QString());
    FOrderBySQL = QStringLiteral("ORDER BY ") + parts.join(QLatin1Char(','));
}

// Makes the value to bind from a column's value, by the column's type. Where engines differ, as in
// booleans, money and dates, the dialect chooses the form; a value that fits no case throws.
QVariant TSqlComposer::CreateParamSQL(const TAttribute& AAttribute, const QVariant& AValue) const
{
    if (AValue.isNull())
        return QVariant(QMetaType::fromType<QString>()); // an explicit NULL
    // A text is bound as it stands, whatever the column's type, so "12" for an integer column is
    // not converted here. The entries of a text list also leave the method this way.
    if (AValue.typeId() == QMetaType::QString)
        return AValue.toString();
    if (AAttribute.DataType == ftBlob && AValue.typeId() == QMetaType::QByteArray)
        return AValue;
    switch (AAttribute.DataType) {
    case ftString:
    case ftMemo:
    case ftWideString:
    case ftWideMemo:
        return AValue.toString();
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftByte:
        return AValue.toInt();
    case ftLargeint:
        return AValue.toLongLong();
    case ftBoolean:
        return FDialect->BooleanParam(AValue.toBool());
    case ftFloat:
        return AValue.toDouble();
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: {
        // An amount that is already a TCurrency is taken as it is; the way through a double could
        // change its last digits.
        const TCurrency amount = AValue.metaType() == QMetaType::fromType<TCurrency>()
                                     ? AValue.value<TCurrency>()
                                     : TCurrency::FromDouble(AValue.toDouble());
        return FDialect->CurrencyParam(amount);
    }
    case ftDate:
        return FDialect->DateParam(AValue.toDate());
    case ftTime:
        return FDialect->TimeParam(AValue.toTime());
    case ftDateTime:
    case ftTimeStamp:
        // A plain date given for a time stamp column is bound as a date, without a time made up
        // for it.
        if (AValue.typeId() == QMetaType::QDate)
            return FDialect->DateParam(AValue.toDate());
        return FDialect->DateTimeParam(AValue.toDateTime());
    default:
        throw EOrvantaException::CreateFmt(
            FClassName, QStringLiteral("CreateParamSQL"),
            QStringLiteral(
                ": Variant Field \"%s\" Value of type \"%s\" does not match the original Field DataType \"%s\""),
            {AAttribute.FieldName, QString::fromLatin1(AValue.typeName()), FieldTypeName(AAttribute.DataType)});
    }
}

// A column that was not assigned leaves its parameter alone, so a value set under that name by
// other means remains.
void TSqlComposer::AssignParam(const TAttribute& AA, const QString& AParamName)
{
    if (!AA.IsAssigned())
        return;
    FParams.Set(AParamName, CreateParamSQL(AA, AA.FieldValue));
}

void TSqlComposer::AssignValues()
{
    if (!FTableDef)
        return;
    for (int i = 0; i < FTableDef->Count(); ++i) {
        const TAttribute& a = std::as_const(*FTableDef).Items(i);
        if (!a.IsAssigned())
            continue;
        // The column's own name, unless ExecSQLBuild gave the SET value another one, such as
        // Status_New for Status.
        QString name = a.FieldName;
        for (const auto& [column, param] : FValueParams)
            if (column == i)
                name = param;
        AssignParam(a, name);
    }
}

// The parameters go too, so that no value of the statement before gets into the new one. The
// columns' values stay: what is assigned when ExecSQLBuild runs is inserted.
void TSqlComposer::BeginInsertMode()
{
    ++FSQLVersion;
    FBoundCriteria.clear();
    FExecSQLMode = esqlInsert;
    FSQL.clear();
    FParams.Clear();
    FConditionCount = 0;
    SetSqlChanged(true);
}

void TSqlComposer::BeginUpdateMode()
{
    ++FSQLVersion;
    FBoundCriteria.clear();
    FExecSQLMode = esqlUpdate;
    FSQL.clear();
    FParams.Clear();
    FConditionCount = 0;
    SetSqlChanged(true);
    // FSQL is empty at this point, so without select lines this composes the conditions alone,
    // from the values the columns hold now. ExecSQLBuild later puts the UPDATE and SET lines in
    // front of them.
    CreateSQL();
    // Remembered so that ExecSQLBuild can tell a new value's parameter from a condition's
    // parameter of the same name.
    FWhereParamNames.clear();
    for (const auto& [name, value] : FParams)
        FWhereParamNames << name;
    // The criteria are in the parameters now. With the columns emptied, what is assigned from here
    // on is a new value for SET.
    if (FTableDef)
        FTableDef->ClearAttrValues(false);
}

// Composes nothing yet, unlike BeginUpdateMode: a delete has no new values that could mix with its
// criteria, so ExecSQLBuild reads the criteria as they stand then.
void TSqlComposer::BeginDeleteMode()
{
    ++FSQLVersion;
    FBoundCriteria.clear();
    FExecSQLMode = esqlDelete;
    FSQL.clear();
    FParams.Clear();
    FConditionCount = 0;
    SetSqlChanged(true);
}

void TSqlComposer::ExecSQLBuild()
{
    if (!FTableDef)
        Raise(QStringLiteral("ExecSQLBuild"), QStringLiteral("No table definition is set"));
    const QString table = FDialect->TableName(FTableDef->TableName);
    FValueParams.clear();
    ++FSQLVersion; // the lines below change the statement in place

    switch (FExecSQLMode) {
    case esqlInsert: {
        QStringList names;
        // Prepending turns the columns' order round, which does no harm because the placeholders
        // are made from the same list: A and B give "(B,A) VALUES (:B,:A)".
        for (int i = 0; i < FTableDef->Count(); ++i)
            if (std::as_const(*FTableDef).Items(i).IsAssigned())
                names.prepend(std::as_const(*FTableDef).Items(i).FieldName);
        if (names.isEmpty())
            Raise(QStringLiteral("ExecSQLBuild"),
                  QStringLiteral("Nothing to insert into %1: no column has a value").arg(table));
        QStringList params;
        for (const QString& n : names)
            params << QLatin1Char(':') + n;
        FSelectSQL.SetLines({QStringLiteral("/*%1.ExecSQLBuild.SQLInsertBuild*/ INSERT INTO %2 (%3) VALUES (%4)")
                                 .arg(FClassName, table, names.join(QLatin1Char(',')), params.join(QLatin1Char(',')))});
        // Set before CreateSQL, which then takes the INSERT as the statement's own lines and just
        // binds the values; in another mode it would write them as conditions.
        FExecSQLMode = esqlValues;
        SetSqlChanged(true);
        CreateSQL();
        return;
    }
    case esqlUpdate: {
        bool hasUpdateLine = false;
        for (int i = 0; i < FTableDef->Count(); ++i) {
            const TAttribute& a = std::as_const(*FTableDef).Items(i);
            if (!a.IsAssigned())
                continue;
            // A SET value must not overwrite the value of a WHERE parameter of the
            // same column ("SET Status=2 WHERE Status=1").
            QString param = a.FieldName;
            if (FWhereParamNames.contains(param, Qt::CaseInsensitive))
                param += QStringLiteral("_New");
            // AssignValues looks here for the parameter of a column by its position in the
            // definition.
            FValueParams.emplace_back(i, param);
            if (hasUpdateLine) {
                FSQL.insert(1, QStringLiteral(",%1=:%2").arg(a.FieldName, param));
            } else {
                FSQL.insert(0, QStringLiteral("/*%1.ExecSQLBuild.SQLUpdateBuild*/ UPDATE %2 SET %3=:%4")
                                   .arg(FClassName, table, a.FieldName, param));
                hasUpdateLine = true;
            }
        }
        if (!hasUpdateLine)
            Raise(QStringLiteral("ExecSQLBuild"),
                  QStringLiteral("Nothing to update in %1: no column has a new value").arg(table));
        // An update takes no order of rows. The mark for a custom order stays set, so the sort
        // numbers are not used again until ClearSQL or an empty SetOrderBySQL clears it.
        FOrderBySQL.clear();
        FHavingSQL.clear();
        FCustomOrderBy = true;
        FCustomHaving = true;
        FExecSQLMode = esqlValues;
        SetSqlChanged(true);
        CreateSQL();
        break;
    }
    case esqlDelete:
        // The mode stays esqlDelete, so CreateSQL keeps this line and adds the criteria and the
        // extra conditions behind it.
        FSQL.insert(0, QStringLiteral("/*%1.ExecSQLBuild*/ DELETE FROM %2").arg(FClassName, table));
        SetSqlChanged(true);
        CreateSQL();
        break;
    default:
        return;
    }
    // Guards updates and deletes alike; an insert has returned before. For an update the count
    // comes from BeginUpdateMode, as its second composition adds no condition. Changing the whole
    // table has to be asked for with FAllRows.
    if (FConditionCount == 0 && !FAllRows)
        Raise(QStringLiteral("ExecSQLBuild"),
              QStringLiteral("Refused to change every row of %1: the statement has no condition").arg(table));
}

// Empties the statement's parts for a new one. The mode, the parameters and the table definition
// stay as they are, and the columns' sort numbers go just when asked for.
void TSqlComposer::ClearSQL(bool AClearSortOrder)
{
    ++FSQLVersion;
    FBoundCriteria.clear();
    FSQL.clear();
    FSelectSQL.Clear();
    FWhereSQL.Clear();
    FOrderBySQL.clear();
    FCustomOrderBy = false;
    FHavingSQL.clear();
    FCustomHaving = false;
    FOptionFast = 0;
    FConditionCount = 0;
    SetSqlChanged(true);
    if (AClearSortOrder)
        ClearSortOrder();
}

void TSqlComposer::ClearSortOrder()
{
    if (!FTableDef)
        return;
    for (int i = 0; i < FTableDef->Count(); ++i)
        if (std::as_const(*FTableDef).Items(i).SortNumber != 0)
            FTableDef->Items(i).SortNumber = 0;
    SetSqlChanged(true);
}

// Replaces the select lines, so the criteria and extra conditions still apply and the count is
// that of the matching rows. SelectsAggregate finds the COUNT, so no row lock is added.
void TSqlComposer::SelectCount()
{
    if (!FTableDef || FTableDef->TableName.isEmpty())
        return;
    FSelectSQL.SetLines({QStringLiteral("/*%1.SelectCount*/ SELECT COUNT(*) FROM %2%3")
                             .arg(FClassName, FDialect->TableName(FTableDef->TableName), GetTableHintSQL())});
}

void TSqlComposer::AddMappingFieldStr()
{
    if (!FTableDef)
        Raise(QStringLiteral("AddMappingFieldStr"), QStringLiteral("No table definition is set"));
    // One constant gives both the field's size and the length asked of SpaceSQL, as the declared
    // field and the selected column have to agree.
    constexpr int mappingSize = 4095;
    FTableDef->Add(QStringLiteral("TABLE_MAPPING"), ftString, mappingSize, false, true, false, 0, 0);
    FSelectSQL.SetLines({QStringLiteral("/*%1.AddMappingFieldStr*/ SELECT *,%2 AS TABLE_MAPPING FROM %3%4")
                             .arg(FClassName, FDialect->SpaceSQL(mappingSize),
                                  FDialect->TableName(FTableDef->TableName), GetTableHintSQL())});
}

void TSqlComposer::AddMappingField(const QString& ALookUpField)
{
    if (!FTableDef)
        Raise(QStringLiteral("AddMappingField"), QStringLiteral("No table definition is set"));
    // Just the first field of a compound key is used: "Id;Line" gives Id.
    const QString firstKey = FTableDef->GetKeyFieldNames().section(QLatin1Char(';'), 0, 0);
    // The number field comes first because TABLE_MAPPING below refers to it by name; the statement
    // selects it as NULL.
    FTableDef->Add(QStringLiteral("VirtMapping"), ftInteger, 4, false, true, false, 0, 0);
    FTableDef->Add(QStringLiteral("TABLE_MAPPING"), ftString, 4095, false, true, false, 0, 0,
                   QStringLiteral("VirtMapping"), firstKey, FTableDef->TableName, ALookUpField);
    FSelectMode.Include(smAuto);
    FSelectSQL.SetLines({QStringLiteral("/*%1.AddMappingField*/ SELECT *, NULL AS VirtMapping FROM %2%3")
                             .arg(FClassName, FDialect->TableName(FTableDef->TableName), GetTableHintSQL())});
}

void TSqlComposer::SelectHandleDuplicateKey(const QString& AWhere)
{
    if (!FTableDef)
        Raise(QStringLiteral("SelectHandleDuplicateKey"), QStringLiteral("No table definition is set"));
    // AWhere goes into the text as it is, so it has to be finished SQL without the word WHERE. The
    // three texts are put in by one arg call, so a %1 inside AWhere is not taken for a place to
    // fill.
    FSelectSQL.SetLines({QStringLiteral("/*%1.HandleDuplicateKey*/SELECT * FROM %2 WHERE %3")
                             .arg(FClassName, FDialect->TableName(FTableDef->TableName), AWhere)});
}

void TSqlComposer::SelectFieldExist(const QString& ATableName, const QString& AFieldName)
{
    FSelectSQL.SetLines({QStringLiteral("/*%1.SelectFieldExist*/ ").arg(FClassName) + FDialect->FieldExistSQL()});
    // Both names have to match the placeholders in the dialect's FieldExistSQL, or BoundParams
    // would leave the values out.
    FParams.Set(QStringLiteral("pTableName"), ATableName);
    FParams.Set(QStringLiteral("pFieldName"), AFieldName);
}

void TSqlComposer::CreateParams(const QString& AFieldNames, const QString& AParamNames)
{
    // Blank entries are kept, so that fields and parameters stay paired by position and the sizes
    // can be compared.
    const QStringList fields = AFieldNames.split(QLatin1Char(';'));
    const QStringList params = AParamNames.split(QLatin1Char(';'));
    if (fields.size() != params.size())
        Raise(QStringLiteral("CreateParams"),
              QStringLiteral("%1 fields but %2 parameters").arg(fields.size()).arg(params.size()));
    // The fields "Id;?" with the parameters "pId;pAll" give "AND Id = :pId" and "AND -1 <> :pAll";
    // the second is tied to no column and lets no row through when -1 is bound. MergeWhereSQL
    // turns the first AND into WHERE where the statement has none. The values themselves are set
    // elsewhere.
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i] == QLatin1String("?"))
            FWhereSQL.Add(QStringLiteral("AND -1 <> :") + params[i]);
        else
            FWhereSQL.Add(QStringLiteral("AND ") + fields[i] + QStringLiteral(" = :") + params[i]);
    }
}

} // namespace vendrix
