/*
 * Keeps one department list in two modes that share FDepartmentFX and FHotelNumberStr. For
 * selection, SetupForHotel opens the list, a Prepare overload drops and ticks rows in memory
 * through MarkRows, and the Selected methods read the ticks back. For editing, RefreshData opens
 * the list with its payment lookup, row events number and fill new rows, and ApplyData writes the
 * changes. FEditing tells the modes apart: the row observer stays attached after a switch to
 * selection and ignores events while the flag is false. The remaining methods look up auto-charge
 * departments and department keys with queries of their own.
 */
#include "wares/DepartmentMX.h"

#include "data/sets/ClonedCursor.h"
#include "data/Component.h"
#include "data/Nexus.h"
#include "data/sets/SharedQuery.h"
#include "numbers/CentralOfficeSMX.h"
#include "session/HotelSelect.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"

#include <algorithm>

namespace vendrix {

namespace {
const QString kDataSetName = QStringLiteral("Departments");
// MarkRows writes this column and the Selected methods read it, so the opened result must carry
// it.
const QString kChecked = QStringLiteral("Checked");
const QString kKey = QStringLiteral("PK_Department");
const QString kCharacter = QStringLiteral("DepartmentNumber");
const QString kSortNumber = QStringLiteral("SortNumber");
const QString kDefaultPayment = QStringLiteral("DefaultPayment");

// The position of a field the dataset must have.
int FieldOf(const TDataSet& ADataSet, const QString& AFieldName)
{
    const int field = ADataSet.FieldIndex(AFieldName);
    // Throwing here names the missing field; a negative position passed on would fail later as a
    // bare index into the row's values.
    if (field < 0)
        throw EOrvantaException(QStringLiteral("TDepartmentMX"), QStringLiteral("FieldOf"),
                                QStringLiteral("The list has no field %1").arg(AFieldName));
    return field;
}

// NULL counts as not set, so a row that was not ticked yet reads the same as one with false.
bool IsSet(const QVariant& AValue)
{
    return !AValue.isNull() && AValue.toBool();
}

// Whether the dataset holds a row whose field equals the value; its cursor is put back.
bool HasRow(TDataSet& ADataSet, const QString& AFieldName, const QVariant& AValue)
{
    // A closed dataset, a missing field and a NULL value all answer "no row". For MarkRows this
    // means that a closed helper drops every department from the list.
    if (!ADataSet.Active() || !ADataSet.FieldExists(AFieldName) || AValue.isNull())
        return false;
    const int keep = ADataSet.RecNo();
    const bool found = ADataSet.Locate(AFieldName, {AValue});
    if (keep >= 0)
        ADataSet.SetRecNo(keep);
    return found;
}

// The last department character asked for and its key (-1 when it had none).
struct TDepartmentKeyCache {
    // Starts empty, and lookups ask for exactly one character, so the first lookup cannot match
    // the unfilled cache.
    QString Character;
    int Key = -1;
};

// The cache is a component found by name in the nexus, so all TDepartmentMX objects using that
// nexus share it. It holds a single answer, which stays until another character is asked for.
TDepartmentKeyCache& KeyCache()
{
    using TCache = TObjectComponent<TDepartmentKeyCache>;
    const QString name = QStringLiteral("TDepartmentMX_KeyCache");
    return *GetNexus()
                .FindOrCreate<TCache>(name, [&] { return std::make_unique<TCache>(name, std::make_unique<TDepartmentKeyCache>()); })
                .Item;
}

} // namespace

TDepartmentMX::TDepartmentMX(TDbState* AState) : TBaseMX(AState) {}

TDepartmentMX::~TDepartmentMX() = default;

void TDepartmentMX::CreateDepartmentFX()
{
    // An existing object is kept, because the row observer, the clone and the references handed
    // out are bound to its client.
    if (!FDepartmentFX)
        FDepartmentFX = std::make_unique<TDepartmentFX>(FState);
}

TBasicClient& TDepartmentMX::Department()
{
    // Without an earlier setup the list opens with an empty hotel text, which SetupForHotel may
    // still replace by the user's own hotel. A list that exists but was closed is not reopened
    // here.
    if (!FDepartmentFX)
        SetupForHotel(QString());
    return FDepartmentFX->Client();
}

void TDepartmentMX::SetHotelNumberStr(const QString& AValue)
{
    // The same text keeps the clone; dropping it is needed just when the list will hold other
    // hotels.
    if (AValue == FHotelNumberStr)
        return;
    FClone.reset(); // the next editing read clones the list again
    FHotelNumberStr = AValue;
}

// ----------------------------------------------------------------- selection mode

bool TDepartmentMX::SetupForHotel(const QString& AHotelNumberStr, bool AIgnoreLogin)
{
    CreateDepartmentFX();
    TBasicClient& rows = FDepartmentFX->Client();
    rows.Close();
    SetHotelNumberStr(AHotelNumberStr);
    TLoginSMX* login = GetLoginSMX();
    // A signed-in user outside the two named groups gets the hotel of the login whatever was asked
    // for: with login hotel 2, a request for "3,5" becomes "2". AIgnoreLogin skips this.
    if (login->SignedIn() && !AIgnoreLogin) {
        const TUserGroup group = login->UserGroup();
        if (group != ugLumivert && group != ugSupervisor)
            SetHotelNumberStr(QString::number(login->HotelNumber()));
    }
    // Must be false before rows are ticked, since each Post in MarkRows would otherwise run the
    // editing rules of OnRowEvent.
    FEditing = false;
    // RefreshData may have set this field on the same client; left in place, the posts of the
    // ticks could count as moves within the list.
    rows.SortNumberFieldName.clear();
    FDepartmentFX->Reset();
    FDepartmentFX->SelectWithHotels(FHotelNumberStr, FOnlyActive);
    rows.Open();
    return true;
}

// Both callbacks take no row: they read the current one, so the cursor has to stand on row i
// before they are called.
void TDepartmentMX::MarkRows(const std::function<bool()>& AKeep, const std::function<bool()>& AChecked)
{
    TBasicClient& rows = Department();
    // The index advances past kept rows only. After a deletion the next row takes the same
    // position: with A, B, C and B dropped at 1, C is then found at 1.
    for (int i = 0; i < rows.RecordCount();) {
        rows.SetRecNo(i);
        if (!AKeep()) {
            rows.Delete(); // from the list in memory only
            continue;
        }
        rows.Edit();
        rows.SetFieldByName(kChecked, AChecked());
        rows.Post();
        ++i;
    }
    rows.First();
}

// Keeps the departments whose key occurs in the helper and ticks those in the key list. Both sides
// are wrapped in commas so that whole entries match: key 1 is found in ",1,12," but key 2 is not.
// The list must have no blanks after its commas. The hotels are those chosen in SetupForHotel.
void TDepartmentMX::Prepare(TDataSet& AHelper, const QString& APK_DepartmentCharList, const QString& AHelperFieldName,
                            const QString& AHotelCSV)
{
    Q_UNUSED(AHotelCSV)
    const QString keys = QLatin1Char(',') + APK_DepartmentCharList + QLatin1Char(',');
    TBasicClient& rows = Department();
    MarkRows([&] { return HasRow(AHelper, AHelperFieldName, rows.FieldByName(kKey)); },
             [&] { return keys.contains(QLatin1Char(',') + rows.FieldByName(kKey).toString() + QLatin1Char(',')); });
}

// Ticks by character instead of key, so with several hotels in the list every kept department with
// that character is ticked.
void TDepartmentMX::Prepare(const QString& ADepartmentCharList, TDataSet& AHelper, const QString& AHelperFieldName,
                            const QString& AHotelCSV)
{
    Q_UNUSED(AHotelCSV)
    TBasicClient& rows = Department();
    MarkRows([&] { return HasRow(AHelper, AHelperFieldName, rows.FieldByName(kKey)); },
             [&] {
                 const QString character = rows.FieldByName(kCharacter).toString();
                 // An empty string is contained in any string, so without the first test a
                 // department without character would be ticked.
                 return !character.isEmpty() && ADepartmentCharList.contains(character);
             });
}

// The helper decides which rows stay and AMain which of them are ticked, so a row found in AMain
// alone is dropped.
void TDepartmentMX::Prepare(TDataSet& AMain, TDataSet& AHelper, const QString& AMainFieldName,
                            const QString& AHelperFieldName, const QString& AHotelCSV)
{
    TBasicClient& rows = Department();
    MarkRows(
        [&] {
            // A whole entry of the list: hotel 1 is not in "11".
            const QVariant hotel = rows.FieldByName(QStringLiteral("HotelNumber"));
            // An empty hotel list lets every hotel through; with a list given, a department
            // without hotel is dropped too.
            if (!AHotelCSV.isEmpty() && (hotel.isNull() || !THotelSelect::ListContainsHotel(AHotelCSV, hotel.toInt())))
                return false;
            return HasRow(AHelper, AHelperFieldName, rows.FieldByName(kKey));
        },
        [&] { return HasRow(AMain, AMainFieldName, rows.FieldByName(kKey)); });
}

// The deletions and ticks of MarkRows were not applied to the database, so cancelling the pending
// changes is enough to undo them.
void TDepartmentMX::Unprepare()
{
    if (FDepartmentFX && FDepartmentFX->Client().Active())
        FDepartmentFX->Client().CancelUpdates();
}

// Joins the ticked characters without separator, in row order: 1, 3 and A give "13A". Reading the
// row values directly leaves the cursor where the user has it.
QString TDepartmentMX::SelectedDepartments() const
{
    QString result;
    if (!FDepartmentFX || !FDepartmentFX->Client().Active())
        return result;
    const TBasicClient& rows = FDepartmentFX->Client();
    const int checked = FieldOf(rows, kChecked);
    const int character = FieldOf(rows, kCharacter);
    for (const TRowSetRow& row : rows.AllRows())
        if (IsSet(row.Current.at(checked)))
            result += row.Current.at(character).toString();
    return result;
}

// Gives keys such as "4,17", without blanks, which is the form the key list of Prepare needs.
QString TDepartmentMX::SelectedPK_DepartmentCSV() const
{
    QStringList keys;
    if (!FDepartmentFX || !FDepartmentFX->Client().Active())
        return QString();
    const TBasicClient& rows = FDepartmentFX->Client();
    const int checked = FieldOf(rows, kChecked);
    const int key = FieldOf(rows, kKey);
    for (const TRowSetRow& row : rows.AllRows())
        if (IsSet(row.Current.at(checked)))
            keys << row.Current.at(key).toString();
    return keys.join(QLatin1Char(','));
}

QString TDepartmentMX::SelectedDepartmentsWithHotelInfo(const QString& APKDepartmentCSV) const
{
    // The list with disabled departments is needed here, as a selection may hold one; it is then
    // shown with "Not active".
    TDepartmentFX& departments = TDepartmentFX::SharedInclDisabled();
    QStringList lines;
    for (const QString& piece : APKDepartmentCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        int key = piece.trimmed().toInt(&ok);
        if (!ok)
            key = -1;
        const QVariant hotelNumber = departments.GetFieldValue(key, QStringLiteral("HotelNumber"));
        // A key without a row, or a department without hotel, is left out of the text, as is one
        // whose hotel is unknown.
        if (!departments.GetFieldValue(key, kKey).isValid() || hotelNumber.isNull())
            continue;
        const std::optional<THotelRow> hotel = THotelSMX::Hotel(hotelNumber.toInt());
        if (!hotel)
            continue;
        QString line = departments.GetFieldValue(key, kCharacter).toString() + QStringLiteral(". ")
                       + departments.GetFieldValue(key, QStringLiteral("Name")).toString() + QLatin1Char(' ')
                       + hotel->Name;
        if (IsSet(departments.GetFieldValue(key, QStringLiteral("MarkAsDeleted"))))
            line += QStringLiteral(" Not active");
        lines << line;
    }
    return lines.join(QLatin1Char('\r'));
}

// Ticks the row of each character and stops with false at the first one that is missing or occurs
// in two rows. Ticks set before that stay: for "AB" with two rows B, A and one B are ticked when
// false is returned.
bool TDepartmentMX::Validate(TDataSet& ADataSet, const QString& AFieldName, const QString& ADepartmentCharList)
{
    auto* rows = dynamic_cast<TRowSet*>(&ADataSet);
    // Editing and the direct view of all rows come from TRowSet, so any other dataset is refused.
    if (!rows)
        throw EOrvantaException(ClassName(), QStringLiteral("Validate"), QStringLiteral("The dataset cannot be edited"));
    const int field = FieldOf(*rows, AFieldName);
    for (const QChar c : ADepartmentCharList) {
        if (!rows->Locate(AFieldName, {QString(c)}, true))
            return false;
        rows->Edit();
        rows->SetFieldByName(kChecked, true);
        rows->Post();
        const auto count = std::count_if(rows->AllRows().begin(), rows->AllRows().end(), [&](const TRowSetRow& row) {
            return row.Current.at(field).toString() == QString(c);
        });
        if (count >= 2)
            return false;
    }
    return true;
}

// Compares numbers, not which departments are ticked: "ABC" with two ticked rows gives 1, equal
// numbers give 0 and more ticks than characters a negative result. The cursor ends on the first
// row.
int TDepartmentMX::CompareChecked(TDataSet& ADataSet, const QString& ABooleanFieldName, const QString& ADepartmentCharList)
{
    int checked = 0;
    const int field = FieldOf(ADataSet, ABooleanFieldName);
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next())
        if (IsSet(ADataSet.FieldValue(field)))
            ++checked;
    ADataSet.First();
    return static_cast<int>(ADepartmentCharList.size()) - checked;
}

// ------------------------------------------------------------------- editing mode

void TDepartmentMX::WireEditing()
{
    // The observer doubles as the mark that wiring is done. A second one would run each row event
    // twice, and BeforeInsert and NewRecord are meant to run once per new row.
    if (FRowObserver)
        return;
    FRowObserver = FDepartmentFX->Client().EventSubject().CreateAttached(
        TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) { OnRowEvent(AMsg); }));
    FPaymentHotel = std::make_unique<TWareFX>(FState);
}

void TDepartmentMX::OpenPaymentList()
{
    TBasicClient& payments = FPaymentHotel->Client();
    payments.Close();
    FPaymentHotel->Reset();
    FPaymentHotel->SelectPaymentForDepartments();
    FPaymentHotel->ClearSortOrder();
    FPaymentHotel->SelectWithHotels(FHotelNumberStr, bfOR);
    payments.Open();
    // An empty first row, without even a temporary key: "no default payment" can be
    // chosen. The list is never written.
    payments.AutoIncFieldName.clear();
    payments.First();
    payments.Insert();
    payments.Post();
    // Takes the empty row into the loaded data, so that it does not remain as a pending insert.
    payments.MergeChangeLog();
    payments.First();
}

bool TDepartmentMX::RefreshData()
{
    if (FDepartmentFX)
        FDepartmentFX->Client().Close();
    else
        CreateDepartmentFX();
    WireEditing();
    // Set before any row can be edited, because OnRowEvent drops events until then.
    FEditing = true;
    // The payment list has to be open before the department list gets its lookup field, which
    // reads names from it.
    OpenPaymentList();
    TDepartmentFX& fx = *FDepartmentFX;
    fx.Reset();
    // Read without locks: nothing stays locked while a person edits.
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS) {
        bool ok = false;
        const int hotel = FHotelNumberStr.trimmed().toInt(&ok);
        // Under cotMPMS the list is limited to one hotel. A text that is not a single number, such
        // as "" or "1,2", gives hotel 0.
        fx.Properties().SetHotelNumber(ok ? hotel : 0);
    }
    fx.SelectEdit();
    fx.ClearSortOrder();
    // With the sort order just cleared, this makes SortNumber the first sort column. The
    // definition is changed directly, hence the statement is marked as changed next.
    fx.TableDef()->GetItem(kSortNumber).SortNumber = 1;
    fx.SetSqlChanged(true);
    TBasicClient& rows = fx.Client();
    rows.SortNumberFieldName = kSortNumber;
    rows.Open();
    // Shows the name of the ware whose WareNumber equals the row's DefaultPayment.
    rows.AddLookupField(QStringLiteral("PaymentList"), ftString, 50, kDefaultPayment, &FPaymentHotel->Client(),
                        QStringLiteral("WareNumber"), QStringLiteral("WareName"));
    // The clone is a second cursor over the list, so used characters can be collected without
    // moving the row being edited. It is kept until the hotel text changes.
    if (!FClone)
        FClone = std::make_unique<TClonedCursor>(rows);
    return true;
}

void TDepartmentMX::OnRowEvent(int AEvent)
{
    if (!FEditing)
        return;
    switch (AEvent) {
    case reBeforeInsert:
        BeforeInsert();
        break;
    case reNewRecord:
        NewRecord();
        break;
    case reAfterInsert:
        AfterInsert();
        break;
    case reBeforePost:
        BeforePost();
        break;
    default:
        break;
    }
}

// Runs before the new row exists: it collects the characters in use, which NewRecord needs, and
// renumbers the list if its sort numbers have run too high.
void TDepartmentMX::BeforeInsert()
{
    if (!FClone)
        return;
    TBasicClient& rows = FDepartmentFX->Client();
    const int character = FieldOf(rows, kCharacter);
    const int sortNumber = FieldOf(rows, kSortNumber);
    DepartmentUsedCache.clear();
    const int count = FClone->RecordCount();
    int counter = count;
    for (FClone->First(); !FClone->Eof(); FClone->Next()) {
        DepartmentUsedCache += FClone->FieldValue(character).toString();
        // The counter starts at the row count and rises by one for a sort number above it. Three
        // rows numbered 1, 2, 3 leave it at 3 and nothing is renumbered; 1, 2, 7 bring it to 4.
        if (FClone->FieldValue(sortNumber).toInt() > counter)
            ++counter;
    }
    if (counter <= count)
        return;
    // A sort number ran past the row count: number the rows 1, 2, 3 … in their
    // present order (equal numbers keep theirs) before the new row takes the next.
    std::vector<std::pair<int, int>> order; // sort number, row
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        order.emplace_back(rows.FieldValue(sortNumber).toInt(), row);
    }
    // Sorting a separate list of positions leaves the rows in place while they are renumbered, so
    // each stored position still names its row.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const QString keep = rows.SortNumberFieldName;
    rows.SortNumberFieldName.clear(); // these posts are not moves within the list
    for (size_t n = 0; n < order.size(); ++n) {
        rows.SetRecNo(order[n].second);
        // Rows that already have their number are not posted. With 2, 2, 7 the first row becomes
        // 1, the second keeps 2 and the third becomes 3.
        if (rows.FieldValue(sortNumber).toInt() == static_cast<int>(n) + 1)
            continue;
        rows.Edit();
        rows.SetFieldValue(sortNumber, static_cast<int>(n) + 1);
        rows.Post();
    }
    rows.SortNumberFieldName = keep;
}

void TDepartmentMX::NewRecord()
{
    TBasicClient& rows = FDepartmentFX->Client();
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS) {
        bool ok = false;
        const int hotel = FHotelNumberStr.trimmed().toInt(&ok);
        rows.SetFieldByName(QStringLiteral("HotelNumber"), ok ? hotel : 0);
    }
    QString character;
    QString free;
    // An empty character asks for a proposal: the first free one comes back. The result is false
    // in that case and needs no check.
    ValidateDepartmentNumber(character, free);
    // When the alphabet is used up the field stays empty, and ValidateRowData reports it.
    if (!character.isEmpty())
        rows.SetFieldByName(kCharacter, character);
    // Relies on BeforeInsert having filled the cache with one character per row: "12A" gives the
    // new row number 4.
    rows.SetFieldByName(kSortNumber, static_cast<int>(DepartmentUsedCache.size()) + 1);
    rows.SetFieldByName(QStringLiteral("MarkAsDeleted"), false);
}

// Gives the new row's flags a definite false instead of NULL.
void TDepartmentMX::AfterInsert()
{
    TBasicClient& rows = FDepartmentFX->Client();
    for (const char* field : {"Internal", "Autocharge", "Technical", "ForceOnVendrixID", "UseQuickLogin", "QuickUserChange",
                              "QuickUserChangeSelector", "QuickLoginTablet", "QuickUserChangeTablet",
                              "QuickUserChangeSelectorTablet", "OneClickPosting"})
        rows.SetFieldByName(QString::fromLatin1(field), false);
}

void TDepartmentMX::BeforePost()
{
    TBasicClient& rows = FDepartmentFX->Client();
    const QVariant payment = rows.FieldByName(kDefaultPayment);
    bool ok = false;
    const int ware = payment.toInt(&ok);
    // "No default payment" is stored as NULL: zero, a negative number and a text that is no number
    // are all turned into it, while 15 stays.
    if (!payment.isNull() && (!ok || ware <= 0))
        rows.SetFieldByName(kDefaultPayment, QVariant());
}

// Returns true when the given character is free; otherwise replaces it with the first free one and
// returns false. With 1, 2 and 3 used, "2" becomes "4". The second parameter receives all free
// characters in alphabet order.
bool TDepartmentMX::ValidateDepartmentNumber(QString& ADepartmentChar, QString& AValidDepartmentList)
{
    QString list = TDepartmentFX::DepartmentStr();
    const auto remove = [&](const QString& ACharacter) {
        // Ignoring case makes a stored "a" take "A" out of the alphabet, which holds capitals
        // only.
        if (!ACharacter.isEmpty())
            list.remove(ACharacter.at(0), Qt::CaseInsensitive);
    };
    // While a row is being inserted the characters come from the cache BeforeInsert filled; in
    // other states the clone is walked afresh.
    const bool inserting = FDepartmentFX && FDepartmentFX->HasClient() && FDepartmentFX->Client().State() == dsInsert;
    if (inserting) {
        for (const QChar c : DepartmentUsedCache)
            remove(QString(c));
        if (FClone && FClone->RecordCount() > 0)
            remove(FClone->FieldByName(kCharacter).toString());
    } else if (FClone && FClone->Active()) {
        const int character = FieldOf(*FClone, kCharacter);
        for (FClone->First(); !FClone->Eof(); FClone->Next())
            remove(FClone->FieldValue(character).toString());
    }
    AValidDepartmentList = list;
    // With no character left the given one is cleared, so the caller cannot go on with one that is
    // in use.
    if (list.isEmpty()) {
        ADepartmentChar.clear();
        return false;
    }
    if (!ADepartmentChar.isEmpty() && list.contains(ADepartmentChar))
        return true;
    ADepartmentChar = list.left(1);
    return false;
}

void TDepartmentMX::ApplyFilter2PaymentListByDepartment(int APkDepartment)
{
    if (!FPaymentHotel || !FPaymentHotel->Client().Active())
        return;
    TBasicClient& payments = FPaymentHotel->Client();
    const int department = FieldOf(payments, QStringLiteral("FK_Department"));
    // Position and key are captured by value because the filter is called after this method has
    // returned. Payments without a department do not pass.
    payments.SetFilter([department, APkDepartment](const QVariantList& AValues) {
        return !AValues.at(department).isNull() && AValues.at(department).toInt() == APkDepartment;
    });
    // With filtering already on, the rows must be tested again for the new department.
    if (payments.Filtered())
        payments.Refilter();
}

void TDepartmentMX::DiscardData()
{
    if (FDepartmentFX && FDepartmentFX->Client().Active())
        FDepartmentFX->Client().Cancel();
}

bool TDepartmentMX::ApplyData()
{
    // Refusing outside editing mode keeps the deletions and ticks of a selection from being
    // written to the database.
    if (!FDepartmentFX || !FEditing || !FDepartmentFX->Client().Active())
        return false;
    TBasicClient& rows = FDepartmentFX->Client();
    // Posting first brings the row still being edited into the changes that are applied.
    rows.Post();
    // One short transaction of its own, or a savepoint of the caller's.
    return rows.ApplyUpdates(0) == 0;
}

TBasicClient* TDepartmentMX::GetDetailDataset()
{
    // Null until the list has been created, so callers must test it; the client stays owned by
    // FDepartmentFX.
    return FDepartmentFX ? &FDepartmentFX->Client() : nullptr;
}

std::vector<TBasicClient*> TDepartmentMX::Clients()
{
    if (!FDepartmentFX)
        return {};
    return {&FDepartmentFX->Client()};
}

void TDepartmentMX::ValidateRowData(TDataSet* ADataSet)
{
    // Rows of any other dataset are ignored, since the errors are filed under the name of this
    // list.
    if (!ADataSet || !FDepartmentFX || ADataSet != &FDepartmentFX->Client())
        return;
    TValidateDataSet& errors = ValidateDataSet();
    const int record = ADataSet->RecNo();
    // Removing the record's earlier errors first lets the check be repeated without listing one
    // twice, and clears those since corrected. Blanks alone count as empty below.
    errors.ErrorDeleteAll(kDataSetName, record);
    if (ADataSet->FieldByName(kCharacter).toString().trimmed().isEmpty())
        errors.ErrorAdd(kDataSetName, record, kNoDepartmentNumber, kCharacter);
    if (ADataSet->FieldByName(QStringLiteral("Name")).toString().trimmed().isEmpty())
        errors.ErrorAdd(kDataSetName, record, kNoName, QStringLiteral("Name"));
}

bool TDepartmentMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // Each pass removes all errors of the first entry's record, so the entry at 0 is a new one
    // every time until the list is empty.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    // Checks the current row, not the whole list; without an open list the result is true.
    if (FDepartmentFX && FDepartmentFX->Client().Active())
        ValidateRowData(&FDepartmentFX->Client());
    return errors.Count() == 0;
}

// ------------------------------------------------- auto-charge departments of a ware

namespace {
// The ware's auto-charge links, restricted to the hotel under cotMPMS.
int AutoChargeHotel(int AHotelNumber)
{
    // Below 0 stands for every hotel: hotel 3 stays 3 under cotMPMS and becomes -1 otherwise.
    return TCentralOfficeSMX::CentralBookingType() == cotMPMS ? AHotelNumber : -1;
}

// The first auto-charge department of the hotel (every hotel below 0), in character order.
QVariant FirstAutoChargeDepartment(int AHotelNumber, bool AOnlyActive, const QString& AFieldName)
{
    TDepartmentFX q;
    if (AHotelNumber >= 0)
        q.Properties().SetHotelNumber(AHotelNumber);
    q.Properties().SetAutocharge(true);
    if (AOnlyActive)
        q.SelectOnlyActive();
    q.OrderByDepartmentNumber(true);
    q.Open();
    // The NULL for "none" turns into an empty string in the callers.
    return q.IsEmpty() ? QVariant() : q.FieldByName(AFieldName);
}
} // namespace

// One linked department is the default, several give an empty result, and with no link the first
// active auto-charge department is taken.
QString TDepartmentMX::GetWareDefaultAutoChargeDepartment(int AWareNumber, int AHotelNumber)
{
    const int hotel = AutoChargeHotel(AHotelNumber);
    TWareDepartmentsXtabFX links(FState);
    links.SelectWithDepartmentSortNumber(dtAutoCharge, AWareNumber, hotel >= 0 ? QString::number(hotel) : QString());
    links.Open();
    if (links.RecordCount() == 1)
        return links.FieldByName(kCharacter).toString();
    if (links.RecordCount() > 1)
        return QString(); // several: none is the default
    return FirstAutoChargeDepartment(hotel, true, kCharacter).toString();
}

QString TDepartmentMX::GetWareDefaultAutoChargeDepartmentPK(int AWareNumber, int AHotelNumber)
{
    const int hotel = AutoChargeHotel(AHotelNumber);
    TWareDepartmentsXtabFX links(FState);
    links.SelectWithDepartmentSortNumber(dtAutoCharge, AWareNumber, hotel >= 0 ? QString::number(hotel) : QString());
    links.Open();
    // Unlike the character version, several links are no obstacle: the first one is taken. The
    // fallback also admits departments that are not active.
    if (!links.IsEmpty())
        return links.FieldByName(kKey).toString();
    return FirstAutoChargeDepartment(hotel, false, kKey).toString();
}

bool TDepartmentMX::DeleteAutoChargeDepartments(TDbState* ASQLConnection, int ADepartmentNumber)
{
    // Without a connection or with a negative number nothing is deleted. True means that the
    // deletion was run, not that links existed.
    if (!ASQLConnection || ADepartmentNumber < 0)
        return false;
    TWareDepartmentsXtabFX::DeleteLinksOfDepartment(ASQLConnection, dtAutoCharge, ADepartmentNumber);
    return true;
}

// Read the key only after true: a first miss leaves the caller's variable as it was, a repeated
// one sets it to -1.
bool TDepartmentMX::GetPK_Department(const QString& ADepartmentNumber, int& APK_Department)
{
    if (ADepartmentNumber.size() != 1)
        return false;
    TDepartmentKeyCache& cache = KeyCache();
    if (ADepartmentNumber == cache.Character) {
        APK_Department = cache.Key;
        return cache.Key > 0;
    }
    cache.Character = ADepartmentNumber;
    int key = 0;
    TDepartmentFX q;
    const bool found = q.GetPK_Department(ADepartmentNumber.at(0), key);
    // Misses are kept as well, so asking again for an unknown character does not query again.
    cache.Key = found ? key : -1;
    if (found)
        APK_Department = key;
    return found;
}

// Queries each time, because the cache knows the character alone and the same one can belong to
// several hotels. Here a miss sets the key to 0.
bool TDepartmentMX::GetPK_Department(const QString& ADepartmentNumber, int AHotelNumber, int& APK_Department)
{
    if (ADepartmentNumber.size() != 1)
        return false;
    TDepartmentFX q;
    q.Properties().SetDepartmentNumber(ADepartmentNumber);
    q.Properties().SetHotelNumber(AHotelNumber);
    q.Open();
    APK_Department = q.IsEmpty() ? 0 : q.FieldByName(kKey).toInt();
    return APK_Department > 0;
}

TDepartmentFX& TDepartmentMX::Shared()
{
    // The query is shared under this name, so callers get the same object and also share its
    // cursor.
    return SharedOpenQuery<TDepartmentFX>(QStringLiteral("TDepartmentMX_Shared"),
                                          [](TDepartmentFX& q) { q.SelectWithHotels(QString(), true); });
}

} // namespace vendrix
