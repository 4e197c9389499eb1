/*
 * Translates channel codes into local keys and back by reading OTAAliases, and assembles the
 * statements behind the set-up and pick lists. Two constant arrays indexed by the kind supply the
 * table and column names that are spliced into the SQL. The static mapping look-ups each run a
 * query on the default state and take the first row by PK_ID, with a fixed value for no match. The
 * Select methods only prepare SQL or filters, on the object or on the query handed in, and leave
 * the opening to the caller. A record added through an instance gets its PK_ID from an observer
 * that the constructor attaches.
 */
#include "channel/accounts/OTAAliasesFX.h"

#include "data/XState.h"
#include "settings/HotelSetupTX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "numbers/IdentityFX.h"

#include <algorithm>

namespace vendrix {

namespace {

// The local table of a kind: its key, the columns the set-up list joins in and
// the column that names a row; kinds without a table have none.
struct TAliasTable {
    // An empty string, tested by its first character, marks a kind without a local table; the join
    // and the local list are then left out.
    const char* Table;
    const char* Key;
    // Qualified with the table name because they are read in a join, where a bare name carried by
    // two of the tables would be ambiguous.
    const char* SetupColumns;
    // Can be empty although the table is set, as in the second Countries row; LookupStatement then
    // returns no statement.
    const char* LookupColumn;
};

// The position of a row is its kind, and nothing in the row repeats it, so the order must follow
// TOTAAliasKind. RoomTypes stands at 0, which is also the literal Kind = 0 in
// SelectPrioritizedRoomTypes. One table may serve several kinds with different columns: Countries
// appears once with CountryCode as its look-up and once with none.
constexpr TAliasTable kTables[] = {
    {"RoomTypes", "RoomTypeNumber", "RoomTypes.RoomTypeNumber, RoomTypes.Type, RoomTypes.Text", "Type"},
    {"Products", "ProductNumber", "Products.ProductName, Products.Description", "ProductName"},
    {"Countries", "CountryNumber", "Countries.CountryNumber, Countries.CountryName, Countries.CountryCode",
     "CountryCode"},
    {"Splitbill", "SplitBillNumber", "Splitbill.SplitBillNumber, Splitbill.Name, Splitbill.Text", "Name"},
    {"Segments", "Number", "Segments.Number, Segments.Text, Segments.Description", "Text"},
    {"PointOfSales", "Number", "PointOfSales.Number, PointOfSales.Text, PointOfSales.Description", "Text"},
    {"Customer", "CustomerNumber",
     "Customer.CustomerNumber, Customer.HotelNumber, Customer.CustomerTypeNumber, Customer.FirstName,"
     " Customer.LastName",
     "LastName"},
    {"Countries", "CountryNumber", "Countries.CountryNumber, Countries.CurrencyCode, Countries.CurrencyName", ""},
    {"CancellationCodes", "Number", "CancellationCodes.Number, CancellationCodes.Text", "Text"},
    {"Ware", "WareNumber", "Ware.WareNumber, Ware.WareName, Ware.Note", ""},
    {"GuestTypes", "TypeNumber", "GuestTypes.TypeNumber, GuestTypes.Text, GuestTypes.Description", "Text"},
    {"Ware", "WareNumber", "Ware.WareNumber, Ware.WareName, Ware.Note", ""},
    {"CreditCardType", "CreditCardTypeID", "CreditCardType.CreditCardTypeID, CreditCardType.Text", ""},
    {"Newsletter", "Id", "Newsletter.Id, Newsletter.Name", "Name"},
    {"CardType", "PK_CardType", "CardType.PK_CardType, CardType.Name", "Name"},
    {"ConferenceRoomTypes", "ConferenceRoomTypeNumber",
     "ConferenceRoomTypes.ConferenceRoomTypeNumber, ConferenceRoomTypes.Type, ConferenceRoomTypes.Text", "Type"},
    {"", "", "", ""},
    {"Rooms", "RoomNumber", "Rooms.RoomNumber, Rooms.Name", "Name"},
    {"ConferenceRoomTypes", "ConferenceRoomTypeNumber",
     "ConferenceRoomTypes.ConferenceRoomTypeNumber, ConferenceRoomTypes.Type, ConferenceRoomTypes.Text", ""},
    {"", "", "", ""},
};
// Checks the count only: 20 rows require oakNoType to be 19. Two rows in the wrong order still
// compile and would join the wrong tables.
static_assert(std::size(kTables) == oakNoType + 1);

// The columns of the local list of a kind, by kind: the name and the
// description; a table whose rows can be marked deleted lists only live rows.
struct TListColumns {
    // Also the column the list is sorted by. Empty means that the kind has no local list.
    const char* Name;
    // When empty, the list statement returns two columns instead of three.
    const char* Description;
    // Says only that the table has the column; LocalListStatement chooses between the two forms of
    // the test by table name.
    bool MarkAsDeleted;
};

// Runs parallel to kTables: the columns at a position belong to the table at the same position
// there. The name shown in a list may differ from the look-up text: countries are listed by
// CountryName but looked up as CountryCode, rooms are listed by Number but looked up as Name.
constexpr TListColumns kListColumns[] = {
    {"Type", "Text", false},
    {"ProductName", "Description", true},
    {"CountryName", "CountryCode", true},
    {"Name", "Text", true},
    {"Text", "Description", true},
    {"Text", "Description", true},
    {"LastName", "FirstName", false},
    {"CurrencyCode", "CurrencyName", true},
    {"Text", "", true},
    {"WareName", "Note", true},
    {"Text", "Description", true},
    {"WareName", "Note", true},
    {"Text", "", false},
    {"Name", "", false},
    {"Name", "", false},
    {"Type", "Text", false},
    {"", "", false},
    {"Number", "Name", false},
    {"Type", "Text", false},
    {"", "", false},
};
// Counted separately from kTables, so a new kind added to only one of the arrays stops the build.
static_assert(std::size(kListColumns) == oakNoType + 1);

// The kind is used as an index without a range check, so callers must pass a value from 0 to
// oakNoType.
const TAliasTable& TableOf(TOTAAliasKind AKind)
{
    return kTables[AKind];
}

// The reference condition of a look-up: none for -1, else the reference (an empty
// one counts as 0).
QString ReferenceCondition(int AReference)
{
    // Begins with " AND" because it is appended to an existing WHERE. Reference 0 matches rows
    // holding 0 or NULL, 25 only rows that refer to 25. The parameter exists only when the text
    // does, so callers bind it under the same test.
    return AReference == -1 ? QString() : QStringLiteral(" AND COALESCE(FK_ReferenceID, 0) = :Reference");
}

// Opens a query its caller has prepared. The statement must select Aux1 to Aux6 in that order,
// since the column position becomes the array index. Only the first row is read; without one the
// six strings keep their empty initial state.
TOTAAliasesFX::TAuxes ReadAuxes(TBaseQuery& AQuery)
{
    TOTAAliasesFX::TAuxes auxes;
    AQuery.Open();
    if (!AQuery.Eof())
        for (size_t i = 0; i < auxes.size(); ++i)
            auxes[i] = AQuery.FieldValue(static_cast<int>(i)).toString();
    return auxes;
}

} // namespace

TOTAAliasesFX::TOTAAliasesFX(TDbState* AState) : TBaseOTAAliasesFX(AState, QStringLiteral("TOTAAliasesFX"))
{
    // The callback captures this, so the observer is held in a member and does not outlive the
    // object.
    FClientObserver = Client().EventSubject().CreateAttached(
        TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
            // Other messages of the client pass by; only a newly added record needs a key.
            if (AMsg == reNewRecord)
                NewRecord();
        }));
}

// Defined here because the header only forward-declares TqxObserver, and destroying the unique_ptr
// needs the complete type.
TOTAAliasesFX::~TOTAAliasesFX() = default;

// Draws the key from the idtOTAAlias series in this object's own state, whereas the static
// look-ups work on the default state.
void TOTAAliasesFX::NewRecord()
{
    Client().SetFieldByName(QStringLiteral("PK_ID"), TIdentityFX::GetNextAutoCreate(idtOTAAlias, -1, State()));
}

int TOTAAliasesFX::OTAToOrvanta(const QString& AAlias, TOTAAliasKind AKind, int ARequestorID, int AReference)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTAAliasesFX.OTAToOrvanta*/SELECT FK_LookupID FROM OTAAliases"
                                " WHERE Alias = :Alias AND Kind = :Kind AND FK_RequestorID = :RequestorID")
                 + ReferenceCondition(AReference) + QStringLiteral(" ORDER BY PK_ID"));
    // Must mirror the test in ReferenceCondition: with -1 the statement has no such parameter.
    if (AReference != -1)
        q.CommandParams().Set(QStringLiteral("Reference"), AReference);
    q.CommandParams().Set(QStringLiteral("Alias"), AAlias);
    q.CommandParams().Set(QStringLiteral("Kind"), int(AKind));
    q.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorID);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

// Not a strict inverse of OTAToOrvanta. If "DBL" (PK_ID 5) and "TWN" (PK_ID 8) both stand for key
// 3, each code gives 3, but 3 gives "DBL", the row with the lower PK_ID.
QString TOTAAliasesFX::OrvantaToOTA(int AID, TOTAAliasKind AKind, int ARequestorID, int AReference)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTAAliasesFX.OrvantaToOTA*/SELECT Alias FROM OTAAliases"
                                " WHERE FK_LookupID = :LookupID AND Kind = :Kind AND FK_RequestorID = :RequestorID")
                 + ReferenceCondition(AReference) + QStringLiteral(" ORDER BY PK_ID"));
    if (AReference != -1)
        q.CommandParams().Set(QStringLiteral("Reference"), AReference);
    q.CommandParams().Set(QStringLiteral("LookupID"), AID);
    q.CommandParams().Set(QStringLiteral("Kind"), int(AKind));
    q.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorID);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

QString TOTAAliasesFX::GetLookup(int ALookupID, TOTAAliasKind AKind, int ARequestorID)
{
    Q_UNUSED(ARequestorID)
    const QString statement = LookupStatement(AKind);
    // A kind without display text ends here, before a query is created with an empty command.
    if (statement.isEmpty())
        return {};
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(statement);
    q.CommandParams().Set(QStringLiteral("Number"), ALookupID);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

// Only names from kTables are spliced in; the key stays a parameter. For room types the result is
// SELECT Type FROM RoomTypes WHERE RoomTypeNumber = :Number.
QString TOTAAliasesFX::LookupStatement(TOTAAliasKind AKind)
{
    const TAliasTable& table = TableOf(AKind);
    if (!*table.LookupColumn)
        return {};
    return QStringLiteral("/*TOTAAliasesFX.GetLookup*/SELECT %1 FROM %2 WHERE %3 = :Number")
        .arg(QLatin1String(table.LookupColumn), QLatin1String(table.Table), QLatin1String(table.Key));
}

// Gives the column names in the order LocalListStatement selects them: key, name, description. For
// a kind without a table all three are empty.
TOTAAliasesFX::TLocalList TOTAAliasesFX::LocalListOf(TOTAAliasKind AKind)
{
    const TListColumns& columns = kListColumns[AKind];
    return {QLatin1String(TableOf(AKind).Key), QLatin1String(columns.Name), QLatin1String(columns.Description)};
}

// Example: room types with AHotelNumber 7 give SELECT RoomTypeNumber, Type, Text FROM RoomTypes
// WHERE HotelNumber = 7 ORDER BY Type.
QString TOTAAliasesFX::LocalListStatement(TOTAAliasKind AKind, int AHotelNumber, int AHotelCustomerNumber)
{
    const TAliasTable& table = TableOf(AKind);
    const TListColumns& columns = kListColumns[AKind];
    if (!*table.Table || !*columns.Name)
        return {};
    QString select = QStringLiteral("/*TOTAAliasesFX.LocalList*/SELECT %1, %2")
                         .arg(QLatin1String(table.Key), QLatin1String(columns.Name));
    if (*columns.Description)
        select += QStringLiteral(", ") + QLatin1String(columns.Description);
    // Conditions are collected first so that WHERE appears only when there is at least one; the
    // Newsletter list, for instance, has none.
    QStringList where;
    // Wares and guest types are marked deleted by the time of the deletion; a
    // time before 1900 is none.
    if (columns.MarkAsDeleted)
        where << (QLatin1String(table.Table) == QLatin1String("Ware")
                          || QLatin1String(table.Table) == QLatin1String("GuestTypes")
                      ? QStringLiteral("(MarkAsDeleted IS NULL OR MarkAsDeleted < '1900-01-01')")
                      : QStringLiteral("COALESCE(MarkAsDeleted, 0) = 0"));
    // A negative hotel number leaves the condition out and lists the room types of every hotel.
    if (AKind == oakRoomType && AHotelNumber >= 0)
        where << QStringLiteral("HotelNumber = %1").arg(AHotelNumber);
    // The setting is read only for products, and a negative customer number is read as 0. In the
    // condition a NULL DayProduct counts as overnight, while a NULL AllowFilterAvailability counts
    // as not available.
    if (AKind == oakRate && !THotelSetupTX::SettingBool(hsInternalCourseProduction, std::max(AHotelCustomerNumber, 0)))
        where << QStringLiteral("COALESCE(DayProduct, 0) = 0 AND COALESCE(AllowFilterAvailability, 0) = 1");
    select += QStringLiteral(" FROM ") + QLatin1String(table.Table);
    if (!where.isEmpty())
        select += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return select + QStringLiteral(" ORDER BY ") + QLatin1String(columns.Name);
}

// Wider than the product list of LocalListStatement: it neither asks for AllowFilterAvailability
// nor looks at the course production setting.
QString TOTAAliasesFX::OvernightProductsStatement()
{
    return QStringLiteral("/*TOTAAliasesFX.OvernightProducts*/SELECT ProductNumber, ProductName, Description"
                          " FROM Products WHERE COALESCE(MarkAsDeleted, 0) = 0 AND COALESCE(DayProduct, 0) = 0"
                          " ORDER BY ProductName");
}

// When several codes map to the same local key, the attributes of the row with the lowest PK_ID
// are returned; GatAuxesAL narrows the choice to one code. No condition on FK_ReferenceID is made,
// so prioritised rows count as well.
TOTAAliasesFX::TAuxes TOTAAliasesFX::GetAuxes(int ARequestorID, int ALookupID, TOTAAliasKind AKind)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTAAliasesFX.GetAuxes*/SELECT Aux1, Aux2, Aux3, Aux4, Aux5, Aux6 FROM OTAAliases"
                                " WHERE FK_RequestorID = :RequestorID AND FK_LookupID = :LookupID AND Kind = :Kind"
                                " ORDER BY PK_ID"));
    q.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorID);
    q.CommandParams().Set(QStringLiteral("LookupID"), ALookupID);
    q.CommandParams().Set(QStringLiteral("Kind"), int(AKind));
    return ReadAuxes(q);
}

TOTAAliasesFX::TAuxes TOTAAliasesFX::GatAuxesAL(int ARequestorID, int ALookupID, TOTAAliasKind AKind,
                                                const QString& AAlias)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTAAliasesFX.GatAuxesAL*/SELECT Aux1, Aux2, Aux3, Aux4, Aux5, Aux6 FROM OTAAliases"
                                " WHERE FK_RequestorID = :RequestorID AND FK_LookupID = :LookupID AND Kind = :Kind"
                                " AND Alias = :Alias ORDER BY PK_ID"));
    q.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorID);
    q.CommandParams().Set(QStringLiteral("LookupID"), ALookupID);
    q.CommandParams().Set(QStringLiteral("Kind"), int(AKind));
    q.CommandParams().Set(QStringLiteral("Alias"), AAlias);
    return ReadAuxes(q);
}

// Here Alias holds the channel's status name, Aux1 the payment type and FK_LookupID the local
// status. Both texts must match the same row.
int TOTAAliasesFX::GetAuxesNewStatus(int ARequestorID, TOTAAliasKind AKind, const QString& APaymentType,
                                     const QString& AOTAChannelName)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTAAliasesFX.GetAuxesNewStatus*/SELECT FK_LookupID FROM OTAAliases"
                                " WHERE FK_RequestorID = :RequestorID AND Alias = :Alias AND Kind = :Kind"
                                " AND Aux1 = :Payment ORDER BY PK_ID"));
    q.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorID);
    q.CommandParams().Set(QStringLiteral("Alias"), AOTAChannelName);
    q.CommandParams().Set(QStringLiteral("Kind"), int(AKind));
    q.CommandParams().Set(QStringLiteral("Payment"), APaymentType);
    q.Open();
    // The fallback is 9, not the -1 of OTAToOrvanta, so a caller cannot tell a mapping to 9 from
    // no mapping.
    return q.Eof() ? kOTAStatusNone : q.FieldValue(0).toInt();
}

void TOTAAliasesFX::SelectAliases(int ARequestorID, TOTAAliasKind AKind)
{
    // Drops a statement and sort order that another Select method may have set on the same object;
    // the filter then goes through the two properties instead of WhereSQL.
    SelectSQL().Clear();
    ClearSortOrder();
    Properties().SetFK_RequestorID(ARequestorID);
    Properties().SetKind(int(AKind));
}

void TOTAAliasesFX::SelectAliasesForSetup(int ARequestorID, TOTAAliasKind AKind, bool AIncludeExtendedInfo)
{
    const TAliasTable& table = TableOf(AKind);
    const bool joined = *table.Table;
    QString columns;
    if (joined) {
        columns += QStringLiteral(", ") + QLatin1String(table.SetupColumns);
        if (AKind == oakRoomType && AIncludeExtendedInfo)
            columns += QStringLiteral(", RoomTypes.MaxPax");
        // These columns come from ProductExtended and RateLevel, so this condition must stay the
        // same as the one that adds those two joins below.
        if (AKind == oakRate && AIncludeExtendedInfo)
            columns += QStringLiteral(", ProductExtended.SendStatusToCRS, ProductExtended.SendRateToCRS,"
                                      " ProductExtended.SendGTDToCRS, RateLevel.Name AS RateLevelName");
    }
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAliasesForSetup"),
                    QStringLiteral("SELECT OTAAliases.*") + columns);
    SelectSQL().Add(QStringLiteral("FROM OTAAliases") + GetTableHintSQL());
    if (joined) {
        // A LEFT JOIN keeps a mapping whose local row is gone, so it still shows in the set-up
        // list with empty local columns.
        QString join = QStringLiteral("LEFT JOIN %1%2 ON %1.%3 = OTAAliases.FK_LookupID")
                           .arg(QLatin1String(table.Table), GetTableHintSQL(), QLatin1String(table.Key));
        // A country marked as deleted leaves its currency mapping in the list, unnamed.
        if (AKind == oakCurrency)
            join += QStringLiteral(" AND COALESCE(Countries.MarkAsDeleted, 0) = 0");
        SelectSQL().Add(join);
    }
    // Both joins refer to columns of Products and therefore have to follow the join of the kind's
    // own table.
    if (AKind == oakRate && AIncludeExtendedInfo) {
        SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN ProductExtended") + GetTableHintSQL()
                        + QStringLiteral(" ON ProductExtended.FK_ProductNumber = Products.ProductNumber"));
        SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN RateLevel") + GetTableHintSQL()
                        + QStringLiteral(" ON RateLevel.RateLevelId = Products.FKRateLevelId"));
    }
    // The prioritised room types share the kind and requestor; they never show here.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND OTAAliases.Kind = %1 AND OTAAliases.FK_RequestorID = %2"
                                  " AND COALESCE(OTAAliases.FK_ReferenceID, 0) = 0")
                       .arg(int(AKind))
                       .arg(ARequestorID));
    // Standing in WHERE and not in the join, this also drops mappings that have no matching
    // cancellation code, because their joined type is NULL.
    if (AKind == oakCancellationCode)
        WhereSQL().Add(QStringLiteral("AND CancellationCodes.CancellationCodeType = 1"));
    SetOrderBySQL(QStringLiteral("ORDER BY OTAAliases.PK_ID"));
}

void TOTAAliasesFX::SelectForNoTypeSetup()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForNoTypeSetup"),
                    QStringLiteral("SELECT * FROM OTAAliases") + GetTableHintSQL());
}

// The counterpart of SelectAliasesForSetup for room types: there a reference of 0 or NULL is
// required, here any other. Rows with equal SortOrder follow PK_ID.
void TOTAAliasesFX::SelectPrioritizedForSetup(int ARequestorID)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectPrioritizedForSetup"),
                    QStringLiteral("SELECT OTAAliases.*, RoomTypes.Text"));
    SelectSQL().Add(QStringLiteral("FROM OTAAliases") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("LEFT JOIN RoomTypes") + GetTableHintSQL()
                    + QStringLiteral(" ON RoomTypes.RoomTypeNumber = OTAAliases.FK_LookupID"));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND OTAAliases.Kind = %1 AND OTAAliases.FK_RequestorID = %2"
                                  " AND COALESCE(OTAAliases.FK_ReferenceID, 0) <> 0")
                       .arg(int(oakRoomType))
                       .arg(ARequestorID));
    SetOrderBySQL(QStringLiteral("ORDER BY OTAAliases.SortOrder, OTAAliases.PK_ID"));
}

void TOTAAliasesFX::SelectPrioritizedRoomTypes(TBaseQuery& AQuery, int ARequestorID, const QString& AAlias)
{
    // The first half finds the mapping of the code itself, the second the rows that refer to it:
    // with a mapping of PK_ID 12, those whose FK_ReferenceID is 12. UNION removes duplicates, so a
    // prioritised row carrying the same alias is listed once.
    AQuery.SetCommand(
        QStringLiteral("/*TOTAAliasesFX.SelectPrioritizedRoomTypes*/SELECT * FROM OTAAliases"
                       " WHERE Kind = 0 AND FK_RequestorID = :RequestorID AND Alias = :Alias"
                       " UNION SELECT * FROM OTAAliases WHERE FK_ReferenceID IN (SELECT PK_ID FROM OTAAliases"
                       " WHERE Kind = 0 AND FK_RequestorID = :MasterRequestorID AND Alias = :MasterAlias)"
                       " ORDER BY SortOrder, PK_ID"));
    AQuery.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorID);
    AQuery.CommandParams().Set(QStringLiteral("Alias"), AAlias);
    // The inner select has its own parameter names, but must get the same requestor and code, or
    // the second half would list rows under another mapping.
    AQuery.CommandParams().Set(QStringLiteral("MasterRequestorID"), ARequestorID);
    AQuery.CommandParams().Set(QStringLiteral("MasterAlias"), AAlias);
}

} // namespace vendrix
