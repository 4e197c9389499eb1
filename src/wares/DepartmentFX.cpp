/*
 * Composes the department selects, reads typed settings from the current row and converts between
 * department characters and keys. A caller picks a Select method, adds filters, opens the query
 * and then uses the readers and finders on its rows. The static lookups work on the shared open
 * queries or run a statement of their own. Locate moves the cursor of the query it is called on,
 * shared ones included, whereas walks through ForEachRow put the cursor back.
 */
#include "wares/DepartmentFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {
// The order carries meaning: GetNextValid takes the following character, and DepartmentStrList
// reads a number as a position counted from 1. Validate also uses it as the default set.
const QString kAlphabet = QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// A department without a hotel number counts as belonging to every hotel.
const QString kIsDepartmentInHotel = QStringLiteral(
    "/*TDepartmentFX.IsDepartmentInHotel*/SELECT COUNT(*) FROM Departments"
    " WHERE DepartmentNumber = :pDepartmentNumber AND ((HotelNumber = :pHotelNumber) OR (HotelNumber IS NULL))");
// AppendKeys takes the first row only, so the order makes it the lowest key.
const QString kPKDepartmentStrList = QStringLiteral(
    "/*TDepartmentFX.PKDepartmentStrList*/SELECT PK_Department FROM Departments"
    " WHERE DepartmentNumber = :pDepartmentNumber ORDER BY PK_Department");
const QString kPKDepartmentStrListOfHotel = QStringLiteral(
    "/*TDepartmentFX.PKDepartmentStrList*/SELECT PK_Department FROM Departments"
    " WHERE DepartmentNumber = :pDepartmentNumber AND HotelNumber = :pHotelNumber ORDER BY PK_Department");

// The auto-charge department of a hotel, or of the lowest hotel: the active
// departments of live hotels by hotel and department number, as SelectWithHotels
// lists them: the columns given, the parameters' names beginning with APrefix,
// of one hotel (AOfHotel) or of any.
QString AutoChargeDepartmentSQL(const QString& AColumns, const QString& APrefix, bool AOfHotel)
{
    // The prefix completes the parameter names: "p" gives :pAutocharge and, for one hotel,
    // :pHotelNumber. COALESCE lets a null deletion mark count as not deleted. The hotel condition
    // also drops departments for which the join finds no hotel row.
    return QStringLiteral(
               "/*TDepartmentFX.GetDefaultAutoChargeDepartment*/SELECT %1 FROM Departments LEFT JOIN Customer ON "
               "Departments.HotelNumber = Customer.HotelNumber AND Customer.CustomerTypeNumber = 7"
               " WHERE COALESCE(Departments.MarkAsDeleted, 0) = 0 AND COALESCE(Customer.MarkAsDeleted, 0) = 0"
               " AND (Customer.HotelNumber > 0 OR Customer.LocalHotel = 1) AND Departments.Autocharge = :%2"
               "Autocharge%3 ORDER BY Departments.HotelNumber, Departments.DepartmentNumber LIMIT 1")
        .arg(AColumns, APrefix,
             AOfHotel ? QStringLiteral(" AND Departments.HotelNumber = :") + APrefix + QStringLiteral("HotelNumber")
                      : QString());
}

// Must stand above the two statements built from it, because statics of one file are initialized
// from top to bottom. GetDefaultAutoChargeDepartment reads these columns by position: key first,
// hotel second.
const QString kAutoChargeDepartmentColumns = QStringLiteral("Departments.PK_Department, Departments.HotelNumber");
const QString kAutoChargeDepartmentOfHotel = AutoChargeDepartmentSQL(kAutoChargeDepartmentColumns, QStringLiteral("p"),
                                                                     true);
const QString kAutoChargeDepartmentOfAnyHotel = AutoChargeDepartmentSQL(kAutoChargeDepartmentColumns,
                                                                        QStringLiteral("p"), false);

// Gives a null QChar for a null or empty value and for one that begins with a blank.
QChar FirstChar(const QVariant& AValue)
{
    const QString text = AValue.toString();
    return text.isEmpty() || text.at(0).isSpace() ? QChar() : text.at(0);
}

bool IsOn(const QVariant& AValue)
{
    return !AValue.isNull() && AValue.toInt() != 0;
}

QString NumbersOf(const QStringList& AValues)
{
    return AValues.join(QLatin1Char(','));
}

} // namespace

TDepartmentFX::TDepartmentFX(TDbState* AState) : TBaseDepartmentsFX(AState, QStringLiteral("TDepartmentFX")) {}

// Rebuilds the list from parsed numbers, so only integers and commas get into the SQL: "3, x,5"
// becomes "3,-1,5". A piece that is no number turns into -1 instead of being dropped, since a list
// of "x" alone would otherwise end up empty and lift the hotel filter in SelectForHotel.
QString TDepartmentFX::HotelListSQL(const QString& AHotelCSV)
{
    QStringList numbers;
    for (const QString& piece : AHotelCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = piece.trimmed().toInt(&ok);
        numbers << QString::number(ok ? n : -1);
    }
    return NumbersOf(numbers);
}

// ----------------------------------------------------------------------- selects

void TDepartmentFX::SelectOnlyActive()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(Departments.MarkAsDeleted, 0) = 0"));
}

void TDepartmentFX::SelectForHotel(const QString& AHotelNumberCSV)
{
    const QString list = HotelListSQL(AHotelNumberCSV);
    // An empty list adds no condition, which leaves the departments of all hotels.
    if (!list.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Departments.HotelNumber IN (") + list + QLatin1Char(')'));
}

void TDepartmentFX::SelectLoginDepartments()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectLoginDepartments"),
                    QStringLiteral("SELECT PK_Department, Name, HotelNumber FROM Departments") + GetTableHintSQL());
    // Conditions already in WhereSQL stay in force, unlike in SelectWithHotels, which clears them.
    SelectOnlyActive();
}

void TDepartmentFX::SelectUserRelated(int AUserNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectUserRelated"),
                    QStringLiteral("SELECT Departments.* FROM Departments") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN PersonelDepartmentsXtab ON Departments.PK_Department ="
                                   " PersonelDepartmentsXtab.FK_Department"));
    // Continues the ON clause of the join above, so the order of these pieces matters. For an
    // inner join this filters like a WHERE condition.
    SelectSQL().Add(QStringLiteral("AND PersonelDepartmentsXtab.UserIDNumber = ") + QString::number(AUserNumber));
}

void TDepartmentFX::SelectWithHotels(const QString& AHotelNumberList, bool AOnlyActive)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotels"),
                    QStringLiteral("SELECT 0 AS Checked, Departments.*, CustomerNumber, Customer.LastName AS HotelName"
                                   " FROM Departments")
                        + GetTableHintSQL());
    // The hotel's own customer row only: guests and companies carry the number of
    // their hotel too, and each would repeat every department.
    SelectSQL().Add(QStringLiteral("  LEFT JOIN Customer") + GetTableHintSQL()
                    + QStringLiteral(" ON Departments.HotelNumber = Customer.HotelNumber"
                                     " AND Customer.CustomerTypeNumber = 7"));
    // Removes earlier conditions, so a caller's own filters have to be added after this call.
    WhereSQL().Clear();
    if (AOnlyActive) {
        SelectOnlyActive();
        // Hides the departments of deleted hotels as well, not only deleted departments.
        WhereSQL().Add(QStringLiteral("AND COALESCE(Customer.MarkAsDeleted, 0) = 0"));
    }
    const QString list = AHotelNumberList.trimmed();
    // A blank list and "-1" both stand for all hotels.
    if (!list.isEmpty() && list != QLatin1String("-1"))
        WhereSQL().Add(QStringLiteral("AND Departments.HotelNumber IN (") + HotelListSQL(list) + QLatin1Char(')'));
    // Both tests fail on the nulls of an unmatched LEFT JOIN, so departments without a hotel row
    // drop out here, whatever AOnlyActive says.
    WhereSQL().Add(QStringLiteral("AND (Customer.HotelNumber > 0 OR Customer.LocalHotel = 1)"));
    // The order goes through this query's own copy of the definition.
    ClearSortOrder();
    // Every list that is not blank, "-1" included, sorts by hotel and then department; a blank one
    // sorts by department number alone.
    if (!list.isEmpty()) {
        TableDef()->GetItem(QStringLiteral("HotelNumber")).SortNumber = 1;
        TableDef()->GetItem(QStringLiteral("DepartmentNumber")).SortNumber = 2;
    } else
        TableDef()->GetItem(QStringLiteral("DepartmentNumber")).SortNumber = 1;
    // The sort numbers were changed directly in the definition, so the statement is marked as
    // changed here.
    SetSqlChanged(true);
}

void TDepartmentFX::Select4Selector(const QString& AAhotelNumberList, bool AOnlyActive)
{
    // Has to run first, because it clears WhereSQL and would remove the condition added below.
    SelectWithHotels(AAhotelNumberList, AOnlyActive);
    // The four pieces form one condition, whose parenthesis closes in the last: the department
    // must be linked to at least one person with UserTypeNumber 1.
    WhereSQL().Add(QStringLiteral("  AND Departments.PK_Department IN ("));
    WhereSQL().Add(QStringLiteral("    SELECT DISTINCT PDX.FK_Department FROM PersonelDepartmentsXtab PDX"));
    WhereSQL().Add(QStringLiteral("      INNER JOIN Personel P ON P.UserIDNumber = PDX.UserIDNumber"));
    WhereSQL().Add(QStringLiteral("    WHERE P.UserTypeNumber = 1)"));
}

void TDepartmentFX::SelectEdit()
{
    // A null BarWareWidth is read as 1, the same value the BarWareWidth reader gives for null.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectEdit"),
        QStringLiteral("SELECT DepartmentNumber, Name, MarkAsDeleted, SortNumber, Internal, HotelNumber, Technical,"
                       " PK_Department, DefaultPayment, ForceOnVendrixID, UseQuickLogin, QuickUserChange,"
                       " OneClickPosting, TransferID, ExportDepartment, PMIDepartment, QuickUserChangeSelector,"
                       " Autocharge, BigWareListRowCount, BigWareListAsDefault, BillPrintCorrOnlyTypes,"
                       " OneClickPayment, QuickLoginTablet, QuickUserChangeTablet, QuickUserChangeSelectorTablet,"
                       " PinpadLogin, EnterGuestCountAtCheckin, NoteOnFolioOpen, BarWareColorBg, BarPaymentWidth,"
                       " COALESCE(BarWareWidth, 1) AS BarWareWidth"));
    SelectSQL().Add(QStringLiteral("FROM Departments") + GetTableHintSQL());
}

void TDepartmentFX::SelectWithChecked(const QString& AHotelCSV)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithChecked"),
                    QStringLiteral("SELECT 0 AS Selected, PK_Department, DepartmentNumber, Name,"
                                   " Customer.LastName AS HotelName"));
    SelectSQL().Add(QStringLiteral("FROM Departments"));
    // The inner join leaves out departments whose hotel has no live customer row of its own.
    SelectSQL().Add(QStringLiteral("INNER JOIN Customer ON Customer.HotelNumber = Departments.HotelNumber"));
    SelectSQL().Add(QStringLiteral("  AND COALESCE(Customer.MarkAsDeleted, 0) = 0"));
    SelectSQL().Add(QStringLiteral("  AND Customer.CustomerTypeNumber = 7"));
    // As in SelectWithHotels, conditions set before this call are lost.
    WhereSQL().Clear();
    const QString list = HotelListSQL(AHotelCSV);
    if (!list.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Departments.HotelNumber IN (") + list + QLatin1Char(')'));
}

void TDepartmentFX::SelectLast()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectLast"),
                    QStringLiteral("SELECT * FROM Departments") + GetTableHintSQL());
    // Keeps just the row with the highest department number among those the conditions let
    // through.
    SetOrderBySQL(QStringLiteral("ORDER BY Departments.DepartmentNumber DESC LIMIT 1"));
}

void TDepartmentFX::SelectWithUserIdNumber(int APK_UserIdNumber)
{
    WhereSQL().Add(QStringLiteral("AND PK_Department IN (SELECT FK_Department FROM PersonelDepartmentsXtab"
                                  " WHERE UserIdNumber = %1)")
                       .arg(APK_UserIdNumber));
}

void TDepartmentFX::SelectWithWareDepartments(int AWareNumber)
{
    WhereSQL().Add(QStringLiteral("AND PK_Department IN (SELECT FK_Department FROM WareDepartmentsXtab"
                                  " WHERE Type = 1 AND WareNumber = %1)")
                       .arg(AWareNumber));
}

void TDepartmentFX::OrderByDepartmentNumber(bool AValue)
{
    SetOrderBySQL(AValue ? QStringLiteral("ORDER BY DepartmentNumber") : QString());
}

void TDepartmentFX::ClearWhereSQL()
{
    WhereSQL().Clear();
}

void TDepartmentFX::SetActive(bool AValue)
{
    // The hotel filter is added only on the step from closed to open, and before the base class
    // call, since the condition has to be in WhereSQL when the query opens.
    if (AValue && !Active() && !FHotelNumbers.isEmpty())
        WhereSQL().Add(QStringLiteral("And HotelNumber IN (") + HotelListSQL(FHotelNumbers) + QLatin1Char(')'));
    TBaseDepartmentsFX::SetActive(AValue);
}

// -------------------------------------------------------------------- properties

TDataSet& TDepartmentFX::Rows() const
{
    // The const readers need a data set whose cursor can move, hence the cast. Methods that walk
    // the rows from a const context rely on ForEachRow to restore the position.
    return const_cast<TDataSet&>(ActiveDataset());
}

// True only with an open data set, the column in its select and a current row. The selects differ
// in their columns, so the readers ask this first: after SelectLoginDepartments, which reads three
// columns, BarPaymentWidth gives -1.
bool TDepartmentFX::Has(const QString& AFieldName) const
{
    return Rows().Active() && Rows().FieldExists(AFieldName) && Rows().RecNo() >= 0;
}

// A missing column, a missing row and a null value all read as off.
bool TDepartmentFX::Flag(const QString& AFieldName) const
{
    return Has(AFieldName) && IsOn(Rows().FieldByName(AFieldName));
}

// Calls AVisit once per row with the cursor on that row. AVisit must not move the cursor, or rows
// would be skipped or repeated.
void TDepartmentFX::ForEachRow(const std::function<void()>& AVisit)
{
    TDataSet& rows = Rows();
    if (!rows.Active())
        return;
    const int start = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next())
        AVisit();
    // The old position is restored only if it still denotes a row; an empty data set or a start
    // before the first row is left as it is.
    if (start >= 0 && start < rows.RecordCount())
        rows.SetRecNo(start);
}

QString TDepartmentFX::All()
{
    // Built on the first call with an open query and then kept, so later calls need no walk. An
    // empty result is not kept as such and is built again next time.
    if (FAll.isEmpty() && Active())
        FAll = GetDepartmentList().toUpper();
    return FAll;
}

int TDepartmentFX::BarPaymentWidth() const
{
    // -1 means that the column or row is missing; a null value in an existing column gives 0.
    return Has(QStringLiteral("BarPaymentWidth")) ? Rows().FieldByName(QStringLiteral("BarPaymentWidth")).toInt() : -1;
}

bool TDepartmentFX::BarWareColorBg() const
{
    return Flag(QStringLiteral("BarWareColorBg"));
}

int TDepartmentFX::BarWareWidth() const
{
    if (!Has(QStringLiteral("BarWareWidth")))
        return -1;
    const QVariant v = Rows().FieldByName(QStringLiteral("BarWareWidth"));
    // Three cases are told apart: -1 without column or row, 1 for null, else the stored width.
    return v.isNull() ? 1 : v.toInt();
}

TFolioTypeSet TDepartmentFX::BillPrintCorrOnlyTypeSet() const
{
    TFolioTypeSet set;
    if (!Has(QStringLiteral("BillPrintCorrOnlyTypes")))
        return set;
    for (const QString& piece :
         Rows().FieldByName(QStringLiteral("BillPrintCorrOnlyTypes")).toString().split(QLatin1Char(','))) {
        const int n = piece.trimmed().toInt(); // 0 for anything that is no number
        // Numbers outside this range are skipped without an error, so one bad piece does not spoil
        // the rest of the list.
        if (n >= ftSales && n <= ftInvalidReservation)
            set.Include(static_cast<TFolioType>(n));
    }
    return set;
}

QChar TDepartmentFX::DepartmentNumber() const
{
    return Has(QStringLiteral("DepartmentNumber")) ? FirstChar(Rows().FieldByName(QStringLiteral("DepartmentNumber")))
                                                   : QChar();
}

void TDepartmentFX::SetDepartmentNumber(QChar AValue)
{
    // Goes to Properties, not to the open row that the getter reads. GetPK_Department uses the
    // same property to narrow its query.
    Properties().SetDepartmentNumber(QString(AValue));
}

bool TDepartmentFX::EnterGuestCountAtCheckin() const
{
    return Flag(QStringLiteral("EnterGuestCountAtCheckin"));
}
bool TDepartmentFX::ForceUponOperator() const
{
    return Flag(QStringLiteral("ForceOnVendrixID"));
}
bool TDepartmentFX::LoginByPin() const
{
    return Flag(QStringLiteral("PinpadLogin"));
}
bool TDepartmentFX::OneClickPosting() const
{
    return Flag(QStringLiteral("OneClickPosting"));
}
bool TDepartmentFX::OneClickPayment() const
{
    return Flag(QStringLiteral("OneClickPayment"));
}

int TDepartmentFX::TransferWareID() const
{
    return Has(QStringLiteral("TransferID")) ? Rows().FieldByName(QStringLiteral("TransferID")).toInt() : 0;
}

bool TDepartmentFX::NoteOnFolioOpen() const
{
    // Unlike the other flags this one is on when the column or row is missing; a null in an
    // existing column still means off.
    return !Has(QStringLiteral("NoteOnFolioOpen")) || Flag(QStringLiteral("NoteOnFolioOpen"));
}

bool TDepartmentFX::QuickLogin(bool AIsTablet) const
{
    // Tablets have columns of their own, with no fallback to the general one: a tablet flag that
    // is null is off even where UseQuickLogin is on.
    return Flag(AIsTablet ? QStringLiteral("QuickLoginTablet") : QStringLiteral("UseQuickLogin"));
}

bool TDepartmentFX::QuickUserChange(bool AIsTablet) const
{
    return Flag(AIsTablet ? QStringLiteral("QuickUserChangeTablet") : QStringLiteral("QuickUserChange"));
}

bool TDepartmentFX::QuickUserChangeSelector(bool AIsTablet) const
{
    return Flag(AIsTablet ? QStringLiteral("QuickUserChangeSelectorTablet")
                          : QStringLiteral("QuickUserChangeSelector"));
}

// ------------------------------------------------------------ finders and readers

bool TDepartmentFX::FindName(const QString& AValue)
{
    return Rows().Active() && Rows().Locate(QStringLiteral("Name"), {AValue}, true);
}

bool TDepartmentFX::FindDepartmentNumber(QChar AValue)
{
    return Rows().Active() && Rows().Locate(QStringLiteral("DepartmentNumber"), {QString(AValue)}, true);
}

bool TDepartmentFX::FindPKDepartmentNumber(int AValue)
{
    return Rows().Active() && Rows().Locate(QStringLiteral("PK_Department"), {AValue});
}

bool TDepartmentFX::FindByHotel(int AHotelNumber, int APkDepartment)
{
    // Searches the client rows only, so without an open client the answer is false even if the
    // data set behind Rows() is open.
    if (!HasClient() || !Client().Active())
        return false;
    return Client().Locate(QStringLiteral("HotelNumber;PK_Department"), {AHotelNumber, APkDepartment});
}

int TDepartmentFX::MatchCount(const QString& AFieldName, const QVariant& AKeyValue) const
{
    TDataSet& rows = Rows();
    if (!rows.Active())
        return 0;
    const int field = rows.FieldIndex(AFieldName);
    // An unknown column counts as no match instead of raising an error.
    if (field < 0)
        return 0;
    int count = 0;
    // The cast is needed because ForEachRow moves the cursor; the position is put back after the
    // count.
    const_cast<TDepartmentFX*>(this)->ForEachRow([&] {
        if (SameValue(rows.FieldValue(field), AKeyValue))
            ++count;
    });
    return count;
}

QVariant TDepartmentFX::GetFieldValue(int ADepartmentId, const QString& AFieldName) const
{
    TDataSet& rows = Rows();
    // A closed query or an unknown column gives an invalid QVariant, the same answer as for a
    // department that is not among the rows.
    if (!rows.Active() || !rows.FieldExists(AFieldName) || !rows.FieldExists(QStringLiteral("PK_Department")))
        return QVariant();
    const int key = rows.FieldIndex(QStringLiteral("PK_Department"));
    const int field = rows.FieldIndex(AFieldName);
    QVariant found;
    bool seen = false;
    const_cast<TDepartmentFX*>(this)->ForEachRow([&] {
        // The null test keeps a row without a key from matching id 0, as a null converts to 0.
        // ForEachRow cannot stop early, so the flag keeps the first hit; the value itself could
        // not serve as flag because it may be null.
        if (!seen && !rows.FieldValue(key).isNull() && rows.FieldValue(key).toInt() == ADepartmentId) {
            found = rows.FieldValue(field);
            seen = true;
        }
    });
    return found;
}

bool TDepartmentFX::GetPK_Department(QChar ADepartmentNumber, int& APK_Department)
{
    // Uses this query itself for the lookup: rows that were open are given up, and the query is
    // closed on return. APK_Department is left unchanged when nothing is found.
    Close();
    Properties().SetDepartmentNumber(QString(ADepartmentNumber));
    Open();
    const bool found = !IsEmpty();
    if (found)
        APK_Department = FieldByName(QStringLiteral("PK_Department")).toInt();
    Close();
    return found;
}

bool TDepartmentFX::GetDefaultPayment(int& ADefaultPayment) const
{
    ADefaultPayment = Has(QStringLiteral("DefaultPayment"))
                          ? Rows().FieldByName(QStringLiteral("DefaultPayment")).toInt()
                          : 0;
    // A value of 0 or below means no default payment, so the caller should go by the result and
    // not by ADefaultPayment alone.
    return ADefaultPayment > 0;
}

bool TDepartmentFX::GetDefaultPaymentById(int ADepartmentId, int& ADefaultPayment) const
{
    ADefaultPayment = 0;
    if (Rows().Active() && Rows().FieldExists(QStringLiteral("DefaultPayment"))) {
        bool ok = false;
        const int value = GetFieldValue(ADepartmentId, QStringLiteral("DefaultPayment")).toInt(&ok);
        // When the department is not found, the conversion fails and the payment stays 0.
        ADefaultPayment = ok ? value : 0;
    }
    return ADefaultPayment > 0;
}

QString TDepartmentFX::GetDepartmentList()
{
    QString list;
    if (!Rows().Active() || !Rows().FieldExists(QStringLiteral("DepartmentNumber")))
        return list;
    const int field = Rows().FieldIndex(QStringLiteral("DepartmentNumber"));
    // Joins the numbers in row order without a separator: rows 1, 2 and A give "12A". A number
    // used by two hotels appears twice.
    ForEachRow([&] { list += Rows().FieldValue(field).toString(); });
    return list;
}

// Renumbers SortNumber from 1 without gaps within each hotel, in the present row order.
// Departments of a hotel that is not in ASharedHotelsDataset keep their numbers, and neither
// cursor is put back.
void TDepartmentFX::RefreshOrder(TDataSet& ASharedHotelsDataset)
{
    TBasicClient& rows = Client();
    const int hotelField = rows.FieldIndex(QStringLiteral("HotelNumber"));
    const int sortField = rows.FieldIndex(QStringLiteral("SortNumber"));
    if (hotelField < 0 || sortField < 0)
        return;
    for (ASharedHotelsDataset.First(); !ASharedHotelsDataset.Eof(); ASharedHotelsDataset.Next()) {
        const QVariant hotel = ASharedHotelsDataset.FieldByName(QStringLiteral("HotelNumber"));
        int number = 0;
        // Rows are addressed by position because the client is edited during the pass.
        for (int row = 0; row < rows.RecordCount(); ++row) {
            rows.SetRecNo(row);
            if (!SameValue(rows.FieldValue(hotelField), hotel))
                continue;
            // The counter advances for each row of the hotel, changed or not, but only rows with a
            // different number are edited. Sort numbers 1, 5, 3 become 1, 2, 3 with two rows
            // posted.
            if (rows.FieldValue(sortField).toInt() != ++number) {
                rows.Edit();
                rows.SetFieldValue(sortField, number);
                rows.Post();
            }
        }
    }
}

// Proposes the character that follows the hotel's last department. The last row in data set order
// decides, not the highest character, so the result depends on the rows being sorted by department
// number.
QChar TDepartmentFX::GetNextValid(int ALastHotelNumber)
{
    TDataSet& rows = Rows();
    if (!rows.Active())
        return QChar();
    const bool editing = HasClient() && (Client().State() == dsEdit || Client().State() == dsInsert);
    const QVariant current = rows.FieldByName(QStringLiteral("HotelNumber"));
    // A new row may not have its hotel yet; ALastHotelNumber then stands in for it. Outside
    // editing the current row's hotel is used as it is.
    const QVariant hotel = editing && current.isNull() ? QVariant(ALastHotelNumber) : current;
    const int hotelField = rows.FieldIndex(QStringLiteral("HotelNumber"));
    const int numberField = rows.FieldIndex(QStringLiteral("DepartmentNumber"));
    QString last;
    bool any = false;
    if (!editing)
        ForEachRow([&] {
            if (SameValue(rows.FieldValue(hotelField), hotel)) {
                last = rows.FieldValue(numberField).toString();
                any = true;
            }
        });
    else // the rows cannot be walked while one is edited: read them as stored
        for (const TRowSetRow& row : Client().AllRows())
            if (SameValue(row.Current.value(hotelField), hotel)) {
                last = row.Current.value(numberField).toString();
                any = true;
            }
    if (!any)
        return QChar(); // a hotel without departments has no last character to follow
    // Searching for an empty text finds position 0, which is why the next test asks for an empty
    // value separately.
    const int pos = kAlphabet.indexOf(last.left(1));
    if (last.isEmpty() || pos < 0)
        return QLatin1Char('0');
    // "3" is followed by 4 and "9" by A; after "Z" nothing is left and the result is a null QChar.
    return pos + 1 < kAlphabet.size() ? kAlphabet.at(pos + 1) : QChar();
}

// --------------------------------------------------------------- class functions

TDepartmentFX& TDepartmentFX::Shared()
{
    // The name identifies the kept query, so it must differ from that of SharedInclDisabled, which
    // has other rows. All callers share one cursor: read the fields right after a Locate, before
    // other code can move it.
    return SharedOpenQuery<TDepartmentFX>(QStringLiteral("TDepartmentFX_Shared"),
                                          [](TDepartmentFX& q) { q.SelectOnlyActive(); });
}

TDepartmentFX& TDepartmentFX::SharedInclDisabled()
{
    // Opened without the active filter, so departments marked as deleted can be found here too.
    return SharedOpenQuery<TDepartmentFX>(QStringLiteral("TDepartmentFX_SharedInclDisabled"), [](TDepartmentFX&) {});
}

QChar TDepartmentFX::DepartmentNumberById(int ADepartmentId)
{
    // An unknown department, or one marked as deleted, gives a null QChar.
    return FirstChar(Shared().GetFieldValue(ADepartmentId, QStringLiteral("DepartmentNumber")));
}

int TDepartmentFX::DepartmentNumberToPK_Department(QChar ADepartmentNumber, int AHotelNumber)
{
    TDepartmentFX& shared = Shared();
    // A negative hotel number searches across hotels, where the same character may occur more than
    // once; with a hotel both columns have to match. The shared cursor stays on the row found,
    // which the return line reads.
    const bool found = AHotelNumber < 0
                           ? shared.Locate(QStringLiteral("DepartmentNumber"), {QString(ADepartmentNumber)})
                           : shared.Locate(QStringLiteral("DepartmentNumber;HotelNumber"),
                                           {QString(ADepartmentNumber), AHotelNumber});
    return found ? shared.FieldByName(QStringLiteral("PK_Department")).toInt() : 0;
}

QString TDepartmentFX::PK_DepartmentToDepartmentNumber(int APK_Department, int AHotelNumber)
{
    TDepartmentFX& shared = Shared();
    // With a hotel given, a key that belongs to another hotel counts as not found and gives an
    // empty text.
    const bool found = AHotelNumber < 0
                           ? shared.Locate(QStringLiteral("PK_Department"), {APK_Department})
                           : shared.Locate(QStringLiteral("PK_Department;HotelNumber"), {APK_Department, AHotelNumber});
    return found ? shared.FieldByName(QStringLiteral("DepartmentNumber")).toString() : QString();
}

bool TDepartmentFX::IsDepartmentInHotel(QChar ADepartmentNumber, int AHotelNumber)
{
    TBaseQuery q;
    q.SetCommand(kIsDepartmentInHotel);
    q.CommandParams().Set(QStringLiteral("pDepartmentNumber"), QString(ADepartmentNumber));
    q.CommandParams().Set(QStringLiteral("pHotelNumber"), AHotelNumber);
    q.Open();
    // Asks the database and not the shared rows, and the statement has no deletion condition, so
    // departments marked as deleted count too.
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

namespace {
// Appends the key of each department character to AResult, one query run per character. ASql and
// AHotel belong together: the hotel is passed only for the statement that has a pHotelNumber
// parameter, and an invalid QVariant leaves it out.
void AppendKeys(QString& AResult, const QString& ADepartments, const QString& ASql, const QVariant& AHotel)
{
    TBaseQuery q;
    q.SetCommand(ASql);
    for (const QChar c : ADepartments) {
        // The same query object serves all characters, so it is closed before it gets new
        // parameters.
        q.Close();
        q.CommandParams().Set(QStringLiteral("pDepartmentNumber"), QString(c));
        if (AHotel.isValid())
            q.CommandParams().Set(QStringLiteral("pHotelNumber"), AHotel);
        q.Open();
        // AResult may already hold keys of an earlier hotel, so the comma depends on its content
        // and not on the loop position.
        if (!AResult.trimmed().isEmpty())
            AResult += QLatin1Char(',');
        if (!q.Eof())
            AResult += q.FieldValue(0).toString();
    }
}
} // namespace

QString TDepartmentFX::PKDepartmentStrList(const QString& ADepartments)
{
    QString result;
    AppendKeys(result, ADepartments, kPKDepartmentStrList, QVariant());
    return result;
}

QString TDepartmentFX::PKDepartmentStrList(const QString& ADepartments, const QString& AHotelCSV)
{
    QString result;
    // Keys come grouped by hotel: departments "12" in hotels "3,5" give 1 and 2 of hotel 3, then 1
    // and 2 of hotel 5. An empty hotel list gives an empty result here, not all hotels as in
    // SelectForHotel.
    for (const QString& hotel : HotelListSQL(AHotelCSV).split(QLatin1Char(','), Qt::SkipEmptyParts))
        AppendKeys(result, ADepartments, kPKDepartmentStrListOfHotel, hotel.toInt());
    return result;
}

QString TDepartmentFX::DepartmentStr()
{
    return kAlphabet;
}

QString TDepartmentFX::DepartmentStrList(const QString& APK_Departments)
{
    QString result;
    for (const QString& piece : APK_Departments.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int n = piece.trimmed().toInt();
        // Each number is a position in kAlphabet and is not looked up in the table: "1,10,99"
        // gives "1A", as 10 stands for A and 99 lies past the end.
        if (n >= 1 && n <= kAlphabet.size())
            result += kAlphabet.at(n - 1);
    }
    return result;
}

bool TDepartmentFX::Validate(const QString& AValue, const QString& AValidDepartments)
{
    if (AValue.size() != 1)
        return false;
    // The comparison is case-sensitive, so a lower-case letter fails against kAlphabet;
    // ValidateStr converts to upper case before it calls this. An empty AValidDepartments allows
    // the whole alphabet.
    return (AValidDepartments.isEmpty() ? kAlphabet : AValidDepartments).contains(AValue.at(0));
}

// Reduces ADepartments to its accepted characters in upper case: "1a" with no list given becomes
// "1A". An empty text gives -1.
int TDepartmentFX::ValidateStr(QString& ADepartments, const QString& AValidDepartments)
{
    int status = -1;
    const QString valid = AValidDepartments.toUpper();
    QString kept;
    for (const QChar c : ADepartments.toUpper()) {
        // Status 2 marks a character missing from the given list. Once a list is given Validate
        // accepts whatever passes this test, so status 1 can arise only without a list, for a
        // character outside kAlphabet.
        if (!valid.isEmpty() && !valid.contains(c))
            status = 2;
        else if (Validate(QString(c), valid)) {
            kept += c;
            status = 0;
        } else
            status = 1;
    }
    ADepartments = kept;
    return status;
}

int TDepartmentFX::GetDefaultAutoChargeDepartment(int& AHotelNumber)
{
    // Asked at every posting that names no department: one kept statement, not
    // the composed list of the hotels' departments (SelectWithHotels with its
    // filters and order), whose first row it gives.
    TBaseQuery q;
    // AHotelNumber works both ways: -1 asks for any hotel and is replaced by the hotel found,
    // while another value picks the hotel and stays as it is. It also stays -1 when there is no
    // such department.
    q.SetCommand(AHotelNumber == -1 ? kAutoChargeDepartmentOfAnyHotel : kAutoChargeDepartmentOfHotel);
    // The dialect supplies the form in which the database expects a true value.
    q.CommandParams().Set(QStringLiteral("pAutocharge"), q.State()->Dialect().BooleanParam(true));
    // Set only for the statement that contains this parameter.
    if (AHotelNumber != -1)
        q.CommandParams().Set(QStringLiteral("pHotelNumber"), AHotelNumber);
    q.Open();
    if (q.IsEmpty())
        return -1;
    if (AHotelNumber == -1)
        AHotelNumber = q.FieldValue(1).toInt();
    return q.FieldValue(0).toInt();
}

TDepartmentFX::TAutoChargeSelect TDepartmentFX::DefaultAutoChargeDepartmentSelect(int AHotelNumber,
                                                                                  const TSqlDialect& ADialect)
{
    // The long prefix gives parameter names such as :pDefaultDepartmentAutocharge, which are
    // unlikely to clash when the text is placed inside a larger statement. Only the key column is
    // selected, so it can stand where a single value is expected.
    const QString prefix = QStringLiteral("pDefaultDepartment");
    TAutoChargeSelect select{
        AutoChargeDepartmentSQL(QStringLiteral("Departments.PK_Department"), prefix, AHotelNumber != -1),
        {{QLatin1Char(':') + prefix + QStringLiteral("Autocharge"), ADialect.BooleanParam(true)}}};
    // The entries must match the parameters in the text, so the hotel is added under the same
    // condition that put it into the SQL. The names here include the colon, unlike those given to
    // CommandParams.
    if (AHotelNumber != -1)
        select.Params.append({QLatin1Char(':') + prefix + QStringLiteral("HotelNumber"), AHotelNumber});
    return select;
}

} // namespace vendrix
