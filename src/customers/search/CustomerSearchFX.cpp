/*
 * Turns the criteria of a customer search into one select over Customer and its joined tables,
 * together with the values it binds. QueryStatement works with text as typed and a percent sign
 * behind it, while ResultStatement reads wildcards and can ask for all criteria or for any of
 * them. Both derive column choices from the criteria, gather conditions through a TBinder that
 * writes into the statement's own parameters, and take the part before WHERE from Select, which
 * keeps finished texts per thread. Text puts the two parts together, and its placeholders need the
 * parameters of the same statement.
 */
#include "customers/search/CustomerSearchFX.h"

#include "core/OrvantaException.h"
#include "core/StringCompare.h"
#include "core/TextCipher.h"
#include "data/CaselessText.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCustomerSearch");

// The kinds whose full name is first and last name.
const char* const kPersonKinds = "1, 8, 9";
// Card types a customer's card is searched by: bonus and the two loyalty cards.
const char* const kSearchCardTypes = "2, 12, 14";

// Either value means that no kind was chosen, so both statements then add no condition on one
// fixed kind and treat card and IATA number as alternatives where both are given.
bool NoKind(int AKind)
{
    return AKind == ctDummy || AKind == ctNotDefined;
}

// Collects the bound values of one statement under numbered names.
class TBinder {
public:
    TBinder(TSqlParams& AParams, bool AKeyRanges) : FParams(AParams), FKeyRanges(AKeyRanges) {}

    // Returns the placeholder with its colon, ":pSearch1" for the first value. The count belongs
    // to the binder, so a statement needs a single binder: a second one on the same parameters
    // would begin with pSearch1 again.
    QString Bind(const QVariant& AValue)
    {
        const QString name = QStringLiteral("pSearch%1").arg(++FCount);
        FParams.Set(name, AValue);
        return QLatin1Char(':') + name;
    }
    // A LIKE without regard to case with only "%" and "_" as wildcards: the
    // engines differ on "\" (PostgreSQL's default escape), so it is escaped here.
    // Both sides are folded as the text columns fold (CITEXT, SQLite's like()),
    // also where the expression made plain text of a column (REPLACE): an UPPER()
    // would fold by other rules on each engine.
    QString Like(const QString& AExpression, QString APattern)
    {
        // Under the ESCAPE clause a single backslash would take the next character literally, so
        // "a\b" is sent as "a\\b" and matches itself.
        APattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        return QStringLiteral("CAST(%1 AS CITEXT) LIKE CAST(%2 AS CITEXT) ESCAPE '\\'").arg(AExpression, Bind(APattern));
    }
    // Values of a column that match APattern (a LIKE pattern, "%" and "_" its
    // wildcards) without regard to case in the column's own comparison: the
    // pattern's literal start becomes a key range that the column's index walks,
    // and the LIKE checks the rest within it.
    QString Beginning(const QString& AColumn, const QString& APattern)
    {
        // Two forms of the pattern are needed: the escaped one for the LIKE, and the raw one for
        // the range, where a doubled backslash would be compared as two characters.
        QString escaped = APattern;
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        const QString like = QStringLiteral("%1 LIKE CAST(%2 AS CITEXT) ESCAPE '\\'").arg(AColumn, Bind(escaped));
        // Counts the characters before the first wildcard. For "Mil_er%" it stops at 3, so the
        // range is made from "Mil" and the LIKE checks what follows.
        qsizetype literal = 0;
        while (literal < APattern.size() && APattern.at(literal) != QLatin1Char('%') && APattern.at(literal) != QLatin1Char('_'))
            ++literal;
        const std::optional<TCaselessText::TPrefixRange> range =
            FKeyRanges ? TCaselessText::PrefixRange(APattern.left(literal)) : std::nullopt;
        if (!range)
            return like;
        // The lower bound belongs to the range and the upper one does not. The LIKE stays in place
        // even so, because the range knows only the literal start of the pattern.
        return QStringLiteral("(%1 >= CAST(%2 AS CITEXT) AND %1 < CAST(%3 AS CITEXT) AND %4)")
            .arg(AColumn, Bind(range->From), Bind(range->To), like);
    }
    // The search-result query's pattern: the value as typed, then "%".
    QString Prefix(const QString& AExpression, const QString& AValue) { return Like(AExpression, AValue + QLatin1Char('%')); }
    // SelectSearchResult's pattern (TString::FormatCriteria): trimmed, "*" and "?"
    // as wildcards, "%" appended unless the value holds a wildcard.
    QString Criteria(const QString& AExpression, const QString& AValue, bool ARemoveBlanks = false)
    {
        return Like(ARemoveBlanks ? QStringLiteral("REPLACE(%1, ' ', '')").arg(AExpression) : AExpression,
                    CriteriaPattern(AValue, ARemoveBlanks));
    }
    static QString CriteriaPattern(const QString& AValue, bool ARemoveBlanks = false)
    {
        // The field name given here is not the column searched; the callers name that one
        // themselves and take only the pattern from the result.
        return TString::FormatCriteria(QStringLiteral("Customer.Value"), AValue, ARemoveBlanks).Pattern;
    }
    QString Condition(const TSearchCondition& ACondition)
    {
        // A field name cannot be bound and goes into the SQL as text, so it may be a plain
        // identifier or one with a single qualifier, such as Customer.LastName. Anything with a
        // blank, quote or bracket throws.
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
        if (!identifier.match(ACondition.Field).hasMatch())
            throw EOrvantaException(kClass, QStringLiteral("Condition"),
                                    QStringLiteral("Invalid field name \"%1\"").arg(ACondition.Field));
        // The operator's number is the index into this array, so the order here must follow the
        // enum. The LIKE operator has no entry and has to be taken out before the array is read.
        // Its value is the whole pattern: without a wildcard it matches only equal text, case
        // aside.
        static const char* const operators[] = {"=", "<>", "<", "<=", ">", ">="};
        if (ACondition.Operator == soLike)
            return Like(ACondition.Field, ACondition.Value.toString());
        return QStringLiteral("%1 %2 %3")
            .arg(ACondition.Field, QLatin1String(operators[ACondition.Operator]), Bind(ACondition.Value));
    }

private:
    TSqlParams& FParams;
    bool FKeyRanges;
    int FCount = 0;
};

// Looks in both phone columns, whichever field the number was typed into. As a beginning, "030 12
// 34" becomes "0301234%". The callers keep blank text away, since its pattern would be a lone "%"
// and match any number that is not null.
QString PhoneMatch(TBinder& ABinder, const QString& AValue, bool APart)
{
    // Blanks are left out on both sides: the customer keeps its numbers without
    // them beside the numbers as typed.
    const QString pattern = APart ? TBinder::CriteriaPattern(AValue, true)
                                  : TCustomerSearch::CompactPhone(AValue) + QLatin1Char('%');
    return QStringLiteral("(%1 OR %2)").arg(ABinder.Beginning(QStringLiteral("Customer.PhoneNumberCompact"), pattern),
                                            ABinder.Beginning(QStringLiteral("Customer.CellPhoneNumberCompact"), pattern));
}

// A name column by the beginning typed, or by the criteria's pattern.
QString NameMatch(TBinder& ABinder, const QString& AColumn, const QString& AValue, bool APart)
{
    // AColumn has to be a column itself and not an expression, because the range in Beginning is
    // meant for the column's index.
    return ABinder.Beginning(AColumn, APart ? TBinder::CriteriaPattern(AValue) : AValue + QLatin1Char('%'));
}

// Returns alternatives joined by OR without parentheses around them, so that the callers can add
// the IATA number as a further one. They must then enclose the whole, or the OR would reach beyond
// this criterion.
QString CardAlternative(TBinder& ABinder, const QString& ACard, const QString& AEnciphered, bool APart)
{
    QString text = APart ? ABinder.Criteria(QStringLiteral("Customer.MemberCardNumber"), ACard)
                         : ABinder.Prefix(QStringLiteral("Customer.MemberCardNumber"), ACard);
    // An enciphered text supplied by the caller is taken as it is, otherwise the card is
    // enciphered here. It is compared for equality only: the beginning of a number says nothing
    // about the beginning of its enciphered text, so this alternative needs the full number.
    const QString enciphered = AEnciphered.isEmpty() ? TCustomerSearch::EncipheredCard(ACard) : AEnciphered;
    if (!enciphered.isEmpty())
        text += QStringLiteral(" OR Customer.MemberCardNumber = %1").arg(ABinder.Bind(enciphered));
    return text;
}

// A customer can have an EAN for several types, and the join then gives a row for each. The
// subquery settles on the lowest type whose EAN matches: if types 2 and 5 match, the row of type 2
// fulfils the condition. This needs AnyEANType in the columns, as otherwise E1 holds type 0 alone
// and a match in another type is lost. Both statements set it whenever an EAN is given.
QString EANMatch(TBinder& ABinder, const QString& AValue, bool APart)
{
    const auto pattern = [&](const QString& AColumn) {
        return APart ? ABinder.Criteria(AColumn, AValue) : ABinder.Prefix(AColumn, AValue);
    };
    return QStringLiteral("(%1 AND E1.EANTYPE = (SELECT MIN(E2.EANTYPE) FROM CustomerEANS E2"
                          " WHERE E2.CustomerNumber = Customer.CustomerNumber AND %2))")
        .arg(pattern(QStringLiteral("E1.EAN")), pattern(QStringLiteral("E2.EAN")));
}

// EXISTS only tests for the room, so it adds no rows to the result as a join could. The number is
// an int and can go into the text unbound.
QString RoomExists(int ARoomNumber)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM Rooms R WHERE R.Number = %1 AND R.CustomerNumber = Customer.CustomerNumber)")
        .arg(ARoomNumber);
}

// A whole number, else 0.
int WholeNumber(const QString& AText)
{
    // Text such as "12a" or a number beyond the int range gives 0 as well, which the callers read
    // as no criterion.
    bool ok = false;
    const int number = AText.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// The loop relies on ctDummy and ctNotDefined being the two ends of the enum. The set must not be
// empty, since PostgreSQL rejects "IN ()"; ResultStatement asks for a list only after testing
// that. A set of 1 and 8 gives "IN (1, 8)", a single kind an equality.
QString KindList(const TChosenTypeSet& ASet)
{
    QStringList kinds;
    for (int kind = ctDummy; kind <= ctNotDefined; ++kind)
        if (ASet.Contains(static_cast<TChosenType>(kind)))
            kinds << QString::number(kind);
    return kinds.size() == 1 ? QStringLiteral("Customer.CustomerTypeNumber = ") + kinds.first()
                             : QStringLiteral("Customer.CustomerTypeNumber IN (%1)").arg(kinds.join(QStringLiteral(", ")));
}

// A name text that is only a wildcard asks for nothing.
QString NameText(const QString& AText)
{
    // Trimming comes first, so a wildcard with blanks around it is dropped too.
    const QString text = AText.trimmed();
    return text == QLatin1String("*") || text == QLatin1String("%") ? QString() : text;
}

QString MakeSelect(const TCustomerSearchColumns& AColumns, TBinder& ABinder, const QString& AOrigin);

// The SELECT with its joins, made once per kind of columns on each thread (a
// search runs at every key press); one that binds a card text is made each time.
QString Select(const TCustomerSearchColumns& AColumns, TBinder& ABinder, const QString& AOrigin)
{
    // Such a select contains a placeholder of this binder. Kept for later, it would name a value
    // that the next statement has not bound under that name.
    if (!AColumns.CardString.trimmed().isEmpty())
        return MakeSelect(AColumns, ABinder, AOrigin);
    // Each choice that changes the text made by MakeSelect has to be in the key, or a search would
    // get the select of another one. With salesman and any EAN type chosen and no room, the key
    // starts with "010001;0;". KeyRanges is absent because it affects only the conditions.
    const QString key = QStringLiteral("%1%2%3%4%5%6;%7;")
                            .arg(int(AColumns.IncludeNotes))
                            .arg(int(AColumns.IncludeSalesman))
                            .arg(int(AColumns.IncludeLinkColumn))
                            .arg(int(AColumns.IncludeHotelName))
                            .arg(int(AColumns.LastNameFirst))
                            .arg(int(AColumns.AnyEANType))
                            .arg(AColumns.OwnerRoomNumber)
                        + AOrigin;
    // Each thread has its own store, so no lock is needed.
    thread_local QHash<QString, QString> made;
    auto found = made.constFind(key);
    if (found == made.constEnd()) {
        // The room number is part of the key, so the store would grow with each room searched for.
        // It is emptied before the insert, and the iterator is set anew from the insert, so no
        // stale one is read. The caller receives a copy of the text, which a later clearing does
        // not touch.
        if (made.size() > 64)
            made.clear();
        found = made.insert(key, MakeSelect(AColumns, ABinder, AOrigin));
    }
    return *found;
}

// Makes everything before the WHERE. The conditions refer to tables and aliases joined here, such
// as MailAddresses and E1, so those names must stay in step with the two statements. The left
// joins keep a customer that has no row in the joined table.
QString MakeSelect(const TCustomerSearchColumns& AColumns, TBinder& ABinder, const QString& AOrigin)
{
    QStringList columns;
    columns << QStringLiteral(
        "Customer.CustomerNumber, Customer.CustomerTypeNumber, Customer.MarkAsDeleted, Customer.NBDate, Customer.Title, "
        "Customer.FirstName, Customer.LastName, Customer.Address1, Customer.Address2, Customer.Address3, "
        "Customer.ZipCodeOverWrite, Customer.CityOverWrite, Customer.CountryNumber, Customer.PhoneNumber, "
        "Customer.CellPhoneNumber, Customer.FaxNumber, Customer.WWWAddress, Customer.CompanyNumber, Customer.IATANumber, "
        "Customer.MemberCardNumber, Customer.ExternDebitorNumber, Customer.FlagA, Customer.FlagB, Customer.FlagC, "
        "Customer.FlagD, Customer.MappedCustomerNumber, Customer.DebtorAccount");
    // A null counts as 0, so the column holds either 0 or 1.
    columns << QStringLiteral("CASE WHEN COALESCE(Customer.CustomerAnonymized, 0) <> 0 THEN 1 ELSE 0 END AS Depersonalised");
    columns << QStringLiteral("MailAddresses.MailAddress, E1.EAN, Customer.HotelNumber");
    if (AColumns.IncludeNotes)
        columns << QStringLiteral("N1.Contents AS Note1, N2.Contents AS Note2, N3.Contents AS Note3");
    // A subquery with MAX gives one value per customer, where a join would repeat the customer for
    // each mail.
    columns << QStringLiteral("(SELECT MAX(G.GDPRMailDate) FROM GDPRMail G WHERE G.CustomerNumber = Customer.CustomerNumber)"
                              " AS GDPRMail");
    if (AColumns.IncludeLinkColumn)
        columns << QStringLiteral("(SELECT MAX(CL.CustomerNumber) FROM CustomerLinks CL"
                                  " WHERE CL.CustomerLinkNumber = Customer.CustomerNumber) AS CustomerNumber_CLs");
    if (AColumns.IncludeSalesman)
        columns << QStringLiteral("Personel.UserIDCode");
    const QString personName = AColumns.LastNameFirst ? QStringLiteral("Customer.LastName || ' ' || Customer.FirstName")
                                                      : QStringLiteral("Customer.FirstName || ' ' || Customer.LastName");
    // Only the person kinds get both names: first name A and last name B give "A B", or "B A" with
    // the last name first. An empty or null first name falls to the ELSE, so that no stray blank
    // is left beside the last name.
    columns << QStringLiteral("CASE WHEN Customer.CustomerTypeNumber IN (%1) THEN CASE WHEN Customer.FirstName <> '' THEN %2"
                              " ELSE Customer.LastName END ELSE Customer.LastName END AS FullName")
                   .arg(QLatin1String(kPersonKinds), personName);
    columns << QStringLiteral("Segments.Text AS Segments1, GuestTypes.Text AS GuestTypes1, PurposeCodes.Text AS Purpose, "
                              "PointOfSales.Text AS PointOfSale, Countries.CountryCode, Countries.CountryName, "
                              "Splitbill.Name AS SplitBill, Ware.WareName AS Payment");
    // The customer's lowest room number. It is used twice, so that the hotel name and the owner
    // room shown belong to the same room number.
    const QString firstRoom = QStringLiteral(" SELECT MIN(R.Number) FROM Rooms R WHERE R.CustomerNumber = Customer.CustomerNumber");
    if (AColumns.IncludeHotelName)
        columns << QStringLiteral("(SELECT MIN(H.LastName) FROM Customer H JOIN Rooms HR ON HR.HotelNumber = H.HotelNumber"
                                  " WHERE %1 AND HR.CustomerNumber = Customer.CustomerNumber AND HR.Number = (%2)) AS HotelName")
                       .arg(HotelKindCondition(QStringLiteral("H")), firstRoom);
    // If a room was searched for, its number is shown instead of the lowest one. For a customer
    // with rooms 12 and 30, a search for 30 shows 30, and a search without a room shows 12.
    columns << (AColumns.OwnerRoomNumber > 0 ? QStringLiteral("%1 AS OwnerRoomNumber").arg(AColumns.OwnerRoomNumber)
                                             : QStringLiteral("(%1) AS OwnerRoomNumber").arg(firstRoom));
    // The online password is never read by a search.
    columns << QStringLiteral("InetCustomer.CustomerLogin AS InetLogin, CAST(NULL AS VARCHAR(1)) AS InetPassword");
    // Takes the lowest card string among the customer's cards of the searchable types. A null or 0
    // in LogNumberDelete marks an assignment that still counts.
    columns << QStringLiteral("(SELECT MIN(C.CardString) FROM CustomerCardXTab CCX JOIN Card C ON C.PK_Card = CCX.FK_Card"
                              " JOIN CardTypeXTab CTX ON CTX.FK_Card = C.PK_Card"
                              " JOIN CardType CT ON CT.PK_CardType = CTX.FK_CardType AND CT.Type IN (%1)"
                              " WHERE CCX.CustomerNumber = Customer.CustomerNumber AND COALESCE(CCX.LogNumberDelete, 0) = 0)"
                              " AS CardString")
                   .arg(QLatin1String(kSearchCardTypes));
    // The later of the latest consent and the latest rejection.
    columns << QStringLiteral("(SELECT MAX(CASE WHEN X.DateApprove IS NULL THEN X.DateReject"
                              " WHEN X.DateReject IS NULL OR X.DateApprove >= X.DateReject THEN X.DateApprove"
                              " ELSE X.DateReject END) FROM GDPRApproveCustomerXTab X"
                              " WHERE X.FK_CustomerNumber = Customer.CustomerNumber) AS GDPRAction");

    QStringList from;
    from << QStringLiteral("FROM Customer");
    // The type is tested in the ON part on purpose: in the WHERE, the test would drop a customer
    // whose only addresses are of another type.
    from << QStringLiteral("LEFT JOIN MailAddresses ON MailAddresses.CustomerNumber = Customer.CustomerNumber"
                           " AND COALESCE(MailAddresses.MailAddressType, 0) = 0");
    from << QStringLiteral("LEFT JOIN Countries ON Countries.CountryNumber = Customer.CountryNumber");
    from << QStringLiteral("LEFT JOIN Segments ON Segments.Number = Customer.SegmentNumber");
    from << QStringLiteral("LEFT JOIN GuestTypes ON GuestTypes.TypeNumber = Customer.GuestTypeNumber");
    from << QStringLiteral("LEFT JOIN PurposeCodes ON PurposeCodes.PurposeCodeNumber = Customer.PurposeCodeNumber");
    from << QStringLiteral("LEFT JOIN PointOfSales ON PointOfSales.Number = Customer.PointOfSaleNumber");
    from << QStringLiteral("LEFT JOIN Splitbill ON Splitbill.SplitBillNumber = Customer.SplitBillNumber");
    from << QStringLiteral("LEFT JOIN Ware ON Ware.WareNumber = Customer.PaymentTypeWareNumber");
    // The aliases N1 to N3 carry the page numbers 1 to 3. This test must be the same as the one
    // for the note columns, which read from these aliases.
    if (AColumns.IncludeNotes)
        for (int page = 1; page <= 3; ++page)
            from << QStringLiteral("LEFT JOIN NoteContents N%1 ON N%1.CustomerNumber = Customer.CustomerNumber"
                                   " AND N%1.PageNumber = %1")
                        .arg(page);
    // A salesman marked as deleted leaves the code null, while the customer stays in the result.
    if (AColumns.IncludeSalesman)
        from << QStringLiteral("LEFT JOIN Personel ON Personel.UserIDNumber = Customer.SalesManNumber"
                               " AND COALESCE(Personel.MarkAsDeleted, 0) = 0");
    from << QStringLiteral("LEFT JOIN InetCustomer ON InetCustomer.CustomerNumber = Customer.CustomerNumber");
    // Without an EAN criterion only the row of type 0 is joined. With one, rows of all types are,
    // and EANMatch chooses among them.
    from << (AColumns.AnyEANType ? QStringLiteral("LEFT JOIN CustomerEANS E1 ON E1.CustomerNumber = Customer.CustomerNumber")
                                 : QStringLiteral("LEFT JOIN CustomerEANS E1 ON E1.CustomerNumber = Customer.CustomerNumber"
                                                  " AND E1.EANTYPE = 0"));
    // These are inner joins, so they also filter: a customer without a matching card of the
    // searchable types drops out. The text may stand anywhere in the card string, hence the "%" on
    // both sides.
    if (!AColumns.CardString.trimmed().isEmpty()) {
        // One row per matching card.
        from << QStringLiteral("JOIN CustomerCardXTab CCS ON CCS.CustomerNumber = Customer.CustomerNumber"
                               " AND COALESCE(CCS.LogNumberDelete, 0) = 0");
        from << QStringLiteral("JOIN Card CS ON CS.PK_Card = CCS.FK_Card AND %1")
                    .arg(ABinder.Like(QStringLiteral("CS.CardString"),
                                      QLatin1Char('%') + AColumns.CardString.trimmed() + QLatin1Char('%')));
        from << QStringLiteral("JOIN CardTypeXTab CTS ON CTS.FK_Card = CS.PK_Card");
        from << QStringLiteral("JOIN CardType TS ON TS.PK_CardType = CTS.FK_CardType AND TS.Type IN (%1)")
                    .arg(QLatin1String(kSearchCardTypes));
    }
    return AOrigin + QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QLatin1Char(' ')
           + from.join(QLatin1Char(' '));
}

} // namespace

// The conditions are joined by AND, so one that contains an OR must bring its own parentheses.
// With no condition the WHERE is left out and the select is unrestricted.
QString TCustomerSearchSQL::Text() const
{
    return Conditions.isEmpty() ? Select
                                : Select + QStringLiteral(" WHERE ") + Conditions.join(QStringLiteral(" AND "));
}

namespace TCustomerSearch {

// Both names go into the SQL unchanged, so neither may contain the end mark of an SQL comment.
QString OriginComment(const QString& AClassName, const QString& AMethod)
{
    return QStringLiteral("/*%1.%2*/").arg(AClassName, AMethod);
}

// An empty result makes CardAlternative leave out the enciphered comparison. A card that cannot be
// enciphered therefore still gets searched as plain text instead of ending the search with an
// exception.
QString EncipheredCard(const QString& ACardNumber)
{
    const QString card = ACardNumber.trimmed();
    if (card.isEmpty())
        return QString();
    try {
        return EncryptText(card, TCipherKeys::Installed().Current);
    } catch (const EOrvantaException&) {
        // A number that cannot be enciphered is not stored enciphered either.
        return QString();
    }
}

TCustomerSearchSQL QueryStatement(const TCustomerSearchQueryCriteria& ACriteria, const TCustomerSearchColumns& AColumns)
{
    TCustomerSearchSQL sql;
    TBinder binder(sql.Params, AColumns.KeyRanges);
    QStringList& where = sql.Conditions;

    // Works on a copy, because three choices follow from the criteria and replace what the caller
    // set: the EAN types to join, the card text and the room number to show.
    TCustomerSearchColumns columns = AColumns;
    columns.AnyEANType = !ACriteria.EAN.trimmed().isEmpty();
    columns.CardString = ACriteria.CardString;
    const int room = WholeNumber(ACriteria.RoomNumber);
    columns.OwnerRoomNumber = room > 0 ? room : 0;

    if (!ACriteria.IncludeDeleted)
        where << QStringLiteral("COALESCE(Customer.MarkAsDeleted, 0) = 0");
    if ((ACriteria.CustomerSearchType == csLinks || ACriteria.CustomerSearchType == csContactPerson)
        && ACriteria.BaseLink > 0)
        where << QStringLiteral("Customer.CustomerNumber <> %1 AND Customer.CustomerNumber NOT IN ("
                                "SELECT CL1.CustomerLinkNumber FROM CustomerLinks CL1"
                                " WHERE CL1.CustomerNumber = %1 AND CL1.CustomerLinkNumber IS NOT NULL"
                                " UNION SELECT CL2.CustomerNumber FROM CustomerLinks CL2"
                                " WHERE CL2.CustomerLinkNumber = %1 AND CL2.CustomerNumber IS NOT NULL)")
                     .arg(ACriteria.BaseLink);
    // The kind decides further down how card and IATA number combine, so it is kept beside the
    // condition it adds.
    const bool anyKind = NoKind(ACriteria.CustomerTypeNumber);
    if (!anyKind)
        where << QStringLiteral("Customer.CustomerTypeNumber = %1").arg(ACriteria.CustomerTypeNumber);
    if (!ACriteria.FirstName.isEmpty())
        where << binder.Prefix(QStringLiteral("Customer.FirstName"), ACriteria.FirstName);
    // The last name goes through Beginning and can use a key range; the first name above is
    // matched by a LIKE alone.
    if (!ACriteria.LastName.isEmpty())
        where << NameMatch(binder, QStringLiteral("Customer.LastName"), ACriteria.LastName, false);
    // Each number given is a condition of its own and may be found in either phone column. Two
    // numbers entered the other way round therefore still find the customer who has both.
    for (const QString& phone : {ACriteria.PhoneNumber, ACriteria.CellPhoneNumber})
        if (!phone.trimmed().isEmpty())
            where << PhoneMatch(binder, phone, false);
    // The exact match compares numbers. Otherwise the number is compared as text from its
    // beginning, so 12 finds 12, 120 and 1234.
    if (ACriteria.CustomerNumber != 0)
        where << (ACriteria.CorrectMatch
                      ? QStringLiteral("Customer.CustomerNumber = %1").arg(binder.Bind(ACriteria.CustomerNumber))
                      : binder.Prefix(QStringLiteral("CAST(Customer.CustomerNumber AS VARCHAR(20))"),
                                      QString::number(ACriteria.CustomerNumber)));
    const bool card = !ACriteria.MemberCardNumber.isEmpty();
    const bool iata = !ACriteria.IATANumber.isEmpty();
    // Made once, because making it binds a value. If an IATA number is given, the text ends up in
    // just one of the two places below.
    const QString iataMatch = iata ? binder.Prefix(QStringLiteral("Customer.IATANumber"), ACriteria.IATANumber) : QString();
    // With no kind chosen and both numbers given, either one is enough, so the IATA number joins
    // the card's alternatives. With a fixed kind both have to match, and the IATA number becomes a
    // condition of its own.
    if (card)
        where << QStringLiteral("(%1%2)")
                     .arg(CardAlternative(binder, ACriteria.MemberCardNumber, ACriteria.MemberCardEncrypted, false),
                          anyKind && iata ? QStringLiteral(" OR ") + iataMatch : QString());
    if (iata && !(card && anyKind))
        where << iataMatch;
    if (!ACriteria.CompanyNumber.isEmpty())
        where << binder.Prefix(QStringLiteral("Customer.CompanyNumber"), ACriteria.CompanyNumber);
    // The entry can be the beginning of the account text or of the external debtor number read as
    // text: "10" finds the account "10-A" and the number 1005.
    if (!ACriteria.DebtorAccount.isEmpty())
        where << QStringLiteral("(%1 OR %2)")
                     .arg(binder.Prefix(QStringLiteral("Customer.DebtorAccount"), ACriteria.DebtorAccount),
                          binder.Prefix(QStringLiteral("CAST(Customer.ExternDebitorNumber AS VARCHAR(20))"),
                                        ACriteria.DebtorAccount));
    if (room > 0)
        where << RoomExists(room);
    if (!ACriteria.MailAddress.isEmpty())
        where << binder.Prefix(QStringLiteral("MailAddresses.MailAddress"), ACriteria.MailAddress);
    if (!ACriteria.EAN.trimmed().isEmpty())
        where << EANMatch(binder, ACriteria.EAN, false);
    if (ACriteria.ExcludeSalesChannels)
        where << QStringLiteral("Customer.CustomerTypeNumber <> %1").arg(int(ctSalesChannel));
    // An invalid field name throws in Condition, and then no statement is returned at all.
    for (const TSearchCondition& condition : ACriteria.Criteria)
        where << binder.Condition(condition);

    // A card text is bound here, after the values of the conditions. Its place before them in the
    // SQL does not matter, since the values are matched by name.
    sql.Select = Select(columns, binder, QString());
    return sql;
}

TCustomerSearchSQL ResultStatement(const TCustomerSearchCriteria& ACriteria, TCustomerSearchColumns AColumns)
{
    TCustomerSearchSQL sql;
    TBinder binder(sql.Params, AColumns.KeyRanges);
    QStringList& where = sql.Conditions;
    const TChosenType kind = ACriteria.CustomerType;
    const bool anyKind = NoKind(kind);

    // AColumns is the function's own copy, so the criteria can overwrite its choices without
    // changing the caller's.
    AColumns.IncludeNotes = ACriteria.IncludeNotes;
    AColumns.IncludeSalesman = ACriteria.IncludeSalesman;
    AColumns.IncludeLinkColumn = ACriteria.IncludeLinkColumn;
    AColumns.AnyEANType = !ACriteria.EAN.trimmed().isEmpty();
    // These criteria have no card text of that sort, and one left in the columns would bring in
    // the inner joins on cards and narrow the result.
    AColumns.CardString.clear();
    const int room = WholeNumber(ACriteria.RoomNumber);
    // With any criterion enough, a customer can be found by another one and not own the room, so
    // the searched number must not be shown as a room of that customer.
    AColumns.OwnerRoomNumber = room > 0 && !ACriteria.MatchAny ? room : 0;

    // The fixed part.
    if (!ACriteria.IncludeDeleted)
        where << (ACriteria.IncludeAnonymized
                      ? QStringLiteral("(COALESCE(Customer.MarkAsDeleted, 0) = 0 OR COALESCE(Customer.CustomerAnonymized, 0) <> 0)")
                      : QStringLiteral("COALESCE(Customer.MarkAsDeleted, 0) = 0"));
    // Anonymized customers stay out without this flag even if deleted ones are included. With the
    // flag, the condition above lets them in although they are marked as deleted.
    if (!ACriteria.IncludeAnonymized)
        where << QStringLiteral("COALESCE(Customer.CustomerAnonymized, 0) = 0");
    if (!anyKind)
        where << QStringLiteral("Customer.CustomerTypeNumber = %1").arg(int(kind));
    if (ACriteria.ExcludeSalesChannels)
        where << QStringLiteral("Customer.CustomerTypeNumber <> %1").arg(int(ctSalesChannel));
    // These belong to the fixed part and hold even where any one of the user's criteria is enough.
    for (const TSearchCondition& condition : ACriteria.Criteria)
        where << binder.Condition(condition);

    // The user's criteria: all of them, or any of them.
    QStringList criteria;
    // If the chosen kind is not in a name's set, that name is ignored instead of making the search
    // find nothing: with kind 2 chosen and a set of 1, 8 and 9, the name adds no criterion.
    const auto applies = [&](const TChosenTypeSet& ASet) { return anyKind || ASet.IsEmpty() || ASet.Contains(kind); };
    // The kinds are added only where the fixed part has not settled them, which is a search over
    // any kind with a set given. The result can be an AND without parentheses, so the callers
    // enclose it.
    const auto restricted = [&](const QString& ACriterion, const TChosenTypeSet& ASet) {
        return ASet.IsEmpty() || ASet.Contains(kind) ? ACriterion : QStringLiteral("%1 AND %2").arg(ACriterion, KindList(ASet));
    };
    const QString company = NameText(ACriteria.CompanyName);
    const QString last = NameText(ACriteria.LastName);
    const QString first = NameText(ACriteria.FirstName);
    QString companyPart;
    if (!company.isEmpty() && applies(ACriteria.CompanyKinds))
        companyPart = restricted(NameMatch(binder, QStringLiteral("Customer.LastName"), company, true), ACriteria.CompanyKinds);
    QString personPart;
    if ((!last.isEmpty() || !first.isEmpty()) && applies(ACriteria.PersonKinds)) {
        // The same text in both fields, case aside, may be found in either name; two different
        // texts must match their own columns. The OR form has its own parentheses because
        // restricted may append an AND to it.
        QString names;
        if (!last.isEmpty() && !first.isEmpty())
            names = last.compare(first, Qt::CaseInsensitive) == 0
                        ? QStringLiteral("(%1 OR %2)").arg(NameMatch(binder, QStringLiteral("Customer.LastName"), last, true),
                                                           binder.Criteria(QStringLiteral("Customer.FirstName"), first))
                        : QStringLiteral("%1 AND %2").arg(NameMatch(binder, QStringLiteral("Customer.LastName"), last, true),
                                                          binder.Criteria(QStringLiteral("Customer.FirstName"), first));
        else if (!last.isEmpty())
            names = NameMatch(binder, QStringLiteral("Customer.LastName"), last, true);
        else
            names = binder.Criteria(QStringLiteral("Customer.FirstName"), first);
        personPart = restricted(names, ACriteria.PersonKinds);
    }
    // Company and person names both look in LastName, but for their own kinds, so they are
    // alternatives even where all criteria must match. In the second branch one of the two parts
    // is empty, and joining them yields the other.
    if (!companyPart.isEmpty() && !personPart.isEmpty())
        criteria << QStringLiteral("((%1) OR (%2))").arg(companyPart, personPart);
    else if (!companyPart.isEmpty() || !personPart.isEmpty())
        criteria << QStringLiteral("(%1)").arg(companyPart + personPart);
    const QString phone = ACriteria.Phone.trimmed();
    const QString mobile = ACriteria.Mobile.trimmed();
    if (!phone.isEmpty())
        criteria << PhoneMatch(binder, phone, true);
    // PhoneMatch already looks in both columns, so an identical mobile number would only repeat
    // the condition.
    if (!mobile.isEmpty() && mobile != phone)
        criteria << PhoneMatch(binder, mobile, true);
    const int number = WholeNumber(ACriteria.CustomerNumber);
    if (number != 0)
        criteria << (ACriteria.ExactCustomerNumber
                         ? QStringLiteral("Customer.CustomerNumber = %1").arg(binder.Bind(number))
                         : binder.Criteria(QStringLiteral("CAST(Customer.CustomerNumber AS VARCHAR(20))"),
                                           QString::number(number)));
    const bool card = !ACriteria.MemberCard.trimmed().isEmpty();
    const bool iata = !ACriteria.IATANumber.trimmed().isEmpty();
    // The numbers are merged only where all criteria must match and no kind is chosen. With any
    // criterion enough, the two are joined by OR anyway, and with a fixed kind each has to match.
    const bool iataInCard = card && iata && !ACriteria.MatchAny && anyKind;
    const QString iataMatch = iata ? binder.Criteria(QStringLiteral("Customer.IATANumber"), ACriteria.IATANumber) : QString();
    if (card)
        criteria << QStringLiteral("(%1%2)").arg(CardAlternative(binder, ACriteria.MemberCard, QString(), true),
                                                 iataInCard ? QStringLiteral(" OR ") + iataMatch : QString());
    if (iata && !iataInCard)
        criteria << iataMatch;
    if (!ACriteria.CompanyNumber.trimmed().isEmpty())
        criteria << binder.Criteria(QStringLiteral("Customer.CompanyNumber"), ACriteria.CompanyNumber);
    if (!ACriteria.DebtorAccount.trimmed().isEmpty())
        criteria << binder.Criteria(QStringLiteral("Customer.DebtorAccount"), ACriteria.DebtorAccount);
    if (!ACriteria.MailAddress.trimmed().isEmpty())
        criteria << binder.Criteria(QStringLiteral("MailAddresses.MailAddress"), ACriteria.MailAddress);
    if (!ACriteria.EAN.trimmed().isEmpty())
        criteria << EANMatch(binder, ACriteria.EAN, true);
    if (room != 0)
        criteria << RoomExists(room);
    // The parentheses keep the OR within the user's criteria. Without them, "deleted = 0 AND a OR
    // b" would let a customer matching b past the fixed part. If no criterion was given, the fixed
    // part alone decides.
    if (!criteria.isEmpty())
        where << (ACriteria.MatchAny ? QStringLiteral("(%1)").arg(criteria.join(QStringLiteral(" OR "))) : criteria.join(QStringLiteral(" AND ")));

    sql.Select = Select(AColumns, binder, QString());
    return sql;
}

} // namespace TCustomerSearch

QString TCustomerSearch::CompactPhone(const QString& APhoneNumber)
{
    // Removes the blank character only; hyphens, slashes and plus signs stay, so "030-12 34"
    // becomes "030-1234". PhoneMatch compares the result with the compact columns, so both have to
    // drop the same characters.
    return QString(APhoneNumber).remove(QLatin1Char(' '));
}

} // namespace vendrix
