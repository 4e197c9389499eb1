/*
 * Turns reservation search criteria into a SELECT statement with its bound values, its order and
 * the result columns to keep or add. Statement creates a builder for one call; Build first settles
 * what the later steps share, such as AND or OR mode, the hotels and the optional joins, and then
 * writes columns, joins, conditions and order in that sequence. In AND mode the criteria narrow
 * the rows mostly inside inner joins. In OR mode those joins are outer and the criteria meet as
 * alternatives in one group of the WHERE part. The free functions below the builder parse the
 * reference, choose the mode and convert stored dates.
 */
#include "reservations/selections/ReservationSearchFX.h"

#include "core/NumberList.h"
#include "core/StringCompare.h"
#include "data/CaselessText.h"
#include "data/SqlDialect.h"
#include "reservations/ReservationFX.h"
#include "types/ChosenType.h"

#include <QSet>
#include <optional>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationFX");
const QString kMethod = QStringLiteral("SelectSearchResult");

// The address kinds in join order; their number is the cross table's
// AddressTypeNumber and the suffix of their aliases.
enum TKind { kdGuest = 1, kdCompany = 2, kdAgency = 3, kdAgent = 4 };

QString DateTime(const TSqlDialect& ADialect, const QString& ADate, const QString& ATime)
{
    return TReservationSearch::DateTimeSQL(ADialect, ADate, ATime);
}

// The same as a text that sorts as the moment does, the same on both engines
// (no NULL, which the engines sort at opposite ends).
QString Moment(const QString& AAlias, const QString& AWhich)
{
    // A date of '20240315' with the time '14:30' gives '2024031514:30'. Without a time it is
    // '20240315', which sorts before the timed moments of the same day; without both it is an
    // empty text.
    return QStringLiteral("COALESCE(%1.%2Date, '') || COALESCE(%1.%2Time, '')").arg(AAlias, AWhich);
}

QString Ordinals(const QList<int>& AOrdinals)
{
    QStringList items;
    for (int ordinal : AOrdinals)
        items << QString::number(ordinal);
    return items.join(QLatin1Char(','));
}

// Good for a single Build: the statement and the parameter counter only grow. The criteria,
// settings, card list and dialect are held as references, so they must outlive the builder, which
// Statement ensures by using a temporary within one call.
class TBuilder {
public:
    TBuilder(TSearchReservationCriteria& ACriteria, const QString& AVisible,
             const TReservationSearchSettings& ASettings, const QList<int>& ACardIds, const QString& AClassName,
             const TSqlDialect& ADialect)
        : C(ACriteria), FVisible(AVisible), FSettings(ASettings), FCardIds(ACardIds), FClassName(AClassName),
          FDialect(ADialect)
    {
        // The visible names once, without regard to case, for the many tests below.
        for (const QString& name : AVisible.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            FVisibleNames.insert(name.toLower());
    }

    TReservationSearchSQL Build();

private:
    // Each call makes a new parameter, even for a value bound before: the first is stored as
    // pSearch1 and returned as ":pSearch1". Criteria of the same shape produce the same names,
    // which lets SelectSearchResult recognise the statement and replace just the values. Name and
    // value are recorded together, so they agree in whatever order the arguments of one arg() call
    // are evaluated.
    QString Bind(const QVariant& AValue)
    {
        const QString name = QStringLiteral("pSearch%1").arg(++FCount);
        FSql.Params.Set(name, AValue);
        return QLatin1Char(':') + name;
    }
    // CITEXT is PostgreSQL's caseless text type; the cast fixes the type of the bound value for
    // the comparison instead of leaving it to the driver.
    QString Text(const QString& AValue) { return QStringLiteral("CAST(%1 AS CITEXT)").arg(Bind(AValue)); }
    // A LIKE of the pattern on a column in its own caseless comparison, with "\"
    // as the escape on both engines; the literal beginning becomes a key range.
    QString Ranged(const QString& AColumn, const QString& ALiteral, const QString& APattern)
    {
        const QString like = QStringLiteral("%1 LIKE %2 ESCAPE '\\'").arg(AColumn, Text(APattern));
        const std::optional<TCaselessText::TPrefixRange> range = TCaselessText::PrefixRange(ALiteral);
        // Without a usable key range the LIKE stands alone. With one, the range merely preselects
        // and the LIKE still decides, because the pattern can hold more text after its first
        // wildcard.
        if (!range)
            return like;
        return QStringLiteral("(%1 >= %2 AND %1 < %3 AND %4)").arg(AColumn, Text(range->From), Text(range->To), like);
    }
    // A typed pattern (TString::LikePattern); ALiteral: the typed text before the
    // first wildcard.
    static QString TypedPattern(const QString& AValue, QString& ALiteral)
    {
        return TString::LikePattern(AValue, &ALiteral);
    }
    QString Pattern(const QString& AColumn, const QString& AValue)
    {
        QString literal;
        // Made in a statement of its own because it also fills the literal. Inside the call to
        // Ranged the evaluation order of the arguments would not be fixed, and the literal could
        // still be empty.
        const QString pattern = TypedPattern(AValue, literal);
        return Ranged(AColumn, literal, pattern);
    }
    // A phone without blanks on both sides (no index serves the column so).
    QString Phone(const QString& AColumn)
    {
        QString literal;
        // remove() changes its string in place, so it works on a copy and the criteria keep the
        // phone as typed. A typed "040 12 34" is searched as "0401234".
        QString typed = C.GuestPhone;
        const QString pattern = TypedPattern(typed.remove(QLatin1Char(' ')), literal);
        return QStringLiteral("CAST(REPLACE(%1, ' ', '') AS CITEXT) LIKE %2 ESCAPE '\\'").arg(AColumn, Text(pattern));
    }
    // The typed text taken literally, as a beginning.
    QString LiteralPrefix(const QString& AColumn, const QString& AValue)
    {
        // Wildcards in the typed text lose their meaning here: "50%_A" becomes the pattern
        // "50\%\_A%", which matches texts that begin with exactly 50%_A. The backslash itself is
        // escaped too, or it would swallow the character after it.
        QString escaped;
        for (QChar c : AValue) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                escaped += QLatin1Char('\\');
            escaped += c;
        }
        escaped += QLatin1Char('%');
        // The range is of the text itself; the LIKE of its escaped form.
        return Ranged(AColumn, AValue, escaped);
    }
    // The caller makes sure that at least one of the two codes is filled. A wildcard in the first
    // code turns the test into a pattern, and the second code is then not used. Equal codes test
    // for equality, two different ones for a range that includes both ends, and a single one for
    // codes strictly above or below it. The codes compare as texts, so "9" lies above "1000".
    QString Zip(const QString& AColumn)
    {
        static const QString wildcards = QStringLiteral("%*?[]_");
        for (QChar c : C.FromZipCode)
            if (wildcards.contains(c))
                return Pattern(AColumn, C.FromZipCode);
        if (C.FromZipCode == C.ToZipCode)
            return QStringLiteral("%1 = %2").arg(AColumn, Text(C.FromZipCode));
        if (!C.FromZipCode.isEmpty() && !C.ToZipCode.isEmpty())
            return QStringLiteral("%1 BETWEEN %2 AND %3").arg(AColumn, Text(C.FromZipCode), Text(C.ToZipCode));
        if (!C.FromZipCode.isEmpty())
            return QStringLiteral("%1 > %2").arg(AColumn, Text(C.FromZipCode));
        return QStringLiteral("%1 < %2").arg(AColumn, Text(C.ToZipCode));
    }
    // The kind's conditions; a phone under bfAND is one item "(phone OR cell)".
    QStringList KindItems(TKind AKind, bool AOrGroup);
    // An empty list means that all fields are shown. The test is on the text and not on the set of
    // names, so a list of bare semicolons is not empty and shows none.
    bool Visible(const char* AName) const
    {
        return FVisible.isEmpty() || FVisibleNames.contains(QString::fromLatin1(AName).toLower());
    }
    // Columns, Joins and Where all ask this function, which keeps them in step: an alias such as
    // RA3 is read only when its join is written. The guest takes part unconditionally because the
    // RA1 columns are selected in any case. The other kinds cost two more joins each and are left
    // out when they are neither searched nor shown; the company also comes with ReturnSpec.
    bool TakesPart(TKind AKind) const
    {
        switch (AKind) {
        case kdGuest:
            return true;
        case kdCompany:
            return !C.Company.isEmpty() || !C.CompanyContact.isEmpty() || C.ReturnSpec || Visible("CompanyName")
                   || Visible("CompanyContact");
        case kdAgency:
            return !C.Agency.isEmpty() || !C.AgencyContact.isEmpty() || Visible("AgencyName")
                   || Visible("AgencyContact");
        case kdAgent:
            return !C.Agent.isEmpty() || !C.AgentContact.isEmpty() || Visible("AgentName") || Visible("AgentContact");
        }
        return false;
    }
    QString HeadArrivalTest();
    QString PersonLineTest();
    void Columns();
    void Joins();
    void Where();
    void Order();
    void Add(const QString& AName, TFieldType AType, int ASize = 0)
    {
        FSql.AddedColumns << TSearchColumn{AName, AType, ASize};
    }

    TSearchReservationCriteria& C;
    const QString& FVisible;
    QSet<QString> FVisibleNames;
    const TReservationSearchSettings& FSettings;
    const QList<int>& FCardIds;
    const QString& FClassName;
    const TSqlDialect& FDialect;
    TReservationSearchSQL FSql;
    int FCount = 0;

    TReservationSearch::TReference FReference;
    bool FAnd = true;
    bool FRooms = false;
    bool FHotelVisible = false;
    bool FHalls = false;
    bool FCard = false;
    QString FHotels;
    QString FFrom, FTo; // the arrival day or period, 'yyyymmdd'
};

// The hotel of a result row: the head's without a room line, the booked type's
// for a line without a room, else the room's.
QString RowHotel()
{
    // Reads the aliases RL, RM, RT and Rooms. RT is joined only when FRooms and FHotelVisible both
    // hold, so the expression may be used only under that condition.
    return QStringLiteral("CASE WHEN RL.LINENUMBER IS NULL THEN RM.HOTELNUMBER WHEN COALESCE(RL.RoomNumber, 0) = 0"
                          " THEN RT.HotelNumber ELSE Rooms.HotelNumber END");
}

QStringList TBuilder::KindItems(TKind AKind, bool AOrGroup)
{
    const QString ra = QStringLiteral("RA%1.").arg(int(AKind));
    QStringList items;
    QString name, contact;
    switch (AKind) {
    case kdGuest:
        name = C.LastName;
        break;
    case kdCompany:
        name = C.Company;
        contact = C.CompanyContact;
        break;
    case kdAgency:
        name = C.Agency;
        contact = C.AgencyContact;
        break;
    case kdAgent:
        name = C.Agent;
        contact = C.AgentContact;
        break;
    }
    // Looks at the chosen function and not at FAnd. A bfOR search whose criteria belong to one
    // group runs in AND mode, yet the items within a kind are still alternatives, which Joins then
    // links with OR.
    const bool underOr = C.BooleanFunction == bfOR;
    // Under OR a last and a first name that differ describe one person and must both match:
    // "Smith" and "John" give a single item. The same text in both fields, say "Paul" twice, falls
    // to the other branch and gives two items, so a guest is found by either name.
    if (AKind == kdGuest && underOr && !C.LastName.isEmpty() && !C.FirstName.isEmpty()
        && C.LastName.compare(C.FirstName, Qt::CaseInsensitive) != 0) {
        items << QStringLiteral("(%1 AND %2)")
                     .arg(Pattern(ra + QStringLiteral("LASTNAME"), C.LastName),
                          Pattern(ra + QStringLiteral("FIRSTNAME"), C.FirstName));
    } else {
        if (!name.isEmpty())
            items << Pattern(ra + QStringLiteral("LASTNAME"), name);
        if (AKind == kdGuest && !C.FirstName.isEmpty())
            items << Pattern(ra + QStringLiteral("FIRSTNAME"), C.FirstName);
    }
    if (AKind == kdGuest && !C.GuestPhone.isEmpty()) {
        const QString phone = Phone(ra + QStringLiteral("PHONE"));
        const QString cell = Phone(ra + QStringLiteral("Cell"));
        // Where the items are linked with OR, phone and cell can stand as two of them. Linked with
        // AND they must be one bracketed item, or a guest would need the number in both fields.
        if (underOr || AOrGroup)
            items << phone << cell;
        else
            items << QStringLiteral("(%1 OR %2)").arg(phone, cell);
    }
    if (AKind == kdGuest && !C.EMail.isEmpty())
        items << Pattern(ra + QStringLiteral("EMAIL"), C.EMail);
    if (!contact.isEmpty())
        items << Pattern(ra + QStringLiteral("ATTENTIONNAME"), contact);
    // In AND mode the address criteria bind the guest and each kind searched by
    // a name or contact of its own: a kind that only shows its columns stays
    // optional, as it does in OR mode.
    if (!AOrGroup && AKind != kdGuest && name.isEmpty() && contact.isEmpty())
        return items;
    // In the OR group the address tests are repeated for each kind that takes part, so a country
    // can match through the guest's address or through the company's.
    if (!C.Address1.isEmpty())
        items << Pattern(ra + QStringLiteral("ADDRESS1"), C.Address1);
    if (C.CountryID > 0)
        items << QStringLiteral("%1CountryNumber = %2").arg(ra, Bind(C.CountryID));
    if (!C.FromZipCode.isEmpty() || !C.ToZipCode.isEmpty())
        items << Zip(ra + QStringLiteral("ZIPCODE"));
    return items;
}

// Tests the head, the row with guest number 0, by its own arrival; rows of persons pass untouched
// and are left to PersonLineTest. The dates are texts in the form yyyymmdd, whose text order is
// their date order. The leading "AND" is needed by both users, Joins and Where.
QString TBuilder::HeadArrivalTest()
{
    if (FTo.isEmpty())
        return QStringLiteral("AND ((R.GuestNumber > 0) OR (R.ArrivalDate = %1))").arg(Bind(FFrom));
    return QStringLiteral("AND ((R.GuestNumber > 0) OR ((R.ArrivalDate >= %1) AND (R.ArrivalDate <= %2)))")
        .arg(Bind(FFrom), Bind(FTo));
}

// The counterpart for persons, which lets heads pass. It reads RL, which is joined after the
// head's join, so it can stand only in the WHERE part. A person without a room line has a NULL
// arrival there and drops out.
QString TBuilder::PersonLineTest()
{
    if (FTo.isEmpty())
        return QStringLiteral("AND ((R.GuestNumber = 0) OR (RL.ArrivalDate = %1))").arg(Bind(FFrom));
    return QStringLiteral("AND ((R.GuestNumber = 0) OR ((RL.ArrivalDate >= %1) AND (RL.ArrivalDate <= %2)))")
        .arg(Bind(FFrom), Bind(FTo));
}

void TBuilder::Columns()
{
    // This first line must stay a single list entry that opens the SELECT: SelectSearchResult
    // stores and compares it together with the origin comment.
    FSql.SelectLines << QStringLiteral(" SELECT")
                            + QStringLiteral(" R.ReferenceNumber, R.GuestNumber, R.AltResNo, R.Status, R.MARKETSEGMENT,"
                                             " R.POINTOFSALE, R.GUESTTYPE, R.PURPOSECODE,");
    // A selected column belongs either here or in AddedColumns. SelectSearchResult deletes the
    // column definitions that are not kept and then adds the others with their types, so a new
    // column in the SELECT needs an entry in one of the two lists.
    FSql.KeptColumns = {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"),
                        QStringLiteral("AltResNo"),        QStringLiteral("Status"),
                        QStringLiteral("MARKETSEGMENT"),   QStringLiteral("POINTOFSALE"),
                        QStringLiteral("GUESTTYPE"),       QStringLiteral("PURPOSECODE")};
    // True for a head row that has a room line. Such a row describes the line, so its values come
    // from RL; a head without a line and a person show the values of R.
    const QString head = QStringLiteral("R.GuestNumber = 0 AND RL.LINENUMBER IS NOT NULL");
    // With ReturnSpec the reservation's values and the line's values are delivered side by side,
    // the latter under Spec names. Otherwise a CASE chooses one of the two for a shared column.
    if (C.ReturnSpec) {
        FSql.SelectLines << QStringLiteral(
            " RL.LINENUMBER AS LineNumber, R.ArrivalDate, R.ArrivalTime, R.SideHouse, R.DepartureDate,"
            " R.DepartureTime, R.Adults, R.Children1, R.Children2, RL.RoomNumber AS SpecRoomNumberID,"
            " Rooms.Number AS SpecRoomNumber, Rooms.SideHouseNumber, RL.BookedTypeNumber,"
            " RL.NumberOfRooms AS SpecNumberOfRooms, RL.ArrivalDate AS SpecArrivalDate,"
            " RL.ArrivalTime AS SpecArrivalTime, RL.DepartureDate AS SpecDepartureDate,"
            " RL.DepartureTime AS SpecDepartureTime, RL.Adults AS SpecAdults, RL.Children1 AS SpecChildren1,"
            " RL.Children2 AS SpecChildren2,");
        FSql.KeptColumns << QStringLiteral("ArrivalDate") << QStringLiteral("ArrivalTime")
                         << QStringLiteral("SideHouse") << QStringLiteral("DepartureDate")
                         << QStringLiteral("DepartureTime") << QStringLiteral("Adults") << QStringLiteral("Children1")
                         << QStringLiteral("Children2");
        Add(QStringLiteral("LineNumber"), ftInteger);
        Add(QStringLiteral("SpecRoomNumberID"), ftInteger);
        Add(QStringLiteral("SpecRoomNumber"), ftInteger);
        Add(QStringLiteral("SideHouseNumber"), ftInteger);
        Add(QStringLiteral("BookedTypeNumber"), ftInteger);
        Add(QStringLiteral("SpecNumberOfRooms"), ftSmallint);
        for (const char* name : {"SpecArrivalDate", "SpecDepartureDate"})
            Add(QString::fromLatin1(name), ftString, 8);
        for (const char* name : {"SpecArrivalTime", "SpecDepartureTime"})
            Add(QString::fromLatin1(name), ftString, 5);
        for (const char* name : {"SpecAdults", "SpecChildren1", "SpecChildren2"})
            Add(QString::fromLatin1(name), ftInteger);
    } else {
        QString line = QStringLiteral(" RL.RoomNumber, RL.NumberOfRooms, RL.LINENUMBER AS LineNumber,");
        for (const char* pax : {"Adults", "Children1", "Children2"}) {
            // A head with two room lines for 2 and 3 adults gives two rows, showing 2 and 3, while
            // the row of a person shows that person's own count.
            line += QStringLiteral(" CASE WHEN %1 THEN RL.%2 ELSE R.%2 END AS %2,").arg(head, QString::fromLatin1(pax));
            FSql.KeptColumns << QString::fromLatin1(pax);
        }
        FSql.SelectLines << line;
        FSql.SelectLines
            << QStringLiteral(" CASE WHEN %1 THEN %2 ELSE %3 END AS Arrival,")
                   .arg(head, DateTime(FDialect, QStringLiteral("RL.ArrivalDate"), QStringLiteral("RL.ArrivalTime")),
                        DateTime(FDialect, QStringLiteral("R.ArrivalDate"), QStringLiteral("R.ArrivalTime")));
        FSql.SelectLines << QStringLiteral(" CASE WHEN %1 THEN %2 ELSE %3 END AS Departure,")
                                .arg(head,
                                     DateTime(FDialect, QStringLiteral("RL.DepartureDate"),
                                              QStringLiteral("RL.DepartureTime")),
                                     DateTime(FDialect, QStringLiteral("R.DepartureDate"),
                                              QStringLiteral("R.DepartureTime")));
        // The cases are tried in order. A second product shows as '+' whatever the first one is. A
        // head without a room line shows the hall line's product if there is such a line, else its
        // own; a head with a line shows the line's product (P2), and a person shows the own one
        // (P1).
        FSql.SelectLines
            << QStringLiteral(
                   " CASE WHEN COALESCE(CASE WHEN %1 THEN RL.ProductNumber2 ELSE R.ProductNumber2 END, 0) <> 0 THEN '+'"
                   " WHEN R.GuestNumber = 0 AND RL.LINENUMBER IS NULL THEN COALESCE(CASE WHEN"
                   " RCL.ReservationConfLineNumber IS NOT NULL THEN P3.ProductName ELSE P1.ProductName END, '')"
                   " WHEN R.GuestNumber = 0 THEN COALESCE(P2.ProductName, '') ELSE COALESCE(P1.ProductName, '') END"
                   " AS ProductName,")
                   .arg(head);
        Add(QStringLiteral("RoomNumber"), ftInteger);
        Add(QStringLiteral("NumberOfRooms"), ftSmallint);
        Add(QStringLiteral("LineNumber"), ftInteger);
        Add(QStringLiteral("Arrival"), ftDateTime);
        Add(QStringLiteral("Departure"), ftDateTime);
        Add(QStringLiteral("ProductName"), ftString, 50);
    }
    // The blocks above end with a comma and the optional ones below begin with one, while this
    // block has neither at its ends. That way each optional block can be left out without breaking
    // the list; a new block further down has to start with a comma.
    FSql.SelectLines << QStringLiteral(
        " RM.AllotmentNumber, RM.CancellationNumber, RA1.LASTNAME, RA1.FIRSTNAME, RA1.PHONE, RA1.DoAnonymize,"
        " RA1.AddressAnonymized, RA1.AddressNumber AS GuestAddressNumber, RA1.LINK AS GuestCustomerNumber");
    Add(QStringLiteral("AllotmentNumber"), ftInteger);
    Add(QStringLiteral("CancellationNumber"), ftInteger);
    Add(QStringLiteral("LASTNAME"), ftString, 50);
    Add(QStringLiteral("FIRSTNAME"), ftString, 50);
    Add(QStringLiteral("PHONE"), ftString, 255);
    Add(QStringLiteral("DoAnonymize"), ftBoolean);
    Add(QStringLiteral("AddressAnonymized"), ftBoolean);
    Add(QStringLiteral("GuestAddressNumber"), ftInteger);
    Add(QStringLiteral("GuestCustomerNumber"), ftInteger);
    const struct {
        TKind Kind;
        const char* Name;
        const char* Contact;
    } named[] = {{kdCompany, "CompanyName", "CompanyContact"},
                 {kdAgency, "AgencyName", "AgencyContact"},
                 {kdAgent, "AgentName", "AgentContact"}};
    for (const auto& kind : named)
        if (TakesPart(kind.Kind)) {
            FSql.SelectLines << QStringLiteral(", RA%1.LASTNAME AS %2, RA%1.ATTENTIONNAME AS %3")
                                    .arg(QString::number(int(kind.Kind)), QString::fromLatin1(kind.Name),
                                         QString::fromLatin1(kind.Contact));
            Add(QString::fromLatin1(kind.Name), ftString, 50);
            Add(QString::fromLatin1(kind.Contact), ftString, 50);
        }
    if (FRooms && FHotelVisible) {
        // The row's hotel and the hotel's name, read from the hotel customer.
        const QString hotel = RowHotel();
        // MIN makes the subquery deliver exactly one value: several customers with the same hotel
        // number do not raise an error, and none gives NULL. The name lookups further down use it
        // for the same reason.
        FSql.SelectLines << QStringLiteral(", %1 AS HotelNumber, (SELECT MIN(HC.LASTNAME) FROM Customer HC WHERE"
                                           " HC.HotelNumber = %1 AND %2 AND COALESCE(HC.MarkAsDeleted, 0) = 0)"
                                           " AS Hotel")
                                .arg(hotel, HotelKindCondition(QStringLiteral("HC")));
        Add(QStringLiteral("HotelNumber"), ftInteger);
        Add(QStringLiteral("Hotel"), ftString, 50);
    }
    if (FRooms) {
        // A line that has no room yet shows the booked type, otherwise the type of the room
        // counts. Without a room line both sources are NULL, and so is the type.
        const QString type = QStringLiteral("CASE WHEN COALESCE(RL.RoomNumber, 0) = 0 THEN RL.BookedTypeNumber"
                                            " ELSE Rooms.RoomTypeNumber END");
        FSql.SelectLines << QStringLiteral(", %1 AS RoomTypeNumber").arg(type);
        Add(QStringLiteral("RoomTypeNumber"), ftInteger);
        // The names the grid shows for the numbers: the room's own number (0
        // without a room) and the type's short name.
        if (!C.ReturnSpec) {
            // Left out with ReturnSpec, which already delivers the room's own number as
            // SpecRoomNumber.
            FSql.SelectLines << QStringLiteral(", COALESCE(Rooms.Number, 0) AS Room");
            Add(QStringLiteral("Room"), ftInteger);
        }
        if (Visible("RoomType")) {
            FSql.SelectLines << QStringLiteral(
                                    ", (SELECT MIN(RTN.Type) FROM RoomTypes RTN WHERE RTN.RoomTypeNumber = %1)"
                                    " AS RoomType")
                                    .arg(type);
            Add(QStringLiteral("RoomType"), ftString, 50);
        }
    }
    if (FHalls) {
        FSql.SelectLines << QStringLiteral(", RCL2.ConferenceRoomNumber");
        Add(QStringLiteral("ConferenceRoomNumber"), ftInteger);
        if (Visible("ConfRoom")) {
            FSql.SelectLines << QStringLiteral(", (SELECT MIN(CRN.Number) FROM ConferenceRooms CRN WHERE"
                                               " CRN.ConferenceRoomNumber = RCL2.ConferenceRoomNumber) AS ConfRoom");
            Add(QStringLiteral("ConfRoom"), ftInteger);
        }
    }
    // Column serves both as the name looked up among the visible fields and as the alias in the
    // result. Subqueries fetch the names, so no further join can multiply the rows.
    const struct {
        const char* Column;
        const char* Name;
    } lookups[] = {
        {"Segment", "(SELECT MIN(SGN.Text) FROM Segments SGN WHERE SGN.Number = R.MARKETSEGMENT)"},
        {"POS", "(SELECT MIN(PSN.Text) FROM PointOfSales PSN WHERE PSN.Number = R.POINTOFSALE)"},
        {"Allotment", "(SELECT MIN(ALN.Name) FROM Allotments ALN WHERE ALN.AllotmentNumber = RM.AllotmentNumber)"},
    };
    for (const auto& lookup : lookups)
        if (Visible(lookup.Column)) {
            FSql.SelectLines << QStringLiteral(", %1 AS %2")
                                    .arg(QString::fromLatin1(lookup.Name), QString::fromLatin1(lookup.Column));
            Add(QString::fromLatin1(lookup.Column), ftString, 50);
        }
    // Locked is a count and not a flag: 0 means that no lock row exists for this reference and
    // guest.
    FSql.SelectLines << QStringLiteral(
        ", R.ReservationCreateDate AS CreatedDate, (SELECT COUNT(*) FROM LockedReservations LR WHERE"
        " LR.ReferenceNumber = R.ReferenceNumber AND LR.GuestNumber = R.GuestNumber) AS Locked");
    Add(QStringLiteral("CreatedDate"), ftDateTime);
    Add(QStringLiteral("Locked"), ftInteger);
    if (FSettings.CourseProduction) {
        // RMX is joined outer, so a reservation without a meeting row would give NULL; it counts
        // as 0 here.
        FSql.SelectLines << QStringLiteral(", COALESCE(RMX.IsMedicalsDelivered, 0) AS IsMedicalsDelivered");
        Add(QStringLiteral("IsMedicalsDelivered"), ftBoolean);
    }
    if (FSettings.GroupName) {
        FSql.SelectLines << QStringLiteral(", COALESCE(R.GroupName, '') AS GroupName");
        FSql.KeptColumns << QStringLiteral("GroupName");
    }
    // The same setting adds the joins these columns read in Joins and a condition on the address
    // kind in Where. The three places must change together.
    if (FSettings.ChainLoyalty) {
        FSql.SelectLines << QStringLiteral(
            ", GetReservationExternalReference(R.ReferenceNumber, R.GuestNumber, 'CONFIRMATION') AS CRSConfirmation,"
            " GetReservationExternalReference(R.ReferenceNumber, R.GuestNumber, 'LEG') AS CRSLegNo,"
            " BestWestern.BWR_Status, BestWestern.BWR_Tier, BestWestern.BWR_Program, BestWestern.BWR_Points,"
            " BestWestern.BWR_CustomerID AS BWR_CustomerId");
        Add(QStringLiteral("CRSConfirmation"), ftString, 255);
        Add(QStringLiteral("CRSLegNo"), ftString, 255);
        Add(QStringLiteral("BWR_Status"), ftInteger);
        Add(QStringLiteral("BWR_Tier"), ftString, 50);
        Add(QStringLiteral("BWR_Program"), ftString, 50);
        Add(QStringLiteral("BWR_Points"), ftInteger);
        Add(QStringLiteral("BWR_CustomerId"), ftString, 50);
    }
}

void TBuilder::Joins()
{
    // The joins continue the list that Columns began, so Columns has to run first.
    QStringList& s = FSql.SelectLines;
    s << QStringLiteral("FROM Reservations R");
    // The reservation-main join carries the reference, group, arrival, status,
    // type and cancellation conditions.
    QString main = QStringLiteral("INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = R.ReferenceNumber");
    // In AND mode these criteria are conditions of the join itself. In OR mode they must not
    // narrow here, and Where adds them as alternatives.
    if (FAnd) {
        if (FReference.ReferenceNumber < 1)
            main += QStringLiteral(" AND R.ReferenceNumber > 0");
        else if (C.ResultMode == 1)
            main += QStringLiteral(" AND R.ReferenceNumber = %1").arg(Bind(FReference.ReferenceNumber));
        else {
            // The range on both tables: a plan made for any value (decision 021)
            // then walks both keys instead of reading every reservation.
            const int from = FReference.ReferenceNumber - 25, to = FReference.ReferenceNumber + 25;
            // Any ResultMode other than 1 shows the neighbours too: reference 1000 covers 975 to
            // 1025. Reference 10 would reach from -15 to 35, and the test for numbers above 0 cuts
            // off the lower part.
            main += QStringLiteral(" AND R.ReferenceNumber BETWEEN %1 AND %2 AND R.ReferenceNumber > 0"
                                   " AND RM.REFERENCENUMBER BETWEEN %3 AND %4")
                        .arg(Bind(from), Bind(to), Bind(from), Bind(to));
        }
        // Limits the result to the heads, one level above the persons of the group.
        if (C.WholeGroup)
            main += QStringLiteral(" AND R.GuestNumber = 0");
        if (!C.AltReferenceNo.isEmpty())
            main += QStringLiteral(" AND ") + Pattern(QStringLiteral("R.AltResNo"), C.AltReferenceNo);
        if (!C.GroupName.isEmpty())
            main += QStringLiteral(" AND ") + LiteralPrefix(QStringLiteral("R.GroupName"), C.GroupName);
    }
    // Arrival, status and type narrow the search in both modes. They are never alternatives, which
    // is why AndMode does not count them.
    if (!FFrom.isEmpty())
        main += QLatin1Char(' ') + HeadArrivalTest();
    if (!C.StatusSet.IsEmpty())
        main += QStringLiteral(" AND R.Status IN ") + TReservationFX::StatusSetToCSV(C.StatusSet, true);
    // The set is tested first because TypeSetToCSV returns an empty text for an empty set, which
    // would leave an "IN" without a list. An empty set thus means any type.
    if (!C.TypeSet.IsEmpty())
        main += QStringLiteral(" AND RM.ReservationType IN ") + TReservationFX::TypeSetToCSV(C.TypeSet, true);
    if (FAnd && C.CancellationNumber > 0)
        main += QStringLiteral(" AND RM.CancellationNumber = %1").arg(Bind(C.CancellationNumber));
    s << main;
    // The address joins that narrow the rows come right after the head: PostgreSQL
    // keeps the written order of a long join list, and so starts from the name
    // index instead of joining every reservation first.
    qsizetype narrowing = s.size();
    // The index moves on with each insertion, so the narrowing joins keep the order of the calls:
    // if the head ends at entry 11, the first goes to 12 and the next to 13, ahead of the room and
    // product joins already written. A join placed here may therefore refer only to R, RM and
    // aliases it brings along.
    const auto narrow = [&](const QString& AJoin) { s.insert(narrowing++, AJoin); };

    // A room number in AND mode makes all the room joins inner. Otherwise they stay outer, and a
    // reservation without a room line keeps its row with NULL in the RL columns.
    const bool roomInner = C.RoomNumber > 0 && FAnd;
    const QString roomJoin = roomInner ? QStringLiteral("INNER JOIN") : QStringLiteral("LEFT OUTER JOIN");
    s << roomJoin
             + QStringLiteral(" ReservationRoomLineXTab RLX ON RLX.ReferenceNumber = R.ReferenceNumber"
                              " AND RLX.GuestNumber = R.GuestNumber");
    s << roomJoin + QStringLiteral(" ReservationRoomline RL ON RL.LINENUMBER = RLX.LINENUMBER");
    if (FRooms) {
        QString rooms = roomJoin + QStringLiteral(" Rooms ON Rooms.RoomNumber = RL.RoomNumber");
        if (roomInner) {
            rooms += QStringLiteral(" AND Rooms.Number = %1").arg(Bind(C.RoomNumber));
            if (!FHotels.isEmpty())
                rooms += QStringLiteral(" AND Rooms.HotelNumber IN (%1)").arg(FHotels);
        }
        s << rooms;
    }
    // The hall line whose product a head without room line shows.
    s << QStringLiteral("LEFT OUTER JOIN ReservationConferenceLine RCL ON RCL.ReferenceNumber = R.ReferenceNumber"
                        " AND RCL.ProductNumber > 0 AND RCL.BookedConferenceRoomTypeNumber IN (SELECT"
                        " CRT.ConferenceRoomTypeNumber FROM ConferenceRoomTypes CRT WHERE CRT.ResourceType = 16)");
    if (FRooms && FHotelVisible)
        s << QStringLiteral("LEFT OUTER JOIN RoomTypes RT ON RT.RoomTypeNumber = RL.BookedTypeNumber");
    if (FSettings.ChainLoyalty)
        s << QStringLiteral("LEFT OUTER JOIN ReservationAddressXTab raxBW ON raxBW.REFERENCENUMBER = R.ReferenceNumber"
                            " AND raxBW.GUESTNUMBER = R.GuestNumber"
                            " LEFT OUTER JOIN ReservationAddress raBW ON raBW.AddressNumber = raxBW.ADDRESSNUMBER"
                            " LEFT OUTER JOIN BestWestern ON BestWestern.BWR_ID = raBW.FK_BestWestern");
    if (FSettings.CourseProduction)
        s << QStringLiteral("LEFT OUTER JOIN ReservationMeetingXTab RMX ON RMX.ReferenceNumber = R.ReferenceNumber"
                            " AND RMX.GuestNumber = R.GuestNumber");
    s << QStringLiteral("LEFT OUTER JOIN Products P1 ON P1.ProductNumber = R.ProductNumber"
                        " LEFT OUTER JOIN Products P2 ON P2.ProductNumber = RL.ProductNumber"
                        " LEFT OUTER JOIN Products P3 ON P3.ProductNumber = RCL.ProductNumber");
    if (FHalls) {
        // As with the rooms, the hall joins are inner only when a hall number is searched in AND
        // mode; a hall column that is merely shown must not remove reservations.
        const bool inner = C.ConfRoomNumber > 0 && FAnd;
        const QString kind = inner ? QStringLiteral("INNER") : QStringLiteral("LEFT OUTER");
        QString halls = kind
                        + QStringLiteral(
                            " JOIN ReservationConferenceLine RCL2 ON RCL2.ReferenceNumber = R.ReferenceNumber"
                            " AND RCL2.GuestNo = R.GuestNumber ")
                        + kind
                        + QStringLiteral(
                            " JOIN ConferenceRooms CR ON CR.ConferenceRoomNumber = RCL2.ConferenceRoomNumber");
        if (inner) {
            halls += QStringLiteral(" AND CR.Number = %1").arg(Bind(C.ConfRoomNumber));
            if (!FHotels.isEmpty())
                halls += QStringLiteral(" AND CR.HotelNumber IN (%1)").arg(FHotels);
        }
        s << halls;
    }
    if (FCard) {
        // The card register may know no card for the typed number. An empty "IN ()" is not valid
        // on PostgreSQL, so the list gets -1 to keep the statement well formed, with the search
        // still bound to a card.
        QList<int> ids = FCardIds;
        if (ids.isEmpty())
            ids << -1;
        s << (FAnd ? QStringLiteral("INNER JOIN") : QStringLiteral("LEFT OUTER JOIN"))
                 + QStringLiteral(" ReservationCardXTab RCX ON RCX.ReferenceNumber = R.ReferenceNumber"
                                  " AND RCX.GuestNumber = R.GuestNumber AND RCX.LogNumberDelete IS NULL"
                                  " AND RCX.FK_Card IN (%1)")
                       .arg(Ordinals(ids));
    }
    bool first = true;
    for (TKind kind : {kdGuest, kdCompany, kdAgency, kdAgent}) {
        if (!TakesPart(kind))
            continue;
        const QString n = QString::number(int(kind));
        // In OR mode the kinds are joined without their criteria, because Where puts the same
        // items into its OR group.
        const QStringList items = FAnd ? KindItems(kind, false) : QStringList();
        const bool anonymised = kind == kdGuest && C.AddressAnonymized != rorIncluded;
        // Inner only when a condition has to remove rows: on an outer join the same condition
        // would merely blank the address columns and keep the reservation.
        const bool inner = FAnd && (!items.isEmpty() || anonymised);
        const QString join = inner ? QStringLiteral("INNER JOIN") : QStringLiteral("LEFT OUTER JOIN");
        QString text = join
                       + QStringLiteral(" ReservationAddressXTab RAX%1 ON RAX%1.REFERENCENUMBER = R.ReferenceNumber"
                                        " AND RAX%1.GUESTNUMBER = R.GuestNumber AND RAX%1.AddressTypeNumber = %1")
                             .arg(n);
        // The guest comes first in the loop and takes part in any case, so this condition lands on
        // RAX1 and is written once.
        if (C.WholeGroup && first)
            text += QStringLiteral(" AND RAX%1.GUESTNUMBER = 0").arg(n);
        first = false;
        text += QLatin1Char(' ') + join
                + QStringLiteral(" ReservationAddress RA%1 ON RA%1.AddressNumber = RAX%1.ADDRESSNUMBER").arg(n);
        // Reached with bfOR when the search still runs in AND mode. Last name "Smith" and a mail
        // address, for example, form one group of criteria and find a guest by either of them. The
        // brackets keep the OR from taking in the join's key conditions.
        if (C.BooleanFunction == bfOR && items.size() >= 2)
            text += QStringLiteral(" AND (") + items.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        else
            for (const QString& item : items)
                text += QStringLiteral(" AND ") + item;
        // Part of the join only when that join is inner; in OR mode Where adds the test, since an
        // outer join could not remove a row with it.
        if (inner && anonymised)
            text += QStringLiteral(" AND COALESCE(RA1.AddressAnonymized, 0) = %1").arg(Bind(int(C.AddressAnonymized)));
        if (inner)
            narrow(text);
        else
            s << text;
    }
    // RAX names no address kind, so the customer may be linked as the guest, the company or
    // another kind of address. OR mode cannot use an inner join for this and asks by a subquery in
    // Where.
    if (FAnd && C.CustomerNo > 0)
        narrow(
            QStringLiteral("INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                           " AND RAX.GUESTNUMBER = R.GuestNumber"
                           " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER AND RA.LINK = %1")
                .arg(Bind(C.CustomerNo)));
    // Inner joins in both modes, so a guest without a linked customer, or whose customer has no
    // valid approval, drops out. An approval is valid when it was never rejected or was given
    // after the rejection: approved on 1 March and rejected on 1 February counts, rejected on 1
    // April does not.
    if (C.GDPRApproveType != TGDPRatUnknown && C.GDPRIsGeneralApprovementSet == ynNo)
        s << QStringLiteral(
                 "INNER JOIN ReservationAddressXTab raxGDPR ON raxGDPR.REFERENCENUMBER = R.ReferenceNumber"
                 " AND raxGDPR.GUESTNUMBER = R.GuestNumber AND raxGDPR.AddressTypeNumber = 1"
                 " INNER JOIN ReservationAddress raGDPR ON raGDPR.AddressNumber = raxGDPR.ADDRESSNUMBER"
                 " INNER JOIN GDPRApproveCustomerXTab GDPRCustXtab ON GDPRCustXtab.FK_CustomerNumber = raGDPR.LINK"
                 " INNER JOIN GDPRApprove ON GDPRApprove.Id = GDPRCustXtab.FK_GDPRApproveId"
                 " AND GDPRApprove.GDPRApprovalType = %1 AND GDPRCustXtab.DateApprove IS NOT NULL"
                 " AND (GDPRCustXtab.DateReject IS NULL OR GDPRCustXtab.DateApprove > GDPRCustXtab.DateReject)")
                 .arg(Bind(int(C.GDPRApproveType)));
}

void TBuilder::Where()
{
    QStringList& w = FSql.WhereLines;
    // ParseReference does not read the numbers of a list, so they are taken apart here. "12/1,15"
    // yields a test for 12/1 and skips the 15, which has no guest number. The flags start as
    // false, so an item without exactly two parts is skipped as well. If no item is usable, 1 = 0
    // makes the result empty instead of leaving the search unrestricted.
    if (FAnd && FReference.List && C.BooleanFunction == bfAND) {
        // Each item is a reference number "/" a guest number; one that is not
        // finds nothing.
        QStringList tests;
        for (const QString& item : C.ReferenceNo.split(QLatin1Char(','))) {
            const QStringList pair = item.split(QLatin1Char('/'));
            bool referenceOk = false, guestOk = false;
            const int reference = pair.size() == 2 ? pair[0].toInt(&referenceOk) : 0;
            const int guest = pair.size() == 2 ? pair[1].toInt(&guestOk) : 0;
            if (referenceOk && guestOk)
                tests << QStringLiteral("(R.ReferenceNumber = %1 AND R.GuestNumber = %2)")
                             .arg(Bind(reference), Bind(guest));
        }
        w << (tests.isEmpty() ? QStringLiteral("AND 1 = 0")
                              : QStringLiteral("AND (") + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    }
    // AND mode has this test in the join of the reservation main row.
    if (!FAnd)
        w << QStringLiteral("AND R.ReferenceNumber > 0");
    if (FSettings.ChainLoyalty) {
        // The loyalty join names no address kind; without this line a reservation with three
        // address rows would appear three times.
        w << QStringLiteral("AND raxBW.AddressTypeNumber = 1");
        if (!C.BWRTier.isEmpty())
            w << QStringLiteral("AND BestWestern.BWR_Tier = %1").arg(Text(C.BWRTier));
        if (!C.BWRCustomerId.isEmpty())
            w << QStringLiteral("AND BestWestern.BWR_CustomerID = %1").arg(Text(C.BWRCustomerId));
    }
    if (FRooms && FHotelVisible && !FHotels.isEmpty())
        w << QStringLiteral("AND %1 IN (%2)").arg(RowHotel(), FHotels);
    // A person is found for a day only through a room line arriving that day.
    if (!FFrom.isEmpty()) {
        // The head's test also stands in the join; each call binds the dates again, so the two
        // copies have parameters of their own.
        w << HeadArrivalTest();
        w << PersonLineTest();
    }
    if (FAnd && !C.GroupName.isEmpty())
        w << QStringLiteral("AND ") + LiteralPrefix(QStringLiteral("R.GroupName"), C.GroupName);
    // In OR mode each filled criterion becomes one item, and a row is found when a single item is
    // true. The joins these items read are outer, so a missing room, hall or address just makes
    // its own item fail.
    if (!FAnd) {
        QStringList items;
        if (FReference.ReferenceNumber > 0)
            items << QStringLiteral("R.ReferenceNumber = %1").arg(Bind(FReference.ReferenceNumber));
        if (!C.GroupName.isEmpty())
            items << Pattern(QStringLiteral("R.GroupName"), C.GroupName);
        // The hotels are bracketed with the room number, so they restrict this alternative and
        // leave the others alone. The hall number below is treated alike.
        if (C.RoomNumber > 0)
            items << (FHotels.isEmpty() ? QStringLiteral("Rooms.Number = %1").arg(Bind(C.RoomNumber))
                                        : QStringLiteral("(Rooms.Number = %1 AND Rooms.HotelNumber IN (%2))")
                                              .arg(Bind(C.RoomNumber), FHotels));
        if (C.ConfRoomNumber > 0)
            items << (FHotels.isEmpty() ? QStringLiteral("CR.Number = %1").arg(Bind(C.ConfRoomNumber))
                                        : QStringLiteral("(CR.Number = %1 AND CR.HotelNumber IN (%2))")
                                              .arg(Bind(C.ConfRoomNumber), FHotels));
        if (C.CancellationNumber > 0)
            items << QStringLiteral("RM.CancellationNumber = %1").arg(Bind(C.CancellationNumber));
        if (!C.AltReferenceNo.isEmpty())
            items << Pattern(QStringLiteral("R.AltResNo"), C.AltReferenceNo);
        // Counting in a subquery keeps one row per reservation even if several of its addresses
        // are linked to the customer, and it can stand beside other alternatives.
        if (C.CustomerNo > 0)
            items << QStringLiteral(
                         "(SELECT COUNT(*) FROM ReservationAddressXTab CX INNER JOIN ReservationAddress CA"
                         " ON CA.AddressNumber = CX.ADDRESSNUMBER WHERE CX.REFERENCENUMBER = R.ReferenceNumber"
                         " AND CX.GUESTNUMBER = R.GuestNumber AND CA.LINK = %1) > 0")
                         .arg(Bind(C.CustomerNo));
        for (TKind kind : {kdGuest, kdCompany, kdAgency, kdAgent})
            if (TakesPart(kind))
                items << KindItems(kind, true);
        // The card join is outer here, so a filled column of RCX shows that a card row was found.
        if (FCard)
            items << QStringLiteral("RCX.LogNumberCreate IS NOT NULL");
        if (!items.isEmpty())
            w << QStringLiteral("AND (") + items.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        // Stands outside the bracketed group, so it narrows the result whichever alternative
        // matched.
        if (C.AddressAnonymized != rorIncluded)
            w << QStringLiteral("AND COALESCE(RA1.AddressAnonymized, 0) = %1").arg(Bind(int(C.AddressAnonymized)));
    }
    // Each condition above is written with a leading "AND " because none of them knows whether it
    // will be the first. Here the first four characters of the first line are exchanged: "AND 1 =
    // 0" becomes "WHERE 1 = 0". A new condition must start with "AND " as well; without conditions
    // no WHERE is written.
    if (!w.isEmpty() && w.first().startsWith(QLatin1String("AND "), Qt::CaseInsensitive))
        w.first().replace(0, 4, QStringLiteral("WHERE "));
}

void TBuilder::Order()
{
    // Both places hold the same marker, so one arg() call later sets the direction for the
    // reservation's and the line's arrival together.
    const QString arrival = Moment(QStringLiteral("R"), QStringLiteral("Arrival")) + QStringLiteral(" %1, ")
                            + Moment(QStringLiteral("RL"), QStringLiteral("Arrival")) + QStringLiteral(" %1");
    // The first case that applies decides, so a last name together with an arrival date sorts by
    // the latest arrival first. A date without names sorts by the earliest arrival and then by
    // name. Rooms.Number can be used in the first case because a room number also sets FRooms,
    // which brings the join.
    QString order;
    if (C.RoomNumber > 0)
        order = QStringLiteral("Rooms.Number, ") + Moment(QStringLiteral("R"), QStringLiteral("Departure"))
                + QStringLiteral(" DESC, ") + Moment(QStringLiteral("RL"), QStringLiteral("Departure"))
                + QStringLiteral(" DESC");
    else if (!C.LastName.isEmpty() || !C.FirstName.isEmpty())
        order = arrival.arg(QStringLiteral("DESC"));
    else if (C.ArrivalDate.isValid())
        order = arrival.arg(QStringLiteral("ASC")) + QStringLiteral(", RA1.LASTNAME, RA1.FIRSTNAME");
    else if (!C.Company.isEmpty() || !C.Agency.isEmpty() || !C.Agent.isEmpty() || !C.Address1.isEmpty()
             || !C.FromZipCode.isEmpty() || !C.ToZipCode.isEmpty() || C.CountryID > 0)
        order = arrival.arg(QStringLiteral("DESC"));
    // The same rows in the same order on both engines.
    if (order.isEmpty())
        order = QStringLiteral("R.ReferenceNumber DESC, R.GuestNumber, RL.LINENUMBER");
    else
        order += QStringLiteral(", R.ReferenceNumber DESC, R.GuestNumber, RL.LINENUMBER");
    FSql.OrderBy = QStringLiteral("ORDER BY ") + order;
    // The same test as in SelectSearchResult, repeated for settings that carry a limit anyway. The
    // limit is bound like other values, so changing it does not change the statement's text.
    if (FReference.ReferenceNumber < 1 && C.RoomNumber < 1 && FSettings.TopRowLimit > 0)
        FSql.OrderBy += FDialect.RowLimitSQL(Bind(FSettings.TopRowLimit));
}

TReservationSearchSQL TBuilder::Build()
{
    // The fields set from here on are read by the four writing steps, so they have to be complete
    // before Columns starts.
    FReference = TReservationSearch::ParseReference(C.ReferenceNo);
    FAnd = TReservationSearch::AndMode(C);
    // The list goes into the SQL as text and not as parameters, so it has to pass this check
    // before any step uses it.
    FHotels = CheckedNumberList(C.HotelNumbersSelected, kClass, kMethod, true);
    // The Rooms join is needed as soon as a criterion or a shown column reads it; ReturnSpec
    // selects Rooms.Number without asking for visibility.
    FRooms = C.RoomNumber > 0 || !FHotels.isEmpty() || Visible("RoomType") || Visible("Hotel") || Visible("Room")
             || C.ReturnSpec;
    FHotelVisible = Visible("Hotel");
    FHalls = C.ConfRoomNumber > 0 || Visible("ConfRoom");
    FCard = !C.CardNumber.isEmpty();
    // A search by room covers the guests in house. In AND mode an empty status set becomes
    // in-house alone. In OR mode an empty set stays empty, because there it means any status and
    // adding one would narrow the search. This changes the caller's criteria.
    if (C.RoomNumber > 0 && !C.StatusSet.Contains(rsInhouse) && (FAnd || !C.StatusSet.IsEmpty()))
        C.StatusSet.Include(rsInhouse);
    // An end date counts only together with a start date. From 15 to 17 March 2024 gives
    // '20240315' and '20240317'. An end on the same day leaves FTo empty, and the tests then
    // compare for equality with the one day.
    if (C.ArrivalDate.isValid()) {
        FFrom = C.ArrivalDate.date().toString(QStringLiteral("yyyyMMdd"));
        if (C.ArrivalEndDate.isValid() && C.ArrivalEndDate.date() != C.ArrivalDate.date())
            FTo = C.ArrivalEndDate.date().toString(QStringLiteral("yyyyMMdd"));
    }
    Columns();
    Joins();
    Where();
    Order();
    return FSql;
}

} // namespace

namespace TReservationSearch {

// '20240315' and '14:30' give '2024-03-15 14:30:00'. A missing time counts as 00:00, while a
// missing or empty date makes the whole value NULL. Both arguments are SQL expressions such as
// column names, not values.
QString DateTimeSQL(const QString& ADate, const QString& ATime)
{
    return QStringLiteral("CASE WHEN COALESCE(%1, '') = '' THEN NULL ELSE SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2)"
                          " || '-' || SUBSTR(%1, 7, 2) || ' ' || COALESCE(NULLIF(%2, ''), '00:00') || ':00' END")
        .arg(ADate, ATime);
}

QString DateTimeSQL(const TSqlDialect& ADialect, const QString& ADate, const QString& ATime)
{
    // The SQLite form calls ReservationMoment, so the connection must know that function before
    // the statement runs. A change to the format above has to be made in that function too, or the
    // engines will differ.
    if (ADialect.Provider() != TDbProvider::SQLite)
        return DateTimeSQL(ADate, ATime);
    // One call of the program's own function instead of printf() or a chain of
    // joined pieces, each of which SQLite copies anew on every row.
    return QStringLiteral("ReservationMoment(%1, %2)").arg(ADate, ATime);
}

// A time alone becomes a moment on a fixed day: '14:30' gives '1900-01-01 14:30:00', and an empty
// or missing time gives midnight.
QString TimeSQL(const QString& ATime)
{
    return QStringLiteral("'1900-01-01 ' || COALESCE(NULLIF(%1, ''), '00:00') || ':00'").arg(ATime);
}

// The name is searched with its semicolons, so "Room" is not found inside "RoomType". This needs a
// list with semicolons at both ends, as in ";Hotel;Room;"; in "Hotel;Room" neither name would be
// found. The builder's own test splits the list and does not depend on that.
bool Visible(const QString& AVisibleFields, const QString& AName)
{
    return AVisibleFields.isEmpty()
           || AVisibleFields.contains(QLatin1Char(';') + AName + QLatin1Char(';'), Qt::CaseInsensitive);
}

// "1234/2" gives reference 1234 and guest 2, and "1234" gives guest 0, the head. Text that is no
// number becomes 0, which the callers treat as no reference. Only four characters of the guest
// number are read, so "12/34567" gives guest 3456. A comma marks a list, whose items Where reads
// itself.
TReference ParseReference(const QString& AReferenceNo)
{
    TReference reference;
    if (AReferenceNo.contains(QLatin1Char(','))) {
        reference.List = true;
        return reference;
    }
    const qsizetype slash = AReferenceNo.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        reference.ReferenceNumber = AReferenceNo.left(slash).trimmed().toInt();
        reference.GuestNumber = AReferenceNo.mid(slash + 1).trimmed().left(4).toInt();
    } else {
        reference.ReferenceNumber = AReferenceNo.trimmed().toInt();
        reference.GuestNumber = 0;
    }
    return reference;
}

// Decides where the criteria go: true puts them into the joins, false into the OR group. An OR
// between groups of criteria has a meaning only from two filled groups on, so bfOR with at most
// one still runs in AND mode and can use the narrowing joins.
bool AndMode(const TSearchReservationCriteria& ACriteria)
{
    const TSearchReservationCriteria& C = ACriteria;
    if (C.BooleanFunction != bfOR)
        return true;
    const auto any = [](std::initializer_list<const QString*> ATexts) {
        for (const QString* text : ATexts)
            if (!text->isEmpty())
                return true;
        return false;
    };
    // The guest's names, phone, mail and the address fields count as one group, and each other
    // kind's name and contact as another. Last name with Address1 counts 1 and stays in AND mode;
    // last name with Company counts 2 and runs in OR mode.
    const int count = int(!C.GroupName.isEmpty()) + int(!C.ReferenceNo.isEmpty()) + int(C.RoomNumber > 0)
                      + int(C.ConfRoomNumber > 0) + int(C.CancellationNumber > 0) + int(!C.AltReferenceNo.isEmpty())
                      + int(C.CustomerNo > 0)
                      + int(any({&C.LastName, &C.FirstName, &C.GuestPhone, &C.EMail, &C.Address1, &C.FromZipCode,
                                 &C.ToZipCode})
                            || C.CountryID > 0)
                      + int(any({&C.Company, &C.CompanyContact})) + int(any({&C.Agency, &C.AgencyContact}))
                      + int(any({&C.Agent, &C.AgentContact}));
    return count <= 1;
}

// ACriteria is not const because Build may add the in-house status to it. The result is returned
// by value and holds no reference to the builder.
TReservationSearchSQL Statement(TSearchReservationCriteria& ACriteria, const QString& AVisibleFields,
                                const TReservationSearchSettings& ASettings, const QList<int>& ACardIds,
                                const QString& AClassName, const TSqlDialect& ADialect)
{
    return TBuilder(ACriteria, AVisibleFields, ASettings, ACardIds, AClassName, ADialect).Build();
}

} // namespace TReservationSearch

} // namespace vendrix
