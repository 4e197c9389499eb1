/*
 * Builds the select of a customer row from a criteria struct and translates between room keys and
 * visible room numbers. BuildSelect empties the query's text and parameters first, then adds one
 * AND condition for each criterion that is set, while TSelectConditions puts the values into the
 * same query's parameters. The room look-ups share nothing with that select and run one small
 * query per list entry.
 */
#include "customers/search/CustomerRowFX.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/CaselessText.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerDef.h"

#include <QRegularExpression>
#include <optional>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCustomerRowFX");

// How many leading characters of a name criterion, and of a number criterion,
// make the beginning the select searches by.
constexpr int kSearchChars = 2;
constexpr int kSearchNumbers = 2;

// The select's conditions with their bound values.
class TSelectConditions {
public:
    TSelectConditions(TSqlParams& AParams, bool AKeyRanges) : FParams(AParams), FKeyRanges(AKeyRanges) {}

    // Stores the value under the next name, pCustomer1, then pCustomer2, and returns that name
    // with its colon for the SQL text. The count starts anew in each object, so a second object on
    // the same parameters would use the same names again.
    QString Bind(const QVariant& AValue)
    {
        const QString name = QStringLiteral("pCustomer%1").arg(++FCount);
        FParams.Set(name, AValue);
        return QLatin1Char(':') + name;
    }
    // The rows whose column begins with the first ALength characters of AValue,
    // by the column's caseless comparison: a key range that its index walks, and
    // a LIKE that checks the beginning within it.
    QString Beginning(const QString& AColumn, const QString& AValue, int ALength)
    {
        const QString prefix = AValue.left(ALength);
        QString pattern = prefix;
        // The backslash has to be escaped first, or the ones put before "%" and "_" would be
        // doubled in turn. A prefix "a_" becomes "a\_" and is bound as "a\_%".
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        const QString like = QStringLiteral("%1 LIKE CAST(%2 AS CITEXT) ESCAPE '\\'")
                                 .arg(AColumn, Bind(pattern + QLatin1Char('%')));
        // The range is made from the unescaped prefix, since the comparisons with >= and < know no
        // wildcards. Without a range the LIKE alone decides which rows match.
        const std::optional<TCaselessText::TPrefixRange> range = FKeyRanges ? TCaselessText::PrefixRange(prefix)
                                                                            : std::nullopt;
        if (!range)
            return QStringLiteral("AND ") + like;
        return QStringLiteral("AND %1 >= CAST(%2 AS CITEXT) AND %1 < CAST(%3 AS CITEXT) AND %4")
            .arg(AColumn, Bind(range->From), Bind(range->To), like);
    }

private:
    TSqlParams& FParams;
    bool FKeyRanges;
    int FCount = 0;
};

// The numbers of a comma list, pieces that are no whole number left out.
QList<int> Numbers(const QString& AList)
{
    QList<int> numbers;
    for (const QString& piece : AList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // The conversion also fails for a number beyond the int range, so such a piece is dropped
        // too: "12, x, 7" gives 12 and 7.
        const int number = piece.trimmed().toInt(&ok);
        if (ok)
            numbers << number;
    }
    return numbers;
}

// One column of the Rooms row whose other column holds the value.
QVariant RoomColumn(TDbState* AState, const QString& AStatement, int AValue)
{
    // The statement must name its one parameter pValue. An invalid QVariant tells the caller that
    // no row was found; of several rows the first one counts.
    TBaseQuery q(AState);
    q.SetCommand(AStatement);
    q.CommandParams().Set(QStringLiteral("pValue"), AValue);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

} // namespace

TCustomerRowFX::TCustomerRowFX(TDbState* AState) : TPublicExtQuery(&OrvantaDef().Customer(), AState) {}

void TCustomerRowFX::BuildSelect(const TCustomerRowCriteria& ACriteria)
{
    // A table name cannot be bound and goes into the SQL as text, so a name with a blank, dot or
    // quote is refused. The check stands before the clearing, so the previous select is still
    // there after a throw.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(ACriteria.TableName).hasMatch())
        throw EOrvantaException(kClass, QStringLiteral("BuildSelect"),
                                QStringLiteral("Invalid table name \"%1\"").arg(ACriteria.TableName));
    ClearSQL(true);
    Params().Clear();
    // Key ranges are used only if the state compares text in code point order. The query's own
    // state is asked first, then the default one; without either, the conditions are plain LIKEs.
    TDbState* state = State() ? State() : (TXState::GetDefaultStateAssigned() ? TXState::GetDefaultState() : nullptr);
    TSelectConditions where(Params(), state && state->TextInCodePointOrder());
    const QString& table = ACriteria.TableName;
    QStringList sql{QStringLiteral("/*TCustomerRowFX.BuildSelect*/SELECT * FROM %1").arg(table)};
    if (ACriteria.CustomerNumber == -1) {
        // The table is still selected from, so the result has its columns although no row can
        // match.
        sql << QStringLiteral("WHERE 1=2");
        SetSQL(sql);
        return;
    }
    // A condition that always holds lets each criterion below begin with AND, whichever comes
    // first.
    sql << QStringLiteral("WHERE 1=1");
    if (ACriteria.SearchType == csLinks) {
        // One bound value serves all places of %1. The customer itself and those linked to it in
        // either direction are left out. Inside the subquery the table name is needed, because
        // CustomerLinks has a CustomerNumber of its own.
        const QString link = where.Bind(ACriteria.SearchCustomerLinkNumber);
        sql << QStringLiteral("AND CustomerNumber <> %1 AND NOT EXISTS (SELECT 1 FROM CustomerLinks L"
                              " WHERE (L.CustomerNumber = %1 AND L.CustomerLinkNumber = %2.CustomerNumber)"
                              " OR (L.CustomerLinkNumber = %1 AND L.CustomerNumber = %2.CustomerNumber))")
                   .arg(link, table);
    } else if (ACriteria.SearchType == csContactPerson) {
        // Leaves out a customer on either side of a link of type number 1, whoever is on the other
        // side, so no base customer is needed here.
        sql << QStringLiteral(
                   "AND NOT EXISTS (SELECT 1 FROM CustomerLinks L WHERE L.LinkTypeNumber = 1"
                   " AND (L.CustomerNumber = %1.CustomerNumber OR L.CustomerLinkNumber = %1.CustomerNumber))")
                   .arg(table);
    }
    if (ACriteria.CustomerType != ctNotDefined)
        sql << QStringLiteral("AND CustomerTypeNumber = %1").arg(where.Bind(int(ACriteria.CustomerType)));
    // Only the beginning goes into the condition: "Miller" selects what begins with "Mi", so the
    // result can hold rows that differ from the third character on. A single character searches by
    // that one.
    const auto beginning = [&](const QString& AValue, const char* AColumn, int ALength) {
        if (!AValue.isEmpty())
            sql << where.Beginning(QLatin1String(AColumn), AValue, ALength);
    };
    beginning(ACriteria.FirstName, "FirstName", kSearchChars);
    beginning(ACriteria.LastName, "LastName", kSearchChars);
    beginning(ACriteria.PhoneNumber, "PhoneNumber", kSearchNumbers);
    if (ACriteria.CustomerType == ctSalesChannel) {
        if (ACriteria.SelectOnlyHotels)
            sql << QStringLiteral("AND (HotelNumber > 0 OR LocalHotel = 1)");
        if (ACriteria.HotelNumber > 0)
            sql << QStringLiteral("AND HotelNumber = %1").arg(where.Bind(ACriteria.HotelNumber));
        if (ACriteria.LocalHotel)
            sql << QStringLiteral("AND LocalHotel = 1");
    }
    beginning(ACriteria.MemberCardNumber, "MemberCardNumber", kSearchNumbers);
    beginning(ACriteria.IATANumber, "IATANumber", kSearchNumbers);
    beginning(ACriteria.CompanyNumber, "CompanyNumber", kSearchNumbers);
    beginning(ACriteria.CellPhoneNumber, "CellPhoneNumber", kSearchNumbers);
    // A single customer number takes precedence, and the list is then not looked at. The list goes
    // into the IN as text, which is why it passes through CheckedNumberList.
    if (ACriteria.CustomerNumber != 0) {
        sql << QStringLiteral("AND CustomerNumber = %1").arg(where.Bind(ACriteria.CustomerNumber));
    } else if (!ACriteria.CustomerNumbersCSV.trimmed().isEmpty()) {
        const QString list = CheckedNumberList(ACriteria.CustomerNumbersCSV, kClass, QStringLiteral("BuildSelect"),
                                               true);
        if (!list.isEmpty())
            sql << QStringLiteral("AND CustomerNumber IN (%1)").arg(list);
    }
    // Both forms leave out a row whose MarkAsDeleted is null, as a comparison with null does not
    // hold.
    sql << (ACriteria.IncludeDeleted ? QStringLiteral("AND MarkAsDeleted >= 0")
                                     : QStringLiteral("AND MarkAsDeleted = 0"));
    SetSQL(sql);
    SetOrderBySQL(QStringLiteral("ORDER BY LastName"));
}

QString TCustomerRowFX::RoomNumbers(TDbState* AState, const QString& ARoomKeys)
{
    QStringList numbers;
    // The keys are read in base 10, so "000007" looks up 7. A key listed twice gives its number
    // twice.
    for (const int key : Numbers(ARoomKeys)) {
        const QVariant number = RoomColumn(
            AState, QStringLiteral("/*TCustomerRowFX.RoomNumbers*/SELECT Number FROM Rooms WHERE RoomNumber = :pValue"),
            key);
        if (number.isValid())
            numbers << number.toString();
    }
    return numbers.join(QLatin1Char(','));
}

QString TCustomerRowFX::RoomKeys(TDbState* AState, const QString& ARoomNumbers)
{
    QStringList keys;
    for (const int number : Numbers(ARoomNumbers)) {
        const QVariant key = RoomColumn(
            AState, QStringLiteral("/*TCustomerRowFX.RoomKeys*/SELECT RoomNumber FROM Rooms WHERE Number = :pValue"),
            number);
        // Pads to at least six digits: 7 becomes "000007", while a key of seven digits stays
        // whole.
        if (key.isValid())
            keys << QStringLiteral("%1").arg(key.toInt(), 6, 10, QLatin1Char('0'));
    }
    return keys.join(QLatin1Char(','));
}

} // namespace vendrix
