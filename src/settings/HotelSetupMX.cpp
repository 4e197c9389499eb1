/*
 * Answers what a setting's value is for a hotel or for the whole chain, stores changes with a log
 * entry, and keeps the business date. A read tries the process-wide cache first, then the list of
 * global rows or a query for the hotel, and falls back to the built-in default. A write checks the
 * value and the user's right, drops the cached values, logs the old value and then changes the
 * tables on the caller's state. The store's generation count ties the two together: a reader takes
 * it before its query, and its result is cached only if the count is still the same. The signed-in
 * user and the current hotel come from functions installed by other code.
 */
#include "settings/HotelSetupMX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "data/Component.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "schema/fx/BaseLogOrvantaFX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupFX.h"
#include "settings/SettingValue.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

#include <QHash>
#include <atomic>
#include <mutex>
#include <optional>
#include <shared_mutex>

namespace vendrix {

namespace {

const QString kClassName = QStringLiteral("THotelSetupMX");

constexpr quint64 CacheKey(TSetting ASetting, int ACustomer)
{
    // The setting fills the upper 32 bits and the customer the lower ones: setting 3 with customer
    // 7 gives 3 * 4294967296 + 7 = 12884901895. The step through quint32 matters, as a negative
    // customer would otherwise spread its sign over the setting's half.
    return (quint64(quint32(ASetting)) << 32) | quint32(ACustomer);
}

// A row of the in-memory list of global values.
struct TListEntry {
    QString KeyValue;
    bool KeyValueNull = true;
};

// The process's settings state. Readers take the shared lock only for a lookup;
// database reads run without any lock, and what they found is kept only when no
// write or clear happened meanwhile (the generation tells), so a value read before
// a commit never outlives it.
class TSettingsStore {
public:
    static TSettingsStore& Shared()
    {
        // A function-local static is built on first use, and the language makes that construction
        // thread-safe.
        static TSettingsStore store;
        return store;
    }

    quint64 Generation() const { return FGeneration.load(std::memory_order_acquire); }

    bool Find(TSetting ASetting, int ACustomer, QString& AValue) const
    {
        std::shared_lock lock(FLock);
        const auto it = FCache.constFind(CacheKey(ASetting, ACustomer));
        if (it == FCache.constEnd())
            return false;
        AValue = *it;
        return true;
    }

    void Keep(TSetting ASetting, int ACustomer, const QString& AValue, quint64 AGeneration)
    {
        // The generation must have been taken before the database was read. It is compared under
        // the same exclusive lock in which Forget and Clear raise it, so nothing can slip between
        // the check and the insert, and a relaxed load is enough. On a mismatch the value is
        // simply not cached; the reader still returns it.
        std::unique_lock lock(FLock);
        if (FGeneration.load(std::memory_order_relaxed) == AGeneration)
            FCache.insert(CacheKey(ASetting, ACustomer), AValue);
    }

    void Put(TSetting ASetting, int ACustomer, const QString& AValue)
    {
        // Unlike Keep, this doesn't look at the generation and replaces what is there.
        std::unique_lock lock(FLock);
        FCache.insert(CacheKey(ASetting, ACustomer), AValue);
    }

    void Forget(TSetting ASetting)
    {
        std::unique_lock lock(FLock);
        // The count belongs to the whole store, so reads of other settings that are under way
        // aren't cached either and are just repeated later.
        FGeneration.fetch_add(1, std::memory_order_acq_rel);
        // The upper half of the key is the setting, so this removes its global value and those of
        // all hotels. erase gives the next position, which is why the loop has no step of its own.
        for (auto it = FCache.begin(); it != FCache.end();)
            it = (it.key() >> 32) == quint64(quint32(ASetting)) ? FCache.erase(it) : std::next(it);
        // The list is loaded as a whole and therefore dropped as a whole, even for one changed
        // setting.
        FList.clear();
        FListLoaded = false;
    }

    void Clear(bool AReload)
    {
        std::unique_lock lock(FLock);
        FGeneration.fetch_add(1, std::memory_order_acq_rel);
        FCache.clear();
        // Without AReload the list stays, and the next global read is answered from it without
        // going to the database.
        if (AReload) {
            FList.clear();
            FListLoaded = false;
        }
    }

    // The global row of a search key from the list of all HotelSetup rows, read on
    // the calling thread's default state when the list is not loaded.
    std::optional<TListEntry> ListFind(const QString& ASearchKey)
    {
        const QString key = ASearchKey.toLower();
        {
            // The shared lock ends with this block. A std::shared_mutex can't be raised from
            // shared to exclusive, so still holding it at the exclusive lock below would block
            // this thread for good.
            std::shared_lock lock(FLock);
            // Once the list is loaded, a key missing from it means that the setting has no row,
            // and no query follows.
            if (FListLoaded) {
                std::optional<TListEntry> found;
                if (const auto it = FList.constFind(key); it != FList.constEnd())
                    found.emplace(*it);
                return found;
            }
        }
        // Taken before the select, so a write during the read makes the check below fail.
        const quint64 generation = Generation();
        QHash<QString, TListEntry> rows;
        for (const THotelSetupRow& row : THotelSetupFX::SelectAll(nullptr)) {
            // The first row of a key counts, as in GetHotelSetupKeyValue.
            const QString rowKey = row.SearchKey.toLower();
            if (!rows.contains(rowKey))
                rows.insert(rowKey, TListEntry{row.KeyValue, row.KeyValueNull});
        }
        // The answer is copied out before the rows are moved into the shared list.
        std::optional<TListEntry> found;
        if (const auto it = rows.constFind(key); it != rows.constEnd())
            found.emplace(*it);
        std::unique_lock lock(FLock);
        // Another thread may have loaded the list in the meantime, or a write may have made these
        // rows stale. In both cases they are thrown away, and this caller still gets what it read.
        if (!FListLoaded && FGeneration.load(std::memory_order_relaxed) == generation) {
            FList = std::move(rows);
            FListLoaded = true;
        }
        return found;
    }

    std::optional<QDate> SystemDate() const
    {
        // The date has a lock of its own and takes no part in the generation count.
        std::lock_guard lock(FDateLock);
        return FSystemDate;
    }
    void SetSystemDate(std::optional<QDate> ADate)
    {
        std::lock_guard lock(FDateLock);
        FSystemDate = ADate;
    }

    void SetUserSource(std::function<TSettingsUser()> ASource) { FUserSource.Install(std::move(ASource)); }
    std::function<TSettingsUser()> UserSource() const { return FUserSource.Get(); }
    void SetCurrentHotelSource(std::function<int()> ASource) { FCurrentHotelSource.Install(std::move(ASource)); }
    std::function<int()> CurrentHotelSource() const { return FCurrentHotelSource.Get(); }

private:
    // Guards the cache, the list and its loaded flag, and is held exclusively when the generation
    // is raised.
    mutable std::shared_mutex FLock;
    // Atomic because Generation() reads it without the lock.
    std::atomic<quint64> FGeneration{0};
    // Keyed by CacheKey, where customer 0 stands for the global value.
    QHash<quint64, QString> FCache;
    QHash<QString, TListEntry> FList; // lower-case search key
    bool FListLoaded = false;

    mutable std::mutex FDateLock;
    std::optional<QDate> FSystemDate;

    TServicePoint<std::function<TSettingsUser()>> FUserSource{"settings: signed-in user", "session"};
    TServicePoint<std::function<int()>> FCurrentHotelSource{"settings: current hotel", "session"};
};

const TSettingRecord& Rec(TSetting ASetting)
{
    return TSettingsTable::Record(ASetting);
}

// The value a hotel sees: what GetHotelSetupKeyValue gives for it, the default
// when the setting has no row or no value at all.
QString HotelValue(TSetting ASetting, int ACustomer)
{
    const TSettingRecord& r = Rec(ASetting);
    // Without a row for the setting the default is the answer, and the list tells that without a
    // query for the hotel.
    if (!TSettingsStore::Shared().ListFind(r.SearchKey))
        return r.Default;
    QString value;
    // Starts as true so that the default is returned unless a value is really found.
    bool isNull = true;
    THotelSetupValueFX::GetValueDom(r.SearchKey, ACustomer, value, &isNull);
    return isNull ? r.Default : value;
}

QString GlobalValue(TSetting ASetting)
{
    const TSettingRecord& r = Rec(ASetting);
    const auto entry = TSettingsStore::Shared().ListFind(r.SearchKey);
    // A missing row and a NULL both give the default. A value stored as empty text is a value and
    // is returned empty.
    if (!entry || entry->KeyValueNull)
        return r.Default;
    return entry->KeyValue;
}

int WriteLogOrvanta(TDbState* AState, const QDateTime& ADateTime, int AUserIdNumber, const QString& AText)
{
    TBaseLogOrvantaFX insert(AState, QStringLiteral("TLogOrvantaFX"));
    insert.Insert();
    insert.Properties().SetDateStamp(ADateTime);
    insert.Properties().SetUserIdNumber(AUserIdNumber);
    insert.Properties().SetText(AText);
    insert.ExecSQL();
    // The number ties the row in HotelSetupLog to this one, so going on without it would leave
    // that row pointing nowhere.
    qint64 logNumber = 0;
    if (!insert.GetIdentity(logNumber))
        throw EOrvantaException(QStringLiteral("TLogOrvantaFX"), QStringLiteral("Log"),
                                QStringLiteral("No log number"));
    return static_cast<int>(logNumber);
}

// Logs one change in LogOrvanta and HotelSetupLog; -1 when nobody is signed in.
// A secret's values are never written: both sides show the mask.
int LogChange(TDbState* AState, int AHotelSetupNumber, const QString& ANewValue, TSetting ASetting, int ACustomer,
              std::optional<QString> AKnownOldValue = std::nullopt)
{
    // Has to run before the new value is written, because the old one is read from the tables
    // here. A caller that has just inserted the row must hand the old value in.
    const TSettingsUser user = THotelSetupMX::CurrentUser();
    if (!user.SignedIn)
        return -1;
    // Signed in without a usable number is an error and stops the change, while nobody signed in
    // merely leaves it unlogged.
    if (user.UserIdNumber < 1)
        throw EOrvantaException(kClassName, QStringLiteral("Log"), QStringLiteral("No user is logged in!"));
    QString oldValue;
    if (AKnownOldValue)
        oldValue = *AKnownOldValue;
    else if (THotelSetupValueFX::GetValue(AState, AHotelSetupNumber, ACustomer, oldValue))
        oldValue = TSettingsTable::MaskedValue(ASetting, oldValue);
    else
        oldValue = QStringLiteral("N/A");
    // All three texts go into one arg call, which fills the places in a single pass. With chained
    // calls a value containing "%2" would itself be filled in.
    const QString text = QStringLiteral("Hotel-setting \"%1\" changed value from \"%2\" to \"%3\"")
                             .arg(Rec(ASetting).SearchKey, oldValue, TSettingsTable::MaskedValue(ASetting, ANewValue));
    // The entry carries the business date with the workstation's time of day. If the business date
    // can't be read, this raises and the setting isn't changed.
    const int logNumber = WriteLogOrvanta(AState, QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()),
                                          user.UserIdNumber, text);
    // A global change is logged with customer -1, whatever number below 1 the caller used.
    THotelSetupLogFX::Log(AState, AHotelSetupNumber, ACustomer < 1 ? -1 : ACustomer, logNumber, oldValue);
    return logNumber;
}

void CheckPort(TSetting ASetting, const QString& AValue)
{
    // An empty port may be stored: GetSettingInt then takes the default, or 0 if that is empty
    // too.
    if (AValue.trimmed().isEmpty())
        return;
    const auto port = TSettingValue::ToInt(AValue);
    if (!port || *port < 1 || *port > 65535)
        throw EOrvantaException(kClassName, QStringLiteral("SetSetting"),
                                QStringLiteral("The setting '%1' takes a port from 1 to 65535, not \"%2\"")
                                    .arg(Rec(ASetting).SearchKey, AValue));
}

// The months by which the bonus points' expiry date moves: a move of no months
// would never bring the date forward.
void CheckExpiryIncrease(TSetting ASetting, const QString& AValue)
{
    const auto months = TSettingValue::ToInt(AValue);
    if (!months || *months < 1)
        throw EOrvantaException(kClassName, QStringLiteral("SetSetting"),
                                QStringLiteral("The setting '%1' takes a number of months above 0, not \"%2\"")
                                    .arg(Rec(ASetting).SearchKey, AValue));
}

// After a reconnect, a business date that moved on in the database (the night
// audit ran) withdraws the state's right to reconnect, so that the module is
// restarted rather than booking on the old date.
void EnsureStateObserver()
{
    // While the program closes down the nexus may be gone already, and nothing is registered any
    // more.
    if (NexusDestroyed())
        return;
    // Looked up by name and created only when absent, so repeated calls leave one observer.
    GetNexus().FindOrCreate<TObjectComponent<TOrvantaObserver>>(QStringLiteral("THotelSetupFX_GetStateObserver"), [] {
        auto observer = std::make_unique<TOrvantaObserver>();
        observer->OnUpdate = [](TqxObserver*, int msg, void* data) {
            if (msg != bmStateReconnecting || !data)
                return;
            auto* state = static_cast<TDbState*>(data);
            // With no cached date there is nothing that could have been booked on an old one, so
            // the reconnect goes on.
            const std::optional<QDate> cached = TSettingsStore::Shared().SystemDate();
            if (!cached)
                return;
            try {
                if (THotelSetupFX::ReadSystemDate(state) != *cached)
                    state->ReconnectWithdrawnSince = QDateTime::currentDateTime();
            } catch (const std::exception&) {
                // A connection that cannot read yet is judged at its next reconnect.
            }
        };
        return std::make_unique<TObjectComponent<TOrvantaObserver>>(QStringLiteral("THotelSetupFX_GetStateObserver"),
                                                                    std::move(observer));
    });
}

} // namespace

// ------------------------------------------------------------------------ reads

QString THotelSetupMX::GetSetting(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet)
{
    TSettingsStore& store = TSettingsStore::Shared();
    // Every number below 1 means the global value and shares the one cache key 0.
    const int customer = ACustomerNumber < 1 ? 0 : ACustomerNumber;
    QString value;
    if (store.Find(ASetting, customer, value))
        return value;
    // Has to be read before the query and not after it, or a write in between would go unnoticed
    // and the old value would be cached.
    const quint64 generation = store.Generation();
    if (customer >= 1) {
        value = HotelValue(ASetting, customer);
        store.Keep(ASetting, customer, value, generation);
        return value;
    }
    // Looks for the first hotel whose value differs from the default. With the default "0" and
    // hotels at "0", "1" and "0", it stops at the second and returns "1". When none differs, the
    // last hotel's value is the default itself, and without hotels the result is empty. It isn't
    // cached, since key 0 belongs to the plain global value.
    if (ASettingOptionSet.Contains(shoBreakOnFirstDiffDefault)) {
        const QString& defaultText = Rec(ASetting).Default;
        value.clear();
        for (int hotel : Hotels()) {
            value = HotelValue(ASetting, hotel);
            if (value != defaultText)
                break;
        }
        return value;
    }
    value = GlobalValue(ASetting);
    store.Keep(ASetting, 0, value, generation);
    return value;
}

bool THotelSetupMX::GetSettingBool(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet)
{
    // A text that can't be read as a yes or no falls back to the built-in default, and to false
    // when that fails as well.
    if (const auto value = TSettingValue::ToBool(GetSetting(ASetting, ACustomerNumber, ASettingOptionSet)))
        return *value;
    return TSettingValue::ToBool(Rec(ASetting).Default).value_or(false);
}

int THotelSetupMX::GetSettingInt(TSetting ASetting, int ACustomerNumber)
{
    const TSettingRecord& r = Rec(ASetting);
    const QString text = GetSetting(ASetting, ACustomerNumber);
    if (r.Port) {
        // A port that is out of range is refused, never cut to 16 bits: a wrong
        // port would talk to another service.
        const QString port = text.trimmed().isEmpty() ? r.Default : text;
        if (port.trimmed().isEmpty())
            return 0;
        const auto value = TSettingValue::ToInt(port);
        if (!value || *value < 1 || *value > 65535)
            throw EOrvantaException(
                kClassName, QStringLiteral("GetSettingInt"),
                QStringLiteral("The setting '%1' holds \"%2\", which is no port (1 to 65535)").arg(r.SearchKey, port));
        return *value;
    }
    // Settings that aren't ports are lenient: an unreadable text gives the default, or 0.
    if (const auto value = TSettingValue::ToInt(text))
        return *value;
    return TSettingValue::ToInt(r.Default).value_or(0);
}

double THotelSetupMX::GetSettingFloat(TSetting ASetting, int ACustomerNumber)
{
    const TSettingRecord& r = Rec(ASetting);
    QString text = GetSetting(ASetting, ACustomerNumber);
    // An empty text takes the default and then 0, but an unreadable one raises, where
    // GetSettingInt would fall back for an ordinary number.
    if (text.trimmed().isEmpty())
        text = r.Default;
    if (text.trimmed().isEmpty())
        return 0;
    const auto value = TSettingValue::ToFloat(text);
    if (!value)
        throw EOrvantaException(kClassName, QStringLiteral("GetSettingFloat"),
                                QStringLiteral("The setting '%1' holds \"%2\", which is not a number")
                                    .arg(r.SearchKey, TSettingsTable::MaskedValue(ASetting, text)));
    return *value;
}

// ----------------------------------------------------------------------- writes

bool THotelSetupMX::SetSetting(TDbState* AState, TSetting ASetting, const QString& AKeyValue, int ACustomerNumber,
                               const QString& ALabelName, const QString& ATextValue)
{
    const TSettingRecord& r = Rec(ASetting);
    // The checks come before the cache and the tables are touched, so a refused value leaves
    // everything as it was.
    if (r.Port)
        CheckPort(ASetting, AKeyValue);
    if (ASetting == hsBonusPointsExpiredDateIncrease)
        CheckExpiryIncrease(ASetting, AKeyValue);
    if (r.SetUpRight) {
        // Nobody signed in is the program's own start and tools, as for the change log.
        const TSettingsUser user = CurrentUser();
        // A signed-in user whose MaySetUp function isn't set counts as having no right.
        if (user.SignedIn && !(user.MaySetUp && user.MaySetUp()))
            throw EOrvantaException(kClassName, QStringLiteral("SetSetting"),
                                    QStringLiteral("The setting '%1' needs the hotel set-up right (user %2)")
                                        .arg(r.SearchKey)
                                        .arg(user.UserIdNumber));
    }
    // Raises the generation, so a read already under way can't put the old value back. The second
    // call at the end drops what other threads cached while the tables were being changed. The
    // commit is left to the owner of AState.
    TSettingsStore::Shared().Forget(ASetting);
    if (ACustomerNumber < 1) {
        if (const auto row = THotelSetupFX::FindRow(AState, r.SearchKey)) {
            // Logged before the update, while the table still holds the old value.
            LogChange(AState, row->HotelSetUpNumber, AKeyValue, ASetting, ACustomerNumber);
            THotelSetupFX::UpdateRow(AState, row->HotelSetUpNumber, AKeyValue, ALabelName, ATextValue);
        } else {
            // Here the order is reversed, because the log needs the number of the new row. The
            // table would by then give the new value as the old one, so "N/A" is passed in.
            const int number = THotelSetupFX::InsertRow(AState, r.SearchKey, AKeyValue, ALabelName, ATextValue);
            LogChange(AState, number, AKeyValue, ASetting, ACustomerNumber, QStringLiteral("N/A"));
        }
    } else {
        const auto row = THotelSetupFX::FindRow(AState, r.SearchKey);
        // A hotel's value needs a settings row to hang on. A new one gets the default as its
        // global value, so the other hotels see the same as before.
        const int number = row ? row->HotelSetUpNumber
                               : THotelSetupFX::InsertRow(AState, r.SearchKey, r.Default, QString(), QString());
        LogChange(AState, number, AKeyValue, ASetting, ACustomerNumber);
        int valueNumber = 0;
        // A value the hotel already has is changed in place. Otherwise the text is stored first,
        // because the link needs its number.
        if (THotelSetupValueFX::GetValueNumber(AState, number, ACustomerNumber, valueNumber)) {
            THotelSetupValueFX::EditValue(AState, valueNumber, AKeyValue);
        } else {
            valueNumber = THotelSetupValueFX::AppendValue(AState, AKeyValue);
            THotelSetupValueXTabFX::AppendValue(AState, number, ACustomerNumber, valueNumber);
        }
    }
    TSettingsStore::Shared().Forget(ASetting);
    return true;
}

// ------------------------------------------------------------------------ cache

void THotelSetupMX::CacheClear(bool AReload)
{
    // The business date is forgotten as well, whether or not the list is kept.
    TSettingsStore::Shared().Clear(AReload);
    SystemDateReload();
}

quint64 THotelSetupMX::CacheGeneration()
{
    // Rises with each Forget and Clear but not with Put or a new business date, so comparing two
    // readings tells whether cached settings were dropped in between.
    return TSettingsStore::Shared().Generation();
}

void THotelSetupMX::CachePut(TSetting ASetting, int ACustomerNumber, const QString& AValue)
{
    // Changes the cache alone. Nothing is stored, and the value holds until the setting is
    // forgotten or the cache is cleared.
    TSettingsStore::Shared().Put(ASetting, ACustomerNumber < 1 ? 0 : ACustomerNumber, AValue);
}

void THotelSetupMX::CacheForget(TSetting ASetting)
{
    TSettingsStore::Shared().Forget(ASetting);
}

// ---------------------------------------------------------------- business date

QDate THotelSetupMX::SystemDate()
{
    TSettingsStore& store = TSettingsStore::Shared();
    if (const auto date = store.SystemDate())
        return *date;
    QDate date;
    try {
        date = THotelSetupFX::ReadSystemDate(nullptr);
    } catch (const Exception& e) {
        // Reported and not kept: booking on the workstation's date would put every
        // posting on a wrong business day.
        Log().Add(letError, QStringLiteral("THotelSetupMX.SystemDate"), e.Message());
        throw;
    }
    // Kept only after a successful read, so a failure is tried again at the next call. The
    // observer follows, since it needs a cached date to compare with.
    store.SetSystemDate(date);
    EnsureStateObserver();
    return date;
}

QDateTime THotelSetupMX::SystemDateTime()
{
    const QDate date = SystemDate();
    // Joins the business date with the database server's time of day. At half past one at night,
    // with the business date not yet moved on, this gives the previous day at 01:30.
    return QDateTime(date, TXState::GetDefaultState()->GetServerDateTime().time());
}

void THotelSetupMX::SystemDateReload()
{
    // The next SystemDate() reads the table again; until then the reconnect observer has nothing
    // to compare.
    TSettingsStore::Shared().SetSystemDate(std::nullopt);
}

// ------------------------------------------------------------------------ hooks

void THotelSetupMX::SetUserSource(std::function<TSettingsUser()> ASource)
{
    TSettingsStore::Shared().SetUserSource(std::move(ASource));
}

TSettingsUser THotelSetupMX::CurrentUser()
{
    // The function is copied out first and then called, so replacing the source meanwhile doesn't
    // disturb this call. Without a source a default user is returned.
    const auto source = TSettingsStore::Shared().UserSource();
    return source ? source() : TSettingsUser{};
}

void THotelSetupMX::SetCurrentHotelSource(std::function<int()> ASource)
{
    TSettingsStore::Shared().SetCurrentHotelSource(std::move(ASource));
}

int THotelSetupMX::CurrentHotel()
{
    const auto source = TSettingsStore::Shared().CurrentHotelSource();
    // Without a source the result is 0, which GetSetting takes as the global value.
    return source ? source() : 0;
}

QList<int> THotelSetupMX::Hotels()
{
    QList<int> hotels;
    for (const THotelRow& hotel : THotelList::Hotels())
        hotels << hotel.CustomerNumber;
    return hotels;
}

} // namespace vendrix
