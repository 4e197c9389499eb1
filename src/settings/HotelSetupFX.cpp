/*
 * Runs the SQL behind the settings: finding, inserting and changing a setting's global row, a
 * hotel's own value, the change log and the table of built-in defaults. A hotel's own value takes
 * two rows, one with the text and one that links it to the setting and the hotel, and the joins
 * here go through that link. Most methods are static and build a short-lived query or row object
 * on the caller's state, so a change stands or falls with the caller's transaction.
 * StoreDefaultValues is the exception and opens and commits its own.
 */
#include "settings/HotelSetupFX.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/RDBFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/SettingList.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

namespace vendrix {

namespace {

// A null QString would be written as NULL; a value written empty must read empty.
QString Text(const QString& AValue)
{
    return AValue.isNull() ? QStringLiteral("") : AValue;
}

THotelSetupRow RowOf(const TBaseQuery& AQ)
{
    THotelSetupRow row;
    row.HotelSetUpNumber = AQ.FieldByName(QStringLiteral("HotelSetUpNumber")).toInt();
    row.SearchKey = AQ.FieldByName(QStringLiteral("SearchKey")).toString();
    // NULL and an empty text both read as an empty string, so the difference is kept in a flag.
    // THotelSetupMX gives the default for NULL but returns a stored empty text as it is.
    row.KeyValueNull = AQ.IsNull(QStringLiteral("KeyValue"));
    row.KeyValue = row.KeyValueNull ? QString() : AQ.FieldByName(QStringLiteral("KeyValue")).toString();
    return row;
}

} // namespace

// ------------------------------------------------------------------ THotelSetupFX

THotelSetupFX::THotelSetupFX(TDbState* AState) : TBaseHotelSetupFX(AState, QStringLiteral("THotelSetupFX"))
{
    // InsertRow, UpdateRow and Lock each build such an object, so they too drop the cached
    // business date. The methods that use a plain TBaseQuery leave it alone.
    ReloadSystemDate();
}

void THotelSetupFX::ReloadSystemDate()
{
    THotelSetupMX::SystemDateReload();
}

std::optional<THotelSetupRow> THotelSetupFX::FindRow(TDbState* AState, const QString& ASearchKey)
{
    // When a key has several rows, the one with the lowest number wins. SelectAll sorts the same
    // way, so whoever keeps the first row of each key from it arrives at the same row.
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*THotelSetupFX.FindRow*/SELECT HotelSetUpNumber, SearchKey, KeyValue FROM HotelSetup"
                                " WHERE SearchKey = :SearchKey ORDER BY HotelSetUpNumber LIMIT 1"));
    q.CommandParams().Set(QStringLiteral("SearchKey"), ASearchKey);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return RowOf(q);
}

QList<THotelSetupRow> THotelSetupFX::SelectAll(TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*THotelSetupFX.SelectAll*/SELECT HotelSetUpNumber, SearchKey, KeyValue FROM "
                                "HotelSetup ORDER BY HotelSetUpNumber"));
    q.Open();
    QList<THotelSetupRow> rows;
    // The rows are reserved from the record count, then read until the end of the result.
    rows.reserve(q.RecordCount());
    for (; !q.Eof(); q.Next())
        rows << RowOf(q);
    return rows;
}

int THotelSetupFX::ReplaceStoredValue(TDbState* AState, const QString& ASearchKey, const QString& AOldValue,
                                      const QString& ANewValue)
{
    // Two updates run on the same state, first the global row and then the hotels' own values
    // reached through the link table. With a global "0", one hotel at "0" and another at "1",
    // replacing "0" by "2" changes two values and returns 2. A stored NULL equals nothing in SQL
    // and stays as it is. Neither the change log nor the settings cache is touched, so a cached
    // old text lives on until it is forgotten.
    TBaseQuery global(AState);
    global.SetCommand(QStringLiteral("/*THotelSetupFX.ReplaceStoredValue*/UPDATE HotelSetup SET KeyValue = :NewValue"
                                     " WHERE SearchKey = :SearchKey AND KeyValue = :OldValue"));
    global.CommandParams().Set(QStringLiteral("NewValue"), ANewValue);
    global.CommandParams().Set(QStringLiteral("SearchKey"), ASearchKey);
    global.CommandParams().Set(QStringLiteral("OldValue"), AOldValue);
    const int globals = global.ExecSQL();
    TBaseQuery perHotel(AState);
    perHotel.SetCommand(
        QStringLiteral("/*THotelSetupFX.ReplaceStoredValue*/UPDATE HotelSetupValue SET KeyValue = :NewValue"
                       " WHERE KeyValue = :OldValue AND PK_ValueNumber IN (SELECT HotelSetupValueXTab.FK_ValueNumber"
                       " FROM HotelSetupValueXTab INNER JOIN HotelSetup"
                       " ON HotelSetup.HotelSetUpNumber = HotelSetupValueXTab.HotelSetupNumber"
                       " WHERE HotelSetup.SearchKey = :SearchKey)"));
    perHotel.CommandParams().Set(QStringLiteral("NewValue"), ANewValue);
    perHotel.CommandParams().Set(QStringLiteral("SearchKey"), ASearchKey);
    perHotel.CommandParams().Set(QStringLiteral("OldValue"), AOldValue);
    return globals + perHotel.ExecSQL();
}

QString THotelSetupFX::GetSetting(TSetting ASetting)
{
    // Goes round the cache of THotelSetupMX and puts no default in place of a missing row. A
    // stored NULL and a missing row both come back as an empty string here.
    const QString key = TSettingsTable::Record(ASetting).SearchKey;
    if (key.isEmpty())
        return QString();
    const auto row = FindRow(nullptr, key);
    return row ? row->KeyValue : QString();
}

int THotelSetupFX::InsertRow(TDbState* AState, const QString& ASearchKey, const QString& AKeyValue,
                             const QString& ALabelName, const QString& ATextValue)
{
    // Insert() comes before the columns are set, and the new number is asked from the same object
    // after ExecSQL. The other inserts here that return a number keep this order.
    THotelSetupFX insert(AState);
    insert.Insert();
    insert.Properties().SetSearchKey(ASearchKey);
    insert.Properties().SetKeyValue(Text(AKeyValue));
    insert.Properties().SetLabelName(Text(ALabelName));
    insert.Properties().SetTextValue(Text(ATextValue));
    insert.ExecSQL();
    qint64 identity = 0;
    // Without the number the caller could neither log the change nor link a hotel's value to the
    // row, so this raises instead of returning a number that fits no row.
    if (!insert.GetIdentity(identity))
        throw EOrvantaException(QStringLiteral("THotelSetupFX"), QStringLiteral("InsertRow"),
                                QStringLiteral("No row number for the setting '%1'").arg(ASearchKey));
    return static_cast<int>(identity);
}

void THotelSetupFX::UpdateRow(TDbState* AState, int AHotelSetUpNumber, const QString& AKeyValue,
                              const QString& ALabelName, const QString& ATextValue)
{
    THotelSetupFX update(AState);
    // The row number is set before Edit() and the new values after it, which separates the key of
    // the row from the columns to change. EditValue keeps the same order.
    update.Properties().SetHotelSetUpNumber(AHotelSetUpNumber);
    update.Edit();
    update.Properties().SetKeyValue(Text(AKeyValue));
    update.Properties().SetLabelName(Text(ALabelName));
    update.Properties().SetTextValue(Text(ATextValue));
    // A count other than 1 means the row is gone or was never there. Raising keeps the caller from
    // going on as if the setting had been stored.
    if (update.ExecSQL() != 1)
        throw EOrvantaException(QStringLiteral("THotelSetupFX"), QStringLiteral("UpdateRow"),
                                QStringLiteral("The setting row %1 was not found").arg(AHotelSetUpNumber));
}

bool THotelSetupFX::Lock(TDbState* AState, bool AActive, TSetting ASetting)
{
    // A caller that needs no lock gets true without a query, so it can pass its condition in and
    // treat both cases alike.
    if (!AActive)
        return true;
    THotelSetupFX lock(AState);
    // The row is picked by its search key, and the result of opening it with the lock options is
    // the answer.
    lock.Properties().SetSearchKey(TSettingsTable::Record(ASetting).SearchKey);
    return lock.Open({sthRowLock, sthLock});
}

QDate THotelSetupFX::ReadSystemDate(TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(
        QStringLiteral("/*THotelSetupFX.GetSystemDate*/SELECT SystemDate FROM System ORDER BY Number LIMIT 1"));
    q.Open();
    if (q.IsEmpty())
        throw EOrvantaException(QStringLiteral("THotelSetupFX"), QStringLiteral("GetSystemDate"),
                                QStringLiteral("No SystemDate found in SYSTEM table!"));
    // Blanks around the text are cut first, because the format below must match the whole string.
    // Eight digits alone are not enough: a month 13 gives an invalid date and raises.
    const QString text = q.FieldByName(QStringLiteral("SystemDate")).toString().trimmed();
    const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        throw EOrvantaException(QStringLiteral("THotelSetupFX"), QStringLiteral("GetSystemDate"),
                                QStringLiteral("The SystemDate \"%1\" in the SYSTEM table is no date").arg(text));
    return date;
}

// ------------------------------------------------------------- THotelSetupValueFX

THotelSetupValueFX::THotelSetupValueFX(TDbState* AState)
    : TBaseHotelSetupValueFX(AState, QStringLiteral("THotelSetupValueFX"))
{
}

bool THotelSetupValueFX::GetValue(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, QString& AValue)
{
    TBaseQuery q(AState);
    // Below 1 there is no hotel, so the global row is read. That statement has no customer
    // parameter, which is why the parameter is set in the other branch alone.
    if (ACustomerNumber < 1) {
        q.SetCommand(QStringLiteral("/*THotelSetupValueFX.GetValue*/SELECT KeyValue FROM HotelSetup"
                                    " WHERE HotelSetUpNumber = :HotelSetupNumber"));
    } else {
        q.SetCommand(QStringLiteral(
            "/*THotelSetupValueFX.GetValue*/SELECT HotelSetupValue.KeyValue FROM HotelSetupValue"
            " INNER JOIN HotelSetupValueXTab ON HotelSetupValue.PK_ValueNumber = HotelSetupValueXTab.FK_ValueNumber"
            " WHERE HotelSetupValueXTab.HotelSetupNumber = :HotelSetupNumber"
            " AND HotelSetupValueXTab.CustomerNumber = :CustomerNumber"));
        q.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    }
    q.CommandParams().Set(QStringLiteral("HotelSetupNumber"), AHotelSetupNumber);
    q.Open();
    // False means that there is no row, and AValue keeps what the caller had in it. A row whose
    // value is NULL gives true with an empty text.
    if (q.IsEmpty())
        return false;
    AValue = q.FieldByName(QStringLiteral("KeyValue")).toString();
    return true;
}

bool THotelSetupValueFX::GetValueNumber(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int& AValueNumber)
{
    // Gives the number of the text row, not of the link, so that EditValue can change the text in
    // place while the link stays as it is.
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral(
        "/*THotelSetupValueFX.GetValueNumber*/SELECT HotelSetupValue.PK_ValueNumber FROM HotelSetupValue"
        " INNER JOIN HotelSetupValueXTab ON HotelSetupValue.PK_ValueNumber = HotelSetupValueXTab.FK_ValueNumber"
        " WHERE HotelSetupValueXTab.HotelSetupNumber = :HotelSetupNumber"
        " AND HotelSetupValueXTab.CustomerNumber = :CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("HotelSetupNumber"), AHotelSetupNumber);
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    q.Open();
    if (q.IsEmpty())
        return false;
    AValueNumber = q.FieldByName(QStringLiteral("PK_ValueNumber")).toInt();
    return true;
}

bool THotelSetupValueFX::GetValueDom(const QString& ASearchKey, int ACustomerNumber, QString& AValue, bool* AIsNull)
{
    // The outputs are reset before the first return, so a caller that ignores the result still
    // sees an empty value marked as NULL.
    AValue.clear();
    if (AIsNull)
        *AIsNull = true;
    if (ASearchKey.isEmpty())
        return false;
    // The database function's own select, kept prepared on the connection: the
    // function would prepare (SQLite) or plan (PostgreSQL) it on every call.
    const bool sqlite = TXState::GetDefaultState()->Dialect().Provider() == TDbProvider::SQLite;
    TBaseQuery q;
    // The select is put in brackets as a single column value, so a key without a value yields NULL
    // instead of no row. True therefore says that the query ran; whether there is a value is told
    // by AIsNull.
    q.SetCommand(QStringLiteral("/*THotelSetupValueFX.GetValueDom*/SELECT (%1) AS KeyValue")
                     .arg(GetHotelSetupKeyValueSelect(sqlite)));
    q.CommandParams().Set(QStringLiteral("pSearchKey"), ASearchKey);
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.Open();
    const bool isNull = q.IsEmpty() || q.IsNull(QStringLiteral("KeyValue"));
    if (!isNull)
        AValue = q.FieldByName(QStringLiteral("KeyValue")).toString();
    if (AIsNull)
        *AIsNull = isNull;
    return true;
}

int THotelSetupValueFX::AppendValue(TDbState* AState, const QString& AKeyValue)
{
    // Stores the text alone. Until THotelSetupValueXTabFX::AppendValue links the returned number
    // to a setting and a hotel, the joins above don't find it.
    THotelSetupValueFX insert(AState);
    insert.Insert();
    insert.Properties().SetKeyValue(Text(AKeyValue));
    insert.ExecSQL();
    qint64 identity = 0;
    if (!insert.GetIdentity(identity))
        throw EOrvantaException(QStringLiteral("THotelSetupValueFX"), QStringLiteral("AppendValue"),
                                QStringLiteral("No number for the new value"));
    return static_cast<int>(identity);
}

bool THotelSetupValueFX::EditValue(TDbState* AState, int AValueNumber, const QString& AKeyValue)
{
    THotelSetupValueFX update(AState);
    update.Properties().SetPK_ValueNumber(AValueNumber);
    update.Edit();
    update.Properties().SetKeyValue(Text(AKeyValue));
    // A missing row is reported by false here, where UpdateRow raises.
    return update.ExecSQL() > 0;
}

// --------------------------------------------------------- THotelSetupValueXTabFX

THotelSetupValueXTabFX::THotelSetupValueXTabFX(TDbState* AState)
    : TBaseHotelSetupValueXTabFX(AState, QStringLiteral("THotelSetupValueXTabFX"))
{
}

void THotelSetupValueXTabFX::AppendValue(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int AValueNumber)
{
    // The value row must exist first, because its number is part of the link.
    THotelSetupValueXTabFX insert(AState);
    insert.Insert();
    insert.Properties().SetHotelSetupNumber(AHotelSetupNumber);
    insert.Properties().SetCustomerNumber(ACustomerNumber);
    insert.Properties().SetFK_ValueNumber(AValueNumber);
    insert.ExecSQL();
}

QList<int> THotelSetupValueXTabFX::SelectCustomerNumbersWithSettingEnabled(const QString& ASettingName,
                                                                           TDbState* AState)
{
    // Hotels with a linked value of their own are the ones considered. A hotel that merely follows
    // a global "1" is not in the result, and other spellings of true don't match either.
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral(
        "/*THotelSetupValueXTabFX.SelectCustomerNumbersWithSettingEnabled*/"
        "SELECT HotelSetupValueXTab.CustomerNumber FROM HotelSetupValueXTab"
        " INNER JOIN HotelSetup ON HotelSetup.HotelSetUpNumber = HotelSetupValueXTab.HotelSetupNumber"
        " INNER JOIN HotelSetupValue ON HotelSetupValue.PK_ValueNumber = HotelSetupValueXTab.FK_ValueNumber"
        " WHERE HotelSetup.SearchKey = :SearchKey AND HotelSetupValue.KeyValue = '1'"
        " ORDER BY HotelSetupValueXTab.CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("SearchKey"), ASettingName);
    q.Open();
    QList<int> customers;
    for (; !q.Eof(); q.Next())
        customers << q.FieldByName(QStringLiteral("CustomerNumber")).toInt();
    return customers;
}

// --------------------------------------------------------------- THotelSetupLogFX

THotelSetupLogFX::THotelSetupLogFX(TDbState* AState) : TBaseHotelSetupLogFX(AState, QStringLiteral("THotelSetupLogFX"))
{
}

void THotelSetupLogFX::Log(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int ALogNumber,
                           const QString& AKeyValue)
{
    // Negative numbers stand for no settings row and are skipped; 0 is still written.
    if (AHotelSetupNumber < 0)
        return;
    THotelSetupLogFX insert(AState);
    insert.Insert();
    insert.Properties().SetHotelSetupNumber(AHotelSetupNumber);
    insert.Properties().SetCustomerNumber(ACustomerNumber);
    insert.Properties().SetLogNumber(ALogNumber);
    // The text is stored as given, so the caller has to mask a secret before it comes here.
    insert.Properties().SetOldKeyValue(Text(AKeyValue));
    insert.ExecSQL();
}

// ---------------------------------------------------- THotelSetup_DefaultValuesFX

THotelSetup_DefaultValuesFX::THotelSetup_DefaultValuesFX(TDbState* AState)
    : TBaseHotelSetup_DefaultValuesFX(AState, QStringLiteral("THotelSetup_DefaultValuesFX"))
{
}

namespace {

QString StoredDefaults(TDbState* AState)
{
    // Joins the table into one text of number, key and default, in number order, the same shape
    // that StoreDefaultValues builds from the program. One comparison then covers changed, added
    // and removed settings. The sort is essential, since the same rows in another order would look
    // like a difference.
    TBaseQuery read(AState);
    read.SetCommand(
        QStringLiteral("/*THotelSetup_DefaultValuesFX.StoreDefaultValues*/"
                       "SELECT Number, SearchKey, DefaultValue FROM HotelSetup_DefaultValues ORDER BY Number"));
    read.Open();
    QString stored;
    for (; !read.Eof(); read.Next())
        stored += read.FieldByName(QStringLiteral("Number")).toString()
                  + read.FieldByName(QStringLiteral("SearchKey")).toString()
                  + read.FieldByName(QStringLiteral("DefaultValue")).toString();
    return stored;
}

} // namespace

bool THotelSetup_DefaultValuesFX::StoreDefaultValues()
{
    // The table keys settings by enumeration name, also where a setting has a
    // search key of its own.
    QString program;
    // Counting starts at 1, so the setting with number 0 is left out here and in the insert loop
    // below.
    for (int i = 1; i < SettingCount; ++i) {
        const auto setting = static_cast<TSetting>(i);
        // The first two letters of the name are cut. A setting 1 named hsAbc with the default "5"
        // adds "1Abc5".
        program += QString::number(i) + TSettingsTable::Name(setting).mid(2) + TSettingsTable::Record(setting).Default;
    }
    // Defaults that are stored already are only read: no write lock is taken.
    if (StoredDefaults(TXState::GetDefaultState()) == program)
        return false;
    TXStateGuard work(QStringLiteral("StoreHotelSetup_DefaultValues"));
    // Two programs storing at once take turns; the second finds them stored.
    TMSSQLRDBFX::LockSchema(work.State());
    // The table is compared again under the lock, because another program may have filled it
    // between the first read and this point.
    if (StoredDefaults(work.State()) == program) {
        work.Rollback();
        return false;
    }
    // The delete and all inserts share one transaction, so other connections don't get to see an
    // empty or half-filled table.
    TBaseQuery clear(work.State());
    clear.SetCommand(
        QStringLiteral("/*THotelSetup_DefaultValuesFX.StoreDefaultValues*/DELETE FROM HotelSetup_DefaultValues"));
    clear.ExecSQL();
    for (int i = 1; i < SettingCount; ++i) {
        const auto setting = static_cast<TSetting>(i);
        THotelSetup_DefaultValuesFX insert(work.State());
        insert.Insert();
        insert.Properties().SetNumber(i);
        insert.Properties().SetSearchKey(TSettingsTable::Name(setting).mid(2));
        // A setting without a default is stored as an empty text, not as NULL.
        insert.Properties().SetDefaultValue(Text(TSettingsTable::Record(setting).Default));
        insert.ExecSQL();
    }
    work.Commit();
    return true;
}

} // namespace vendrix
