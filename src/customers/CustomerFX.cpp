/*
 * Builds the selections on the Customer table, answers questions about single customers and holds
 * process-wide lists of the hotels. Lookups such as GetLastName open a fresh query for one
 * customer number, read a property and return a fixed fallback when there is no row. Translations
 * between hotel numbers and customer numbers scan the list from SharedHotels instead, which is
 * read once and stays as it was read until ResetSharedHotels drops it. The selections put pieces
 * of SQL into the query's select, where and order parts, so they have to run before Open, and a
 * join has to be added after the select it extends.
 */
#include "customers/CustomerFX.h"

#include "customers/search/CustomerSearchFX.h"

#include "core/NumberList.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/Component.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/XState.h"
#include "schema/defs/CustomerDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QHash>
#include <mutex>
#include <utility>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCustomerFX");
using Def = TCustomerDef;

// Number lists are pasted into the SQL text rather than bound, so each passes this check first.
// The result may be empty, and the callers then either write NULL between the brackets or leave
// the condition out, since IN () is not valid SQL.
QString NumberList(const QString& AMethod, const QString& AList)
{
    return CheckedNumberList(AList, kClass, AMethod, true);
}

// One of the process-wide hotel lists, owned by the nexus under its name.
class TSharedList : public TComponent {
public:
    using TComponent::TComponent;
    // Recursive because SharedHotelValue calls the given reader while holding the lock, and that
    // reader may itself use SharedHotels, which takes the same lock on the same thread.
    std::recursive_mutex Lock;
    std::unique_ptr<TCustomerFX> List;
    // 0 also stands for nobody signed in, as SignedInUser returns it.
    int UserIdNumber = 0;                        // whose hotels the login list holds
    QHash<QPair<int, QString>, QVariant> Values; // read with the list, dropped with it
};

// The same name gives the same object each time, with its lock. Resetting a list empties the
// object but leaves it in place, so the lock stays the same one for all threads.
TSharedList& SharedList(const QString& AName)
{
    return GetNexus().FindOrCreate<TSharedList>(AName, [&] { return std::make_unique<TSharedList>(AName); });
}

void OrderAsSetUp(TCustomerFX& AList)
{
    // 0, also the default, sorts by hotel number and 1 by last name. Any other setting adds no
    // ORDER BY, which leaves the order to the database.
    switch (THotelSetupTX::SettingInt(hsSortHotelList, 0)) {
    case 0:
        AList.OrderByHotelNumber();
        break;
    case 1:
        AList.OrderByLastName();
        break;
    default:
        break;
    }
}

int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    // The 0 for nobody signed in is not the same as the -1 for all hotels: SelectWithPersonelHotel
    // still joins for user 0 and gives only hotels linked to that number.
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// A lookup's own query on the read-only state (or the given one) with the
// customer number as criterion, opened.
std::unique_ptr<TCustomerFX> OpenCustomer(int ACustomerNumber, TDbState* AState = nullptr)
{
    // The caller owns the query, and each call reads the database anew. For several values of one
    // customer, open it once, as GetSegmentAndPOS does.
    auto q = std::make_unique<TCustomerFX>(AState);
    q->Properties().SetCustomerNumber(ACustomerNumber);
    q->Open();
    return q;
}

// The first row's customer number for the criteria that ASet puts on a fresh query.
int FirstCustomerNumber(const std::function<void(TCustomerFX&)>& ASet, int ANotFound, TDbState* AState = nullptr)
{
    // ASet runs before Open so that its criteria are part of the select. It may also replace the
    // select itself, as the search by BestWestern does.
    TCustomerFX q(AState);
    ASet(q);
    q.Open();
    return q.IsEmpty() ? ANotFound : q.Properties().CustomerNumber();
}

// No row and a NULL in the first column both give an empty text. Callers that want a number add
// toInt, which turns that into 0.
QString FirstText(const QString& ASql, const TSqlParams& AParams = {})
{
    TBaseQuery q;
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() || q.FieldValue(0).isNull() ? QString() : q.FieldValue(0).toString();
}

// Looks a number up in the rows of a shared list.
bool FindInList(TCustomerFX& AList, const QString& AKeyField, int AKey, const QString& AResultField, QVariant& AValue)
{
    // Reads the stored rows directly instead of moving the cursor, so a lookup does not disturb a
    // caller who is standing on a row of the same list.
    const TDataSet& rows = AList.ActiveDataset();
    const int key = rows.FieldIndex(AKeyField);
    const int result = rows.FieldIndex(AResultField);
    if (key < 0 || result < 0)
        return false;
    // Only a row set that holds its rows in memory can be scanned this way; any other dataset
    // gives "not found".
    const TRowSet* set = dynamic_cast<const TRowSet*>(&rows);
    if (!set)
        return false;
    // The first match wins. Rows with a NULL key are passed over because toInt makes 0 of NULL,
    // and a search for hotel 0 would otherwise find a local hotel without a number. AValue is left
    // alone when nothing matches.
    for (const TRowSetRow& row : set->AllRows())
        if (!row.Current.at(key).isNull() && row.Current.at(key).toInt() == AKey) {
            AValue = row.Current.at(result);
            return true;
        }
    return false;
}

// The first call may have to read the list from the database; later ones only scan memory.
bool HotelValue(const QString& AKeyField, int AKey, const QString& AResultField, QVariant& AValue)
{
    TCustomerFX& list = TCustomerFX::SharedHotels();
    std::lock_guard lock(SharedList(QStringLiteral("TCustomerFX_SharedHotels")).Lock);
    return FindInList(list, AKeyField, AKey, AResultField, AValue);
}

// The number found for the key in the shared hotel list, -1 when none.
bool HotelNumberValue(const QString& AKeyField, int AKey, const QString& AResultField, int& AResult)
{
    // "Found" is about the row, not the value. A hotel whose DIBSHotelID is NULL gives true and 0,
    // while an unknown hotel gives false and -1.
    QVariant value;
    const bool found = HotelValue(AKeyField, AKey, AResultField, value);
    AResult = found ? value.toInt() : -1;
    return found;
}

// Numbers without a match are dropped. If hotels 3 and 5 belong to customers 310 and 512 and there
// is no hotel 99, "3, 99,5" becomes "310,512". The result can be shorter than the input, so the
// two must not be paired by position.
QString ConvertList(const QString& AList, const QString& AFrom, const QString& ATo)
{
    QStringList out;
    // A blank list returns before the split, which would otherwise give one empty piece and raise
    // below.
    if (AList.trimmed().isEmpty())
        return QString();
    for (const QString& piece : AList.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = piece.trimmed().toInt(&ok);
        // A piece that is no whole number raises instead of being skipped; that includes the empty
        // piece in "3,,5".
        if (!ok)
            throw EOrvantaException(kClass, QStringLiteral("ConvertList"),
                                    QStringLiteral("'%1' is not a valid integer value").arg(piece));
        QVariant value;
        if (HotelValue(AFrom, number, ATo, value))
            out << QString::number(value.toInt());
    }
    return out.join(QLatin1Char(','));
}

} // namespace

// ---------------------------------------------------------------- construction

TCheckedHotelsClientDataset::TCheckedHotelsClientDataset()
{
    // CreateCheckedHotelDataset fills these fields by name, and CheckedHotelsSelect gives a result
    // with the same four names. A field renamed here has to be renamed in both.
    SetFields({TFieldDef{QStringLiteral("HotelNumber"), ftInteger},
               TFieldDef{QStringLiteral("CustomerNumber"), ftInteger}, TFieldDef{QStringLiteral("Name"), ftString, 60},
               TFieldDef{QStringLiteral("Checked"), ftInteger}});
}

TCustomerFX::TCustomerFX(TDbState* AState) : TBaseCustomerFX(AState, kClass) {}

namespace {

// Each phone column and its search copy.
constexpr std::pair<const char*, const char*> kCompactPhones[] = {{"PhoneNumber", "PhoneNumberCompact"},
                                                                  {"CellPhoneNumber", "CellPhoneNumberCompact"}};

// A NULL phone gives a null text rather than an empty one, so the search copy is NULL whenever its
// phone is.
QVariant CompactPhoneValue(const QVariant& APhone)
{
    return APhone.isNull() ? QVariant(QMetaType::fromType<QString>())
                           : QVariant(TCustomerSearch::CompactPhone(APhone.toString()));
}

} // namespace

// Covers the whole table in one statement. Only blanks are taken out, so "12 34 56" becomes
// "123456" while a plus sign or a dash stays. REPLACE of NULL is NULL, which keeps empty phones
// empty in the copy.
int TCustomerFX::FillCompactPhones(TDbState& AState)
{
    return AState.Execute(QStringLiteral("/*TCustomerFX.FillCompactPhones*/UPDATE Customer SET"
                                         " PhoneNumberCompact = REPLACE(PhoneNumber, ' ', ''),"
                                         " CellPhoneNumberCompact = REPLACE(CellPhoneNumber, ' ', '')"));
}

// The copies are computed from what the row holds at that moment, so a change to the phones has to
// be written before this is called.
void TCustomerFX::UpdateCompactPhones(TDbState* AState, int ACustomerNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerFX.UpdateCompactPhones*/UPDATE Customer SET"
                                " PhoneNumberCompact = REPLACE(PhoneNumber, ' ', ''),"
                                " CellPhoneNumberCompact = REPLACE(CellPhoneNumber, ' ', '')"
                                " WHERE CustomerNumber = :pCustomerNumber"));
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.ExecSQL();
}

// The link is read in one direction: the firm is CustomerNumber and the person is
// CustomerLinkNumber. A NULL in MarkAsDeleted counts as not deleted, so such persons appear when
// ADeleted is false. The list is ordered by customer number.
QList<int> TCustomerFX::LinkedContactPersons(TDbState* AState, int AFirm, bool ADeleted)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerFX.LinkedContactPersons*/SELECT CustomerNumber FROM Customer"
                                " WHERE CustomerTypeNumber = 8 AND COALESCE(MarkAsDeleted, 0) = :pDeleted"
                                " AND CustomerNumber IN (SELECT CustomerLinkNumber FROM CustomerLinks"
                                " WHERE CustomerNumber = :pFirm AND LinkTypeNumber = 1) ORDER BY CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("pDeleted"), ADeleted ? 1 : 0);
    q.CommandParams().Set(QStringLiteral("pFirm"), AFirm);
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toInt();
    return numbers;
}

void TCustomerFX::SetLinkedContactPersonsDeleted(TDbState* AState, int AFirm, bool ADeleted, const QDate& ADate)
{
    TBaseQuery q(AState);
    // Only persons not yet marked are updated, so one who was deleted earlier keeps the
    // DeletedDate of that time.
    if (ADeleted) {
        q.SetCommand(QStringLiteral("/*TCustomerFX.SetLinkedContactPersonsDeleted*/UPDATE Customer"
                                    " SET MarkAsDeleted = 1, DeletedDate = :pDate"
                                    " WHERE CustomerTypeNumber = 8 AND COALESCE(MarkAsDeleted, 0) = 0"
                                    " AND CustomerNumber IN (SELECT CustomerLinkNumber FROM CustomerLinks"
                                    " WHERE CustomerNumber = :pFirm AND LinkTypeNumber = 1)"));
        // The same eight digits that the DeletedDate property writes and parses. The parameter is
        // set in this branch alone, because the other statement does not have it.
        q.CommandParams().Set(QStringLiteral("pDate"), ADate.toString(QStringLiteral("yyyyMMdd")));
    } else {
        q.SetCommand(QStringLiteral("/*TCustomerFX.SetLinkedContactPersonsRestored*/UPDATE Customer"
                                    " SET MarkAsDeleted = 0 WHERE CustomerTypeNumber = 8 AND MarkAsDeleted = 1"
                                    " AND CustomerNumber IN (SELECT CustomerLinkNumber FROM CustomerLinks"
                                    " WHERE CustomerNumber = :pFirm AND LinkTypeNumber = 1)"));
    }
    // Both statements use this parameter, so it is set after the choice between them.
    q.CommandParams().Set(QStringLiteral("pFirm"), AFirm);
    q.ExecSQL();
}

// Adds the search copy to a write that contains its phone column, so the two reach the row in one
// statement. A phone that was not assigned leaves its copy alone, and without a table definition
// nothing is derived.
void TCustomerFX::DeriveWrittenValues()
{
    const TTableDef* def = TableDef();
    if (!def)
        return;
    for (const auto& [phone, compact] : kCompactPhones) {
        const int at = def->Exist(QLatin1String(phone));
        if (at >= 0 && def->Items(at).IsAssigned())
            SetValues(QLatin1String(compact), CompactPhoneValue(def->Items(at).FieldValue));
    }
}

// The counterpart for a row in the client. There is no test for assignment here: the copy is
// computed from whatever the phone field holds now. A select that lacks either column of a pair
// skips that pair.
void TCustomerFX::DeriveClientValues(TBasicClient& AClient)
{
    for (const auto& [phone, compact] : kCompactPhones)
        if (AClient.FieldExists(QLatin1String(phone)) && AClient.FieldExists(QLatin1String(compact)))
            AClient.SetFieldValue(AClient.FieldIndex(QLatin1String(compact)),
                                  CompactPhoneValue(AClient.FieldByName(QLatin1String(phone))));
}

void TCustomerFX::SetSelect(const QString& AProcName, const QString& AText)
{
    SelectSQL().Add(ClassName(), AProcName, AText);
}

TChosenTypeSet TCustomerFX::CSV2CustomerTypeSet(const QString& ACSVStr)
{
    return EnumSetFromDigits(ACSVStr, ctDummy, ctNotDefined);
}

// ---------------------------------------------------------------- hotel selections

void TCustomerFX::SelectHotelsOnly()
{
    // The conditions are added to those already there, so this can follow other selections. Except
    // for the kind condition they name the Customer table, so the select has to contain it under
    // that name.
    WhereSQL().Add(QStringLiteral("AND (%1)").arg(HotelKindCondition()));
    // The brackets matter: AND binds tighter than OR, and without them any row with LocalHotel = 1
    // would pass, whatever its kind. A local hotel counts even when it has no hotel number.
    WhereSQL().Add(QStringLiteral("AND (Customer.HotelNumber>0 OR Customer.LocalHotel=1)"));
    WhereSQL().Add(QStringLiteral("AND COALESCE(Customer.MarkAsDeleted, 0) = 0"));
}

void TCustomerFX::SelectHotelBasics()
{
    // Add appends, so an earlier select has to go first or the two would end up in one text.
    SelectSQL().Clear();
    SelectSQL().Add(QStringLiteral("/*TCustomerFX.SelectHotelCustomerNumbers*/ SELECT CustomerNumber, HotelNumber, "
                                   "LastName FROM Customer"));
    SelectHotelsOnly();
}

void TCustomerFX::SelectHotelsExtended()
{
    QString products;
    // The position decides the column: the first name is the alias of OvernightProductNumber1 and
    // the eighth that of OvernightProductNumber8. Reordering the names would give callers another
    // product under a known name.
    const char* names[] = {"SingleOvernightProductNumber",     "GroupOvernightProductNumber",
                           "ConferenceOvernightProductNumber", "WalkInOvernightProductNumber",
                           "DaymeetingOvernightProductNumber", "InternetOvernightProductNumber",
                           "OtherOvernightProduct1Number",     "OtherOvernightProduct2Number"};
    // A hotel without a row in CustomerFieldsPerHotel stays in the result through the left join,
    // and COALESCE turns its products into 0.
    for (int i = 0; i < 8; ++i)
        products +=
            QStringLiteral(", COALESCE(H.OvernightProductNumber%1, 0) AS %2").arg(i + 1).arg(QLatin1String(names[i]));
    // The hotel terms keep no allotment of their own: a hotel's first allotment is
    // the lowest of its allotments at that hotel.
    SetSelect(
        QStringLiteral("SelectHotelsExtended"),
        QStringLiteral("SELECT Customer.*, COALESCE((SELECT MIN(A.AllotmentNumber) FROM CustomerAllotmentsXTab A"
                       " WHERE A.CustomerNumber = Customer.CustomerNumber AND A.HotelNumber = Customer.HotelNumber),"
                       " 0) AS AllotmentNumber1%1 FROM Customer "
                       "LEFT JOIN CustomerFieldsPerHotel H ON H.CustomerNumber = Customer.CustomerNumber "
                       "AND H.HotelNumber = Customer.HotelNumber")
            .arg(products));
    SelectHotelsOnly();
}

void TCustomerFX::SelectHotelsByLocation(int ALocationID)
{
    SetSelect(QStringLiteral("SelectHotelsByLocation"),
              QStringLiteral("SELECT Customer.* FROM Customer LEFT JOIN LocationCustomerXTab "
                             "ON Customer.CustomerNumber = LocationCustomerXTab.FKCustomerNumber"));
    WhereSQL().Add(QStringLiteral("AND FKLocationID = %1").arg(ALocationID));
}

void TCustomerFX::SelectHotelsByLocationCSV(const QString& ALocationIdCSV)
{
    // The check comes first, so a bad list raises before the query has been changed.
    const QString ids = NumberList(QStringLiteral("SelectHotelsByLocationCSV"), ALocationIdCSV);
    // DISTINCT is needed because a hotel linked to two of the listed locations would come twice.
    // An empty list becomes IN (NULL), which is true for no row: no locations chosen gives no
    // hotels.
    SetSelect(QStringLiteral("SelectHotelsByLocationCSV"),
              QStringLiteral("SELECT DISTINCT Customer.* FROM Customer JOIN LocationCustomerXTab "
                             "ON Customer.CustomerNumber = LocationCustomerXTab.FKCustomerNumber"
                             "  AND LocationCustomerXTab.FKLocationID IN (%1)")
                  .arg(ids.isEmpty() ? QStringLiteral("NULL") : ids));
    // Earlier conditions are dropped so that only the hotel conditions below apply.
    WhereSQL().Clear();
    SelectHotelsOnly();
}

namespace {

// HotelNumber, CustomerNumber, Name and Checked (1 for the hotels of the list).
QString CheckedHotelsSelect(TCustomerFX& AQuery, const QString& AMethod, const QString& AHotelList, bool ADistinct)
{
    // Besides returning the text, this sets the select mode and the pHotelList parameter on the
    // query, so the text works only on the query passed in. With the list "3,5" hotel 3 gets
    // Checked 1 and hotel 4 gets 0. An empty list makes the column a plain 0 for every hotel.
    const QString hotels = NumberList(AMethod, AHotelList);
    AQuery.SetSelectMode({smCustom});
    AQuery.Params().Set(QStringLiteral("pHotelList"), hotels);
    return QStringLiteral("/*TCustomerFX.CheckedHotelsSelect*/SELECT %1Customer.HotelNumber, Customer.CustomerNumber, "
                          "Customer.LastName AS Name, %2 "
                          "AS Checked FROM Customer")
        .arg(ADistinct ? QStringLiteral("DISTINCT ") : QString(),
             hotels.isEmpty() ? QStringLiteral("0")
                              : QStringLiteral("CASE WHEN IsHotelInHotelList(Customer.HotelNumber, :pHotelList)=1 "
                                               "THEN 1 ELSE 0 END"));
}

} // namespace

void TCustomerFX::SelectWithHotelsChecked(const QString& AHotelList, int AUserIdNumber, THotelSortOrder ASortOrder)
{
    SetSelect(QStringLiteral("SelectWithHotelsChecked"),
              CheckedHotelsSelect(*this, QStringLiteral("SelectWithHotelsChecked"), AHotelList, true));
    // Appends a join, so it has to come after the select above. A negative user number adds
    // nothing and lists all hotels.
    SelectWithPersonelHotel(AUserIdNumber);
    SelectHotelsOnly();
    SetOrderBySQL(ASortOrder == hsoName ? QStringLiteral("ORDER BY Customer.LastName")
                                        : QStringLiteral("ORDER BY Customer.HotelNumber"));
}

void TCustomerFX::SelectWithHotelsCheckedSortedByName(const QString& AHotelList)
{
    SetSelect(QStringLiteral("SelectWithHotelsChecked"),
              CheckedHotelsSelect(*this, QStringLiteral("SelectWithHotelsCheckedSortedByName"), AHotelList, false));
    SelectHotelsOnly();
    SetOrderBySQL(QStringLiteral("ORDER By Customer.HotelNumber"));
}

// The inner join keeps only the hotels linked to the user. The text is appended directly, so what
// is already in the select has to end with its FROM clause or another join.
void TCustomerFX::SelectWithPersonelHotel(int AUserIdNumber)
{
    // Negative means no restriction; 0 is a user number like any other here.
    if (AUserIdNumber < 0)
        return;
    SelectSQL().Add(QStringLiteral("  JOIN PersonelHotelXTab ON PersonelHotelXTab.FK_HotelCustomerNumber = "
                                   "Customer.CustomerNumber  AND PersonelHotelXTab.FK_UserIdNumber = %1")
                        .arg(AUserIdNumber));
}

void TCustomerFX::SelectForSharedHotels()
{
    SelectSQL().Add(QStringLiteral("/*TCustomerFX.SelectForSharedHotels*/SELECT Customer.* FROM Customer"));
}

void TCustomerFX::SelectHotelNumberExists(int AHotelNumber)
{
    SetSelect(QStringLiteral("SelectHotelNumberExists"), QStringLiteral("SELECT Customer.HotelNumber FROM Customer"));
    WhereSQL().Clear();
    // -1 finds customers without a hotel number. No condition on kind or deletion is added, so a
    // number held by a deleted customer still counts as existing.
    WhereSQL().Add(QStringLiteral("AND COALESCE(HotelNumber, -1) = %1").arg(AHotelNumber));
}

void TCustomerFX::SelectStayLocationNumber(int AHotelNumber)
{
    // Starts from cleared SQL because the hotel is picked in the join itself, which needs no
    // further conditions.
    ClearSQL(false);
    SetSelect(QStringLiteral("SelectStayLocationNumber"),
              QStringLiteral(
                  "SELECT FKLocationID FROM LocationCustomerXTab "
                  "JOIN Customer ON Customer.CustomerNumber = LocationCustomerXTab.FKCustomerNumber "
                  "AND Customer.HotelNumber = %1 "
                  "JOIN Location ON Location.Id = LocationCustomerXTab.FKLocationID AND Location.LocationType <> 4")
                  .arg(AHotelNumber));
}

void TCustomerFX::OrderByHotelNumber()
{
    SetOrderBySQL(QStringLiteral("ORDER BY HotelNumber"));
}
void TCustomerFX::OrderByLastName()
{
    SetOrderBySQL(QStringLiteral("ORDER BY LastName"));
}
void TCustomerFX::OrderByFlagD()
{
    SetOrderBySQL(QStringLiteral("ORDER BY FlagD"));
}

// ---------------------------------------------------------------- shared hotel lists

namespace {

// A shared hotel list read anew: every hotel row (of the user's hotels when a
// user number of 0 or more is given), in the set-up order.
std::unique_ptr<TCustomerFX> ReadHotelList(int AUserIdNumber)
{
    // The order follows the text being built: the select, then the join appended to it, then the
    // conditions and the sort. Only then is the client opened, whose rows in memory serve the
    // later lookups.
    auto list = std::make_unique<TCustomerFX>();
    list->SelectForSharedHotels();
    list->SelectWithPersonelHotel(AUserIdNumber);
    list->SelectHotelsOnly();
    OrderAsSetUp(*list);
    list->Client().Open();
    return list;
}

} // namespace

// Read on first use, under the lock, so that threads arriving together share one read. The
// reference is to an object owned by the shared entry and ends with ResetSharedHotels, so callers
// fetch it again rather than keep it.
TCustomerFX& TCustomerFX::SharedHotels()
{
    TSharedList& shared = SharedList(QStringLiteral("TCustomerFX_SharedHotels"));
    std::lock_guard lock(shared.Lock);
    if (!shared.List)
        shared.List = ReadHotelList(-1);
    return *shared.List;
}

TCustomerFX& TCustomerFX::SharedHotelsLogin()
{
    TSharedList& shared = SharedList(QStringLiteral("TCustomerFX_SharedHotelsLogin"));
    std::lock_guard lock(shared.Lock);
    // Kept for the user it was read for; another user signing in gets his own.
    const int user = SignedInUser();
    // If the list was read for user 7 and user 9 is signed in now, it is read again. The old list
    // is destroyed then, and references to it end.
    if (!shared.List || shared.UserIdNumber != user) {
        shared.List = ReadHotelList(user);
        shared.UserIdNumber = user;
    }
    return *shared.List;
}

// The list and the values read alongside it are dropped together, since those values describe the
// same hotels. The next call of SharedHotels reads anew.
void TCustomerFX::ResetSharedHotels()
{
    TSharedList& shared = SharedList(QStringLiteral("TCustomerFX_SharedHotels"));
    std::lock_guard lock(shared.Lock);
    shared.List.reset();
    shared.Values.clear();
}

// Remembers a value per customer and name until the list is reset. Only the name tells values of
// one customer apart, so two different readers must not use the same name.
QVariant TCustomerFX::SharedHotelValue(int ACustomerNumber, const QString& AName,
                                       const std::function<QVariant()>& ARead)
{
    SharedHotels();
    TSharedList& shared = SharedList(QStringLiteral("TCustomerFX_SharedHotels"));
    std::lock_guard lock(shared.Lock);
    const QPair<int, QString> key{ACustomerNumber, AName};
    const auto known = shared.Values.constFind(key);
    // The test is for the presence of the key, so a result without a value is remembered too and
    // is not read again.
    if (known != shared.Values.constEnd())
        return *known;
    // Runs under the lock, so a second thread asking for the same key waits and then finds the
    // value. If the reader raises, nothing is stored and the next call tries again.
    const QVariant value = ARead();
    shared.Values.insert(key, value);
    return value;
}

bool TCustomerFX::ShowAllInHotelList()
{
    // An entry for all hotels makes sense only for a user who may see every one, and only when
    // there are several. With 5 hotels, a user with 5 gets it and a user with 3 does not; with a
    // single hotel nobody does.
    const int all = SharedHotels().Client().RecordCount();
    return SharedHotelsLogin().Client().RecordCount() == all && all > 1;
}

bool TCustomerFX::GetCustomerNumberFromHotelNumber(int AHotelNumber, int& ACustomerNumber)
{
    return HotelNumberValue(Def::HotelNumber(), AHotelNumber, Def::CustomerNumber(), ACustomerNumber);
}

bool TCustomerFX::GetHotelNumberFromCustomerNumber(int ACustomerHotelNumber, int& AHotelNumber)
{
    return HotelNumberValue(Def::CustomerNumber(), ACustomerHotelNumber, Def::HotelNumber(), AHotelNumber);
}

QString TCustomerFX::GetCustomerNumbersFromHotelNumbers(const QString& AHotelNumbers)
{
    return ConvertList(AHotelNumbers, Def::HotelNumber(), Def::CustomerNumber());
}

QString TCustomerFX::GetHotelNumbersFromCustomerNumbers(const QString& ACustomerHotelNumberCSV)
{
    return ConvertList(ACustomerHotelNumberCSV, Def::CustomerNumber(), Def::HotelNumber());
}

QString TCustomerFX::GetHotelNameFromHotelNumber(int AHotelNumber)
{
    QVariant value;
    return HotelValue(Def::HotelNumber(), AHotelNumber, Def::LASTNAME(), value) ? value.toString() : QString();
}

QString TCustomerFX::LookupHotelOrgNoByCustomerNumber(int AHcn)
{
    QVariant value;
    return HotelValue(Def::CustomerNumber(), AHcn, Def::COMPANYNUMBER(), value) ? value.toString().trimmed()
                                                                                : QString();
}

bool TCustomerFX::GetDIBSHotelIDFromHotelNumber(int AHotelNumber, int& ADIBSHotelID)
{
    return HotelNumberValue(Def::HotelNumber(), AHotelNumber, Def::DIBSHotelID(), ADIBSHotelID);
}

bool TCustomerFX::GetLocalGiftTokenNumberFromHotelNumber(int AHotelNumber, int& ALocalGiftTokenNumber)
{
    return HotelNumberValue(Def::HotelNumber(), AHotelNumber, Def::GlobalGiftTokenHotelId(), ALocalGiftTokenNumber);
}

// The two lists run in parallel: the text at position i belongs to the hotel number at position i.
// Both are emptied first, so what the caller had in them is lost.
void TCustomerFX::HotelsOnlyAsStrings(QStringList& AHotelList, QList<int>& AHotelNumbers)
{
    AHotelList.clear();
    AHotelNumbers.clear();
    TCustomerFX& list = SharedHotels();
    TBasicClient& rows = list.Client();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        AHotelList << rows.FieldByName(Def::FIRSTNAME()).toString() + QStringLiteral(", ")
                          + rows.FieldByName(Def::LASTNAME()).toString();
        AHotelNumbers << rows.FieldByName(Def::HotelNumber()).toInt();
    }
}

std::unique_ptr<TCheckedHotelsClientDataset> TCustomerFX::CreateCheckedHotelDataset(const QString& AHotelList,
                                                                                    bool AShowAllHotels)
{
    auto result = std::make_unique<TCheckedHotelsClientDataset>();
    // The commas at both ends let each number be searched with its own commas: ",12,5," contains
    // ",5," but not ",1,", so hotel 1 is not taken for part of 12. The list must be written
    // without blanks, since "12, 5" does not contain ",5,".
    const QString chosen = QStringLiteral(",%1,").arg(AHotelList);
    TBasicClient& rows = (AShowAllHotels ? SharedHotels() : SharedHotelsLogin()).Client();
    // Walks the rows without moving the shared list's cursor.
    for (const TRowSetRow& row : rows.AllRows()) {
        const int hotel = row.Current.at(rows.FieldIndex(Def::HotelNumber())).toInt();
        result->Append();
        result->SetFieldByName(QStringLiteral("HotelNumber"), hotel);
        result->SetFieldByName(QStringLiteral("CustomerNumber"),
                               row.Current.at(rows.FieldIndex(Def::CustomerNumber())));
        result->SetFieldByName(QStringLiteral("Name"), row.Current.at(rows.FieldIndex(Def::LASTNAME())));
        result->SetFieldByName(QStringLiteral("Checked"),
                               chosen.contains(QStringLiteral(",%1,").arg(hotel), Qt::CaseInsensitive) ? 1 : 0);
        result->Post();
    }
    // Appending leaves the new dataset at its last row; the caller gets it at the first.
    result->First();
    return result;
}

// Takes the hotel role away from every hotel: with no number and LocalHotel 0 a row no longer
// meets SelectHotelsOnly. The rows are walked in the client's memory, so changing the very columns
// they were selected by does not upset the loop.
void TCustomerFX::ResetAllHotels(TDbState* AState)
{
    TCustomerFX q(AState);
    q.SelectHotelsOnly();
    TBasicClient& rows = q.Client();
    rows.Open();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        rows.SetFieldByName(Def::HotelNumber(), QVariant());
        // LocalHotel is touched only where it is set, so other rows get a change to the hotel
        // number alone.
        if (rows.FieldByName(Def::LocalHotel()).toInt() != 0)
            rows.SetFieldByName(Def::LocalHotel(), 0);
        rows.Post();
    }
    // Until this call the changes exist in the client only; with no hotels there is nothing to
    // send.
    if (rows.UpdatesPending())
        rows.ApplyUpdates(0);
}

bool TCustomerFX::HotelNumberExists(int AHotelNumber)
{
    TCustomerFX q;
    q.SelectHotelNumberExists(AHotelNumber);
    q.Open();
    return !q.IsEmpty();
}

// The name is bound and not pasted in. The sort makes the lowest customer number win when several
// hotels share a name.
QString TCustomerFX::HotelNumberFromLastNameSQL()
{
    return QStringLiteral("/*TCustomerFX.GetHotelNumberFromLastName*/SELECT HotelNumber "
                          "FROM Customer WHERE %1 AND LastName = :pLastName "
                          "ORDER BY CustomerNumber")
        .arg(HotelKindCondition());
}

int TCustomerFX::GetHotelNumberFromLastName(const QString& ALastName)
{
    TSqlParams params;
    params.Set(QStringLiteral("pLastName"), ALastName);
    // No such hotel and a hotel without a number both give 0.
    return FirstText(HotelNumberFromLastNameSQL(), params).toInt();
}

QString TCustomerFX::GetLocalHotelName()
{
    TCustomerFX q;
    q.Properties().SetLocalHotel(true);
    q.SetOrderBySQL(QStringLiteral("ORDER BY CustomerNumber"));
    q.Open();
    return q.IsEmpty() ? QString() : (q.Properties().FIRSTNAME() + q.Properties().LASTNAME()).trimmed();
}

QString TCustomerFX::LocalHotelCountSQL()
{
    return QStringLiteral("/*TCustomerFX.AllowLocalHotelSetting*/SELECT COUNT(*) FROM Customer WHERE %1 "
                          "AND LocalHotel = 1 AND MarkAsDeleted = 0 AND COALESCE(HotelNumber, 0) >= 0")
        .arg(HotelKindCondition());
}

bool TCustomerFX::AllowLocalHotelSetting(TChosenType ACustomerType)
{
    // Other kinds are refused without asking the database. For a hotel the setting is allowed only
    // while the count is 0, which is how a second local hotel is prevented.
    if (ACustomerType != ctHotelKind)
        return false;
    return FirstText(LocalHotelCountSQL()).toInt() == 0;
}

QString TCustomerFX::FennvikSwedenCountSQL()
{
    return QStringLiteral("/*TCustomerFX.IsFennvikSweden*/SELECT COUNT(*) FROM Customer WHERE %1 "
                          "AND LocalHotel = 0 AND LastName = 'Hotel Kirnova'")
        .arg(HotelKindCondition());
}

bool TCustomerFX::IsFennvikSweden()
{
    return FirstText(FennvikSwedenCountSQL()).toInt() > 0;
}

quint32 TCustomerFX::CustomerColor(int ANumber, TCustomerColorNumber ACustomerColorNumber)
{
    TCustomerFX q;
    // ANumber is a customer number or a hotel number, depending on the second argument. Should
    // several customers carry the hotel number, the sort picks the lowest customer number.
    if (ACustomerColorNumber == ccnCustomerNumber)
        q.Properties().SetCustomerNumber(ANumber);
    else
        q.Properties().SetHotelNumber(ANumber);
    q.SetOrderBySQL(QStringLiteral("ORDER BY CustomerNumber"));
    q.Open();
    // The fallback colour is for a customer who does not exist.
    return q.IsEmpty() ? clActiveCaption : static_cast<quint32>(q.Properties().ColourSetting());
}

int TCustomerFX::GetStayLocationNumber(int AHotelNumber)
{
    TCustomerFX q;
    q.SelectStayLocationNumber(AHotelNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// Moves the client's cursor to the hotel. A client that is not open gives false; it is not opened
// here.
bool TCustomerFX::LocateHotel(int AHotelNumber)
{
    if (!HasClient() || !Client().Active())
        return false;
    return Client().Locate(Def::HotelNumber(), {AHotelNumber});
}

bool TCustomerFX::LocateByHotelCustomerNumber(int AHotelCustomerNumber)
{
    return LocateById(AHotelCustomerNumber);
}

// Searches this query's own rows, not the shared list, and leaves the cursor in place. -1 means
// closed or not found; a row found with a NULL number gives 0.
int TCustomerFX::HotelNumberByCustomerNumber(int AHotelCustomerNumber)
{
    if (!HasClient() || !Client().Active())
        return -1;
    QVariant value;
    return FindInList(*this, Def::CustomerNumber(), AHotelCustomerNumber, Def::HotelNumber(), value) ? value.toInt()
                                                                                                     : -1;
}

// Adds the entry for all hotels under customer number -1, which no real customer has. It is left
// out unless ShowAllInHotelList agrees, so a user with some of the hotels is not offered all of
// them. The row is posted to the client and not sent on from here.
void TCustomerFX::InsertAllItem()
{
    if (!HasClient() || !Client().Active() || !ShowAllInHotelList())
        return;
    TBasicClient& rows = Client();
    rows.Insert();
    rows.SetFieldByName(Def::CustomerNumber(), -1);
    rows.SetFieldByName(Def::LASTNAME(), QCoreApplication::translate("CustomerKL", "<All>"));
    rows.Post();
}

// ---------------------------------------------------------------- single-customer lookups

bool TCustomerFX::Exists(int ACustomerNumber)
{
    // Numbers below 1 are answered without a query.
    return ACustomerNumber >= 1 && !OpenCustomer(ACustomerNumber)->IsEmpty();
}

int TCustomerFX::HighestCustomerNumber(TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerFX.HighestCustomerNumber*/SELECT MAX(CustomerNumber) FROM Customer"));
    q.Open();
    // MAX over an empty table still returns one row, holding NULL, so toInt is what gives 0 in
    // that case.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

QString TCustomerFX::GetLastName(int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber);
    return q->IsEmpty() ? QString() : q->Properties().LASTNAME();
}

QString TCustomerFX::GetKeyCode(int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber);
    return q->IsEmpty() ? QString() : q->Properties().KeyCode();
}

bool TCustomerFX::GetNotWanted(int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber);
    return !q->IsEmpty() && q->Properties().NotWanted();
}

bool TCustomerFX::GetPDFConversion(int ANumber)
{
    const auto q = OpenCustomer(ANumber);
    return !q->IsEmpty() && q->Properties().PDFConversion();
}

bool TCustomerFX::InvoiceFeeOn(int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber);
    // Only a stored 1 is on; any other number is off, and so is a missing customer.
    return !q->IsEmpty() && q->Properties().InvoiceFee() == 1;
}

int TCustomerFX::GetInvoiceAutoSettingID(int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber);
    return q->IsEmpty() ? 0 : q->Properties().FK_InvoiceAutoSettingId();
}

TChosenType TCustomerFX::GetCustomerTypeNumber(int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber);
    // ctDummy says that there is no such customer. GetChosenType keeps this apart from a failed
    // read, for which it returns ctNotDefined.
    return q->IsEmpty() ? ctDummy : static_cast<TChosenType>(q->Properties().CustomerTypeNumber());
}

// Made for callers that cannot deal with an exception: a failing query comes back as a type of its
// own.
TChosenType TCustomerFX::GetChosenType(int ANumber)
{
    try {
        return GetCustomerTypeNumber(ANumber);
    } catch (const std::exception&) {
        return ctNotDefined;
    }
}

int TCustomerFX::GetCustomerSplitBill(int ACustomerNumber)
{
    // Passing no state makes the lookup use the default, read-only one.
    return GetCustomerSplitBill(nullptr, ACustomerNumber);
}

int TCustomerFX::GetCustomerSplitBill(TDbState* AState, int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber, AState);
    // A missing customer gives -1 here, unlike the 0 of the guest type and purpose code lookups
    // below.
    return q->IsEmpty() ? -1 : q->Properties().SplitBillNumber();
}

int TCustomerFX::GetCustomerGuestTypeNumber(TDbState* AState, int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber, AState);
    return q->IsEmpty() ? 0 : q->Properties().GuestTypeNumber();
}

int TCustomerFX::GetCustomerPurposeCodeNumber(TDbState* AState, int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber, AState);
    return q->IsEmpty() ? 0 : q->Properties().PurposeCodeNumber();
}

QString TCustomerFX::GetFlagD(TDbState* AState, int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber, AState);
    return q->IsEmpty() ? QString() : q->Properties().FLAGD();
}

QString TCustomerFX::GetMemberCard(TDbState* AState, int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber, AState);
    return q->IsEmpty() ? QString() : q->Properties().MemberCardNumber();
}

void TCustomerFX::GetSegmentAndPOS(int ACustomerNumber, int& ASegment, int& APOS)
{
    const auto q = OpenCustomer(ACustomerNumber);
    ASegment = q->IsEmpty() ? 0 : q->Properties().SegmentNumber();
    APOS = q->IsEmpty() ? 0 : q->Properties().PointOfSaleNumber();
}

bool TCustomerFX::IsCustomerMarkedAsDeleted(int ACustomerNumber)
{
    if (ACustomerNumber < 1)
        return false;
    // Number and mark are both criteria, so a row comes back only for a customer who exists and is
    // marked. A missing customer gives false, the same as one who is not deleted.
    TCustomerFX q;
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Properties().SetMARKASDELETED(1);
    q.Open();
    return !q.IsEmpty();
}

bool TCustomerFX::IsAnonymized(int ACustomerNumber)
{
    if (ACustomerNumber < 1)
        return false;
    const auto q = OpenCustomer(ACustomerNumber);
    return !q->IsEmpty() && q->Properties().CustomerAnonymized();
}

QString TCustomerFX::GetDebitorAccount(int ACustomerNumber)
{
    if (ACustomerNumber < 1)
        return QString();
    TSqlParams params;
    params.Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    // Reads the one column with a bound number instead of opening the whole customer. A customer
    // without an account and an unknown customer both give an empty text.
    return FirstText(QStringLiteral("/*TCustomerFX.GetDebitorAccount*/SELECT DebtorAccount FROM Customer "
                                    "WHERE CustomerNumber = :pCustomerNumber"),
                     params);
}

int TCustomerFX::GetBonusPaymentNumber(int ACustomerNumber, int /*AHotelNumber*/)
{
    // One query per process, prepared once.
    auto& shared = GetNexus().FindOrCreate<TSharedList>(QStringLiteral("TCustomerFX_GetBonusPaymentNumber"), [] {
        return std::make_unique<TSharedList>(QStringLiteral("TCustomerFX_GetBonusPaymentNumber"));
    });
    // Held to the end of the method: all callers share one query object, and another thread
    // changing the customer number between Open and the reading would give this caller a wrong
    // answer.
    std::lock_guard lock(shared.Lock);
    // The select is set once, when the query is created; later calls change only the customer
    // number.
    if (!shared.List) {
        shared.List = std::make_unique<TCustomerFX>();
        shared.List->SelectBonusPayment();
    }
    TCustomerFX& q = *shared.List;
    // The query is closed before the number is set, so that the number counts as criterion for the
    // Open that follows.
    q.Close();
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    const int result = q.IsEmpty() || !q.FieldExist(Def::BonusPaymentNumber()) ? 0
                                                                               : q.Properties().BonusPaymentNumber();
    // The result has been copied by now, so the query can be closed and does not hold its rows
    // until the next call.
    q.Close();
    return result;
}

int TCustomerFX::GetMaxCustomerNumber(TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCustomerFX.GetMaxCustomerNumber*/ SELECT MAX(CustomerNumber) FROM Customer"));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// ---------------------------------------------------------------- composed texts

bool TCustomerFX::GetCustomerFullName(int ACustomerNumber, QString& AFullName, bool AExtended)
{
    // Emptied first, so a caller who ignores the result finds no name left from an earlier call.
    AFullName.clear();
    const auto q = OpenCustomer(ACustomerNumber);
    if (q->IsEmpty())
        return false;
    // Trimming removes the blank in the middle when one of the two names is missing.
    AFullName = (q->Properties().FIRSTNAME() + QLatin1Char(' ') + q->Properties().LASTNAME()).trimmed();
    // Customer 17 gets "17: " in front of the name. The name is inserted last, so a percent sign
    // with a digit in it is not taken for a place to fill.
    if (AExtended)
        AFullName = QStringLiteral("%1: %2").arg(ACustomerNumber).arg(AFullName);
    return true;
}

QString TCustomerFX::GetCustomerRoomOwnerInfo(int ACustomerNumber)
{
    const auto q = OpenCustomer(ACustomerNumber);
    if (q->IsEmpty())
        return QString();
    return (q->Properties().FIRSTNAME() + QLatin1Char(' ') + q->Properties().LASTNAME()
            + QStringLiteral("(%1)").arg(ACustomerNumber))
        .trimmed();
}

QString TCustomerFX::GetLanguage(int ACustomerNumber, int& ACountryNumber)
{
    TCustomerFX q;
    // The select has a parameter for the customer number in its join, so the number is set as a
    // parameter after the select and not as a criterion.
    q.SelectWithCountry();
    q.Params().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    q.Open();
    // The join is an inner one: a customer without a country gives no row. The text is then empty
    // and ACountryNumber keeps what the caller had in it. A country without a language code gives
    // 'en'.
    if (q.IsEmpty())
        return QString();
    ACountryNumber = q.FieldByName(QStringLiteral("CountryNumber")).toInt();
    return q.FieldByName(QStringLiteral("Language")).toString();
}

QString TCustomerFX::GetCustomerOnAllotment(int AAllotmentNumber, int AHotelNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("pAllotmentNumber"), AAllotmentNumber);
    params.Set(QStringLiteral("pHotelNumber"), AHotelNumber);
    TBaseQuery q;
    // A negative hotel number searches all hotels, through the first half of the OR. Deleted
    // customers are left out, and of several the one with the lowest number is used.
    q.SetCommand(
        QStringLiteral("/*TCustomerFX.GetCustomerOnAllotment*/SELECT Customer.CustomerNumber, Customer.LastName "
                       "FROM Customer JOIN CustomerAllotmentsXTab X ON X.CustomerNumber = Customer.CustomerNumber "
                       "WHERE X.AllotmentNumber = :pAllotmentNumber "
                       "AND (:pHotelNumber < 0 OR X.HotelNumber = :pHotelNumber) "
                       "AND COALESCE(Customer.MarkAsDeleted, 0) = 0 ORDER BY Customer.CustomerNumber"));
    q.CommandParams() = params;
    q.Open();
    return q.IsEmpty() ? QString()
                       : QStringLiteral("%1 %2").arg(q.FieldValue(0).toInt()).arg(q.FieldValue(1).toString());
}

TCustomerPhoneNumbers TCustomerFX::GetReservationAddressPhoneNumber(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TCustomerFX.GetReservationAddressPhoneNumber*/SELECT A.PHONE, A.Cell, A.COUNTRYCODE "
                                "FROM Reservations R JOIN ReservationAddressXTab X "
                                "ON X.REFERENCENUMBER = R.ReferenceNumber AND X.GUESTNUMBER = R.GuestNumber "
                                "AND X.AddressTypeNumber = 1 "
                                "JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER "
                                "WHERE R.ReferenceNumber = :pReferenceNumber AND R.GuestNumber = :pGuestNumber"));
    q.CommandParams().Set(QStringLiteral("pReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuestNumber"), AGuestNumber);
    q.Open();
    // Without an address of type 1 for this guest all the texts are empty, so callers need no
    // separate sign for "not found".
    if (q.IsEmpty())
        return {};
    // The values are filled by position, so their order has to follow the columns of the select:
    // phone, cell, country code.
    return {q.FieldValue(0).toString(), q.FieldValue(1).toString(), q.FieldValue(2).toString()};
}

QString TCustomerFX::GetCellOrLandlinePhoneNumber(int AReferenceNumber, int AGuestNumber)
{
    const TCustomerPhoneNumbers numbers = GetReservationAddressPhoneNumber(AReferenceNumber, AGuestNumber);
    // The cell number is preferred and the landline used when there is none. If both are missing
    // the result is empty.
    return numbers.Cell.isEmpty() ? numbers.Phone : numbers.Cell;
}

// ---------------------------------------------------------------- found by another key

namespace {

// The first customer of the kind whose text column holds the value (bound).
int CustomerOfKindByText(const QString& AColumn, const QString& AValue, TChosenType AKind)
{
    // The column is chosen by the caller and the value is set on the query as a criterion beside
    // the kind. -1 is the answer when no customer fits.
    return FirstCustomerNumber(
        [&](TCustomerFX& q) {
            q.SetAsString(AColumn, AValue);
            q.Properties().SetCustomerTypeNumber(AKind);
        },
        -1);
}

} // namespace

int TCustomerFX::GetCustomerNumberFromCVRNumber(const QString& ACVRNumber, TChosenType ACustomerType)
{
    return CustomerOfKindByText(Def::COMPANYNUMBER(), ACVRNumber.trimmed(), ACustomerType);
}

int TCustomerFX::GetCustomerNumberFromPhoneNumber(const QString& APhoneNumber, TChosenType ACustomerType)
{
    return CustomerOfKindByText(Def::PHONENUMBER(), APhoneNumber.trimmed(), ACustomerType);
}

int TCustomerFX::GetCustomerNumberFromMemberCardNumber(const QString& ANumber, TChosenType ACustomerType)
{
    return CustomerOfKindByText(Def::MemberCardNumber(), ANumber, ACustomerType);
}

int TCustomerFX::GetCustomerNumberFromExternalID(const QString& AExternalID)
{
    return FirstCustomerNumber([&](TCustomerFX& q) { q.Properties().SetExternalID(AExternalID); }, -1);
}

int TCustomerFX::GetCustomerNumberFromFlagD(TDbState* AState, const QString& AFlagD)
{
    return FirstCustomerNumber([&](TCustomerFX& q) { q.Properties().SetFLAGD(AFlagD); }, -1, AState);
}

int TCustomerFX::GetCustomerNumberFromBestWestern(int ABWRID)
{
    // Here 0 means not found, where the other searches by key return -1; a caller's test has to
    // match.
    return FirstCustomerNumber([&](TCustomerFX& q) { q.SelectCustomerByBestWestern(ABWRID); }, 0);
}

// ---------------------------------------------------------------- other class functions

bool TCustomerFX::CustomerHasSignatureFile(int ACustomerNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    params.Set(QStringLiteral("pFileGroup"), 7);
    // COUNT returns a row even when nothing matches, so the number can be compared directly. The
    // file group is fixed here, while SignatureFileAttachment leaves it to the caller.
    return FirstText(QStringLiteral("/*TCustomerFX.CustomerHasSignatureFile*/SELECT COUNT(*) FROM Attachment "
                                    "JOIN CustomerAttachmentXTab ON CustomerAttachmentXTab.AttachmentNumber = "
                                    "Attachment.AttachmentNumber "
                                    "WHERE CustomerAttachmentXTab.CustomerNumber = :pCustomerNumber "
                                    "AND Attachment.FileGroup = :pFileGroup"),
                     params)
               .toInt()
           > 0;
}

int TCustomerFX::CustomersByPersonelCount(const QString& APersonelNumbers, bool ANegate)
{
    TCustomerFX q;
    q.SelectCustomersByPersonelCount(APersonelNumbers, ANegate);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CustomerCount")).toInt();
}

QStringList TCustomerFX::GetMemberCardSiblings(int AID, const QString& AValue1, const QString& AValue2)
{
    QStringList lines;
    // Runs once per card with a query of its own, so the criterion of the first card is not mixed
    // with the second. Within a card the lines follow the customer number.
    auto add = [&](const QString& card) {
        TCustomerFX q;
        q.Properties().SetMemberCardNumber(card);
        q.SetOrderBySQL(QStringLiteral("ORDER BY CustomerNumber"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const int number = q.Properties().CustomerNumber();
            // The customer being looked at holds the card too and would otherwise be listed as his
            // own sibling.
            if (number == AID)
                continue;
            const QString first = q.Properties().FIRSTNAME();
            // Without a first name the blank is left out, so the name does not start with one.
            const QString name = first.isEmpty() ? q.Properties().LASTNAME()
                                                 : first + QLatin1Char(' ') + q.Properties().LASTNAME();
            lines << QStringLiteral("%1 %2, %3")
                         .arg(QCoreApplication::translate("CustomerKL", "Customer"))
                         .arg(number)
                         .arg(name);
        }
    };
    add(AValue1);
    if (!AValue2.isEmpty())
        add(AValue2);
    return lines;
}

// ---------------------------------------------------------------- instance operations

bool TCustomerFX::LocateById(int AValue)
{
    if (!Active() && !(HasClient() && Client().Active()))
        return false;
    // An open client goes before the query itself, since its rows are the ones a caller works
    // with. Whichever is used has its cursor moved.
    if (HasClient() && Client().Active())
        return Client().Locate(Def::CustomerNumber(), {AValue});
    return Locate(Def::CustomerNumber(), {AValue});
}

QString TCustomerFX::GetAllAsCSV(const QString& AFieldName)
{
    QStringList values;
    // Takes the client's rows when it is open and the query's own rows otherwise.
    TDataSet& rows = HasClient() && Client().Active() ? static_cast<TDataSet&>(Client())
                                                      : static_cast<TDataSet&>(*this);
    // A NULL becomes an empty piece, as in "3,,5", so a column with gaps does not give a list that
    // ConvertList accepts. The walk leaves the cursor at the end.
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(AFieldName).toString();
    return values.join(QLatin1Char(','));
}

QString TCustomerFX::GetFullName(int ASwitchFirstLastAttentionName) const
{
    const QString last = Properties().LASTNAME();
    const int kind = Properties().CustomerTypeNumber();
    // Only guests and contact persons have a name in two parts; for any other type the last name
    // is the whole name.
    if (kind != ctGuest && kind != ctContactPerson)
        return last;
    const QString first = Properties().FIRSTNAME();
    if (first.isEmpty()) {
        const int comma = last.indexOf(QLatin1Char(','));
        // A full name may stand in the last name alone, as "Last, First". Switching turns it into
        // "First Last", with blanks around both parts trimmed; without switching, or without a
        // comma, it is returned as it is.
        if (ASwitchFirstLastAttentionName != 0 && comma >= 0)
            return last.mid(comma + 1).trimmed() + QLatin1Char(' ') + last.left(comma).trimmed();
        return last;
    }
    // With both names present the switch works the other way round: 0 gives "First Last", anything
    // else "Last, First".
    return ASwitchFirstLastAttentionName != 0 ? last + QStringLiteral(", ") + first : first + QLatin1Char(' ') + last;
}

bool TCustomerFX::CanPostLedger(bool ACheckDeptorAccount) const
{
    // The account matters only when the caller asks for the check; without it, posting is always
    // allowed.
    return !ACheckDeptorAccount || !Properties().DebtorAccount().isEmpty();
}

bool TCustomerFX::CanPostLedger(TResultCodeFolioSet& AResultCodeSet, bool ACheckDeptorAccount) const
{
    // Cleared first, so the set holds the reason from this call and none from an earlier one. It
    // stays empty when posting is allowed.
    AResultCodeSet.Clear();
    const bool can = CanPostLedger(ACheckDeptorAccount);
    if (!can)
        AResultCodeSet.Include(rcfPaymentLedgerDebtorAccount);
    return can;
}

// ---------------------------------------------------------------- selections

void TCustomerFX::SelectAllActive()
{
    // Removes what earlier selections added, unlike SelectByCustomerType, which adds to it.
    ClearSQL(false);
    WhereSQL().Add(QStringLiteral("AND COALESCE(Customer.MarkAsDeleted, 0) = 0"));
}

void TCustomerFX::SelectByCustomerType(TChosenType ACustomerType)
{
    WhereSQL().Add(QStringLiteral("AND CustomerTypeNumber = %1").arg(int(ACustomerType)));
    WhereSQL().Add(QStringLiteral("AND MarkAsDeleted = 0"));
}

void TCustomerFX::SelectWithCountry()
{
    // The customer is picked by a parameter inside the join. The SQL is built at once, so that the
    // parameter can be set before Open, as GetLanguage does.
    SetSelect(QStringLiteral("SelectWithCountry"),
              QStringLiteral("SELECT Customer.EfMappingRule, Countries.CountryCode, Countries.CountryNumber, "
                             "COALESCE(Countries.LanguageCode, 'en') AS Language "
                             "FROM Countries JOIN Customer ON Customer.CountryNumber = Countries.CountryNumber "
                             "AND Customer.CustomerNumber = :CustomerNumber"));
    CreateSQL();
}

void TCustomerFX::SelectWithGeographic()
{
    SetSelectMode({smCustom});
    // The join gives one row for each geographic number of a customer, and DISTINCT folds them
    // into one again. The join is still needed: SelectGeographics filters on its GeographicNumber
    // column.
    SetSelect(QStringLiteral("SelectWithGeographic"),
              QStringLiteral("SELECT DISTINCT Customer.*, CustomerGeographics(Customer.CustomerNumber) AS "
                             "CustomerGeographics FROM Customer LEFT OUTER JOIN CustomerGeographic "
                             "ON Customer.CustomerNumber = CustomerGeographic.CustomerNumber"));
}

void TCustomerFX::SelectGeographics(const QString& AGeographics)
{
    const QString numbers = NumberList(QStringLiteral("SelectGeographics"), AGeographics);
    // Needs a select that contains GeographicNumber, such as that of SelectWithGeographic. An
    // empty list becomes NULL and selects nobody.
    WhereSQL().Add(
        QStringLiteral("AND GeographicNumber IN (%1)").arg(numbers.isEmpty() ? QStringLiteral("NULL") : numbers));
}

void TCustomerFX::SelectForFollowupBox(int AFollowupNumber, int ACustomerNumber)
{
    // Joining texts with || gives NULL as soon as one part is NULL, hence the COALESCE around
    // each; TRIM then removes the blank left by a missing part. MIN picks one mail address, so a
    // customer with several still takes one row.
    SelectSQL().Add(QStringLiteral(
        "/*TCustomerFX.SelectForFollowupBox*/SELECT Customer.CustomerNumber, Customer.CustomerTypeNumber, "
        "TRIM(COALESCE(Customer.FirstName, '') || ' ' || COALESCE(Customer.LastName, '')) AS FullName, "
        "Customer.PhoneNumber, Customer.Address1, Customer.Address2, Customer.Address3, "
        "TRIM(COALESCE(Customer.ZipCodeOverwrite, '') || ' ' || COALESCE(Customer.CityOverWrite, '')) AS PostBy, "
        "(SELECT MIN(M.MailAddress) FROM MailAddresses M WHERE M.CustomerNumber = Customer.CustomerNumber "
        "AND COALESCE(M.MailAddressType, 0) = 0) AS EMail FROM Customer"));
    // The follow-up goes before the customer: when both numbers are given, the customer number is
    // ignored. With neither above 0 no condition is added.
    if (AFollowupNumber > 0) {
        SelectSQL().Add(QStringLiteral("  JOIN CustomerXTABFollowUP on Customer.Customernumber = "
                                       "CustomerXTABFollowUP.Customernumber "));
        WhereSQL().Add(QStringLiteral("AND CustomerXTABFollowUP.FollowupNumber = %1").arg(AFollowupNumber));
    } else if (ACustomerNumber > 0) {
        WhereSQL().Add(QStringLiteral("AND Customer.CustomerNumber = %1").arg(ACustomerNumber));
    }
}

void TCustomerFX::SelectForCustomerReport()
{
    SetSelectMode({smCustom});
    // A customer without a country, segment, point of sale, purpose code or guest type has NULL
    // for that text and is not dropped on its account by these left joins.
    SetSelect(QStringLiteral("SelectForCustomerReport"),
              QStringLiteral(
                  "SELECT Customer.FirstName, Customer.LastName, Customer.Address1, Customer.Address2, "
                  "Customer.Address3, Customer.CustomerTypeNumber, Customer.CustomerNumber, Customer.PhoneNumber, "
                  "Customer.CellPhoneNumber, Customer.WWWAddress, Customer.ZipCodeOverwrite, "
                  "Customer.CityOverWrite AS City, Countries.CountryCode, Segments.Text AS SegmentText, "
                  "PointOfSales.Text AS POSText, PurposeCodes.Text AS PurposeText, GuestTypes.Text AS GuesttypeText, "
                  "(SELECT MIN(M.MailAddress) FROM MailAddresses M WHERE M.CustomerNumber = Customer.CustomerNumber "
                  "AND COALESCE(M.MailAddressType, 0) = 0) AS EMail "
                  "FROM Customer "
                  "LEFT JOIN Countries ON Countries.CountryNumber = Customer.CountryNumber "
                  "LEFT JOIN Segments ON Segments.Number = Customer.SegmentNumber "
                  "LEFT JOIN PointOfSales ON PointOfSales.Number = Customer.PointOfSaleNumber "
                  "LEFT JOIN PurposeCodes ON PurposeCodes.PurposeCodeNumber = Customer.PurposeCodeNumber "
                  "LEFT JOIN GuestTypes ON GuestTypes.TypeNumber = Customer.GuestTypeNumber "
                  "LEFT JOIN Personel ON Personel.UserIDNumber = Customer.SalesManNumber "
                  "WHERE COALESCE(Customer.MarkAsDeleted, 0) = 0 "
                  "  AND Personel.UserTypeNumber IN (1, 2) "));
}

void TCustomerFX::SelectOwnerCustomer(const QString& ARoomNumbers, int AHotelNumber)
{
    const QString rooms = NumberList(QStringLiteral("SelectOwnerCustomer"), ARoomNumbers);
    SetSelectMode({smCustom});
    // A customer comes once for each of his rooms, since every row carries the room's number and
    // key.
    SetSelect(QStringLiteral("SelectOwnerCustomer"),
              QStringLiteral("SELECT Customer.*, Rooms.Number, Rooms.RoomNumber AS RoomNumberKey FROM Customer "
                             "JOIN Rooms ON Rooms.CustomerNumber = Customer.CustomerNumber"));
    // An empty room list means all rooms here, not none: the condition is left out.
    if (!rooms.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Rooms.Number IN (%1)").arg(rooms));
    // Negative means all hotels, while 0 is searched for as a hotel number.
    if (AHotelNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND Rooms.HotelNumber = %1").arg(AHotelNumber));
    WhereSQL().Add(QStringLiteral("AND OwnerSettlementType > 0"));
    SetOrderBySQL(QStringLiteral("ORDER BY Rooms.Number"));
}

// The join on BestWestern is an inner one, so a customer without a matching entry gives no row;
// region and country may be missing and are then NULL.
void TCustomerFX::SelectBestWestern(int ACustomerNumber)
{
    SetSelectMode({smCustom});
    SelectSQL().Add(
        QStringLiteral(
            "/*TCustomerFX.SelectBestWestern*/ SELECT Customer.*, BestWestern.*, Regions.RegionAbbreviation, "
            "Regions.RegionName, Countries.CountryCode, Countries.CountryName "
            "FROM Customer JOIN BestWestern ON BestWestern.BWR_ID = Customer.BestWestern "
            "    AND Customer.CustomerNumber = %1 "
            "LEFT JOIN Regions ON Regions.ID = Customer.RegionID "
            "LEFT JOIN Countries ON Countries.CountryNumber = Customer.CountryNumber")
            .arg(ACustomerNumber));
}

// The same result built on the reservation's address instead of the customer: the reference and
// guest numbers pick the address through the link table, and region and country again come by left
// joins.
void TCustomerFX::SelectBestWestern(int AReferenceNumber, int AGuestNumber)
{
    SetSelectMode({smCustom});
    SelectSQL().Add(
        QStringLiteral(
            "/*TCustomerFX.SelectBestWestern*/ SELECT RESERVATIONADDRESS.*, BestWestern.*, Regions.RegionAbbreviation, "
            "Regions.RegionName, Countries.CountryCode, Countries.CountryName "
            "FROM RESERVATIONADDRESS JOIN RESERVATIONADDRESSXTAB "
            "ON RESERVATIONADDRESSXTAB.ADDRESSNUMBER = RESERVATIONADDRESS.AddressNumber "
            "AND RESERVATIONADDRESSXTAB.REFERENCENUMBER = %1 AND RESERVATIONADDRESSXTAB.GUESTNUMBER = %2 "
            "JOIN BestWestern ON BestWestern.BWR_ID = RESERVATIONADDRESS.FK_BestWestern "
            "LEFT JOIN Regions ON Regions.ID = RESERVATIONADDRESS.FK_RegionID "
            "LEFT JOIN Countries ON Countries.CountryNumber = RESERVATIONADDRESS.CountryNumber")
            .arg(AReferenceNumber)
            .arg(AGuestNumber));
}

void TCustomerFX::SelectCustomerByBestWestern(int ABWRID)
{
    SetSelect(QStringLiteral("SelectCustomerByBestWestern"), QStringLiteral("SELECT * FROM Customer"));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE BestWestern = %1").arg(ABWRID));
}

void TCustomerFX::SelectBonusPayment()
{
    SelectSQL().Clear();
    SetSelect(QStringLiteral("SelectBonusPayment"), QStringLiteral("SELECT BonusPaymentNumber FROM Customer"));
}

void TCustomerFX::SelectCustomersByPersonelCount(const QString& APersonelNumbers, bool ANegate)
{
    const QString numbers = NumberList(QStringLiteral("SelectCustomersByPersonelCount"), APersonelNumbers);
    SetSelectMode({smCustom});
    SetSelect(QStringLiteral("SelectCustomersByPersonelCount"),
              QStringLiteral("SELECT COUNT(CustomerNumber) AS CustomerCount FROM Customer"));
    // An empty list counts every customer, whatever ANegate says. NOT applies to the whole IN
    // condition. A customer without a salesman is in neither count, since comparing NULL with the
    // list is true neither way.
    if (!numbers.isEmpty())
        WhereSQL().Add(
            QStringLiteral("AND %1 SalesManNumber IN (%2)").arg(ANegate ? QStringLiteral("NOT") : QString(), numbers));
}

void TCustomerFX::SelectPrepared()
{
    CreateSQL();
}

int TCustomerFX::SignatureFileAttachment(TDbState* AState, int ACustomerNumber, int AFileGroup)
{
    TBaseQuery find(AState);
    find.SetCommand(QStringLiteral("/*TCustomerFX.SignatureFileAttachment*/ SELECT Attachment.AttachmentNumber"
                                   " FROM Attachment"
                                   " INNER JOIN CustomerAttachmentXTab ON Attachment.AttachmentNumber"
                                   " = CustomerAttachmentXTab.AttachmentNumber"
                                   " WHERE CustomerAttachmentXTab.CustomerNumber = :pCustomerNumber"
                                   "   AND Attachment.FileGroup = :pFileGroup"));
    find.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    find.CommandParams().Set(QStringLiteral("pFileGroup"), AFileGroup);
    find.Open();
    // -1 tells the caller that the customer has no attachment in this group.
    return find.IsEmpty() ? -1 : find.FieldValue(0).toInt();
}

QString TCustomerFX::RoomsFilterText(bool AAvailable, int ACustomerNumber, int AHotelNumber)
{
    QString text = AAvailable ? QStringLiteral("((CustomerNumber = 0) OR (CustomerNumber = NULL))")
                              : QStringLiteral("(CustomerNumber = %1)").arg(ACustomerNumber);
    // A negative hotel number leaves the hotel out of the filter. For customer 17 and hotel 3,
    // with AAvailable false, the text is "(CustomerNumber = 17) AND (HotelNumber = 3)". The
    // brackets keep the first part together when the second is added.
    if (AHotelNumber >= 0)
        text += QStringLiteral(" AND (HotelNumber = %1)").arg(AHotelNumber);
    return text;
}

} // namespace vendrix
