/*
 * Reads the ten rules out of evenly spaced blocks of settings and keeps them in one cache shared
 * by all threads. Rule compares the cache's generation with that of the hotel settings and rereads
 * all ten rules when they differ; GetTodoRuleSetting goes through it too.
 */
#include "customers/followup/TodoRulesSMX.h"

#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>
#include <array>
#include <mutex>

namespace vendrix {

namespace {

// The settings of one rule follow one another, fifteen a rule.
constexpr int kPerRule = 15;
// These checks stop the build when a setting is added to or moved within the blocks, since Of
// would then read a wrong one. The last setting of rule 10 lies 9 * 15 + 14 = 149 after the first
// of rule 1.
static_assert(int(hsDeposit2Active) - int(hsDeposit1Active) == kPerRule);
static_assert(int(hsDeposit10SegmentCSV) - int(hsDeposit1Active) == 9 * kPerRule + 14);

// Rule 3 lies (3 - 1) * 15 = 30 settings after the same setting of rule 1.
TSetting Of(int ARule, TSetting AOfRuleOne)
{
    return static_cast<TSetting>(int(AOfRuleOne) + (ARule - 1) * kPerRule);
}

TTodoRule ReadRule(int ARule)
{
    TTodoRule r;
    r.Active = THotelSetupTX::SettingBool(Of(ARule, hsDeposit1Active), 0);
    r.DepositType = THotelSetupTX::SettingBool(Of(ARule, hsDeposit1DepositType), 0);
    // From "1,x,9" Numbers drops the x and the range check drops the 9, which leaves status 1.
    for (const int status : TTodoRulesSMX::Numbers(THotelSetupTX::Setting(Of(ARule, hsDeposit1Status), 0)))
        if (status >= rsConfirmed && status <= rsTentative)
            r.StatusSet.Include(static_cast<TReservationStatus>(status));
    const int statusNew = THotelSetupTX::SettingInt(Of(ARule, hsDeposit1StatusNew), 0);
    r.StatusNew = statusNew >= rsConfirmed && statusNew <= rsNone ? static_cast<TReservationStatus>(statusNew) : rsNone;
    r.Day = THotelSetupTX::SettingInt(Of(ARule, hsDeposit1Day), 0);
    r.Amount = THotelSetupTX::SettingInt(Of(ARule, hsDeposit1Amount), 0);
    r.Procent = THotelSetupTX::SettingBool(Of(ARule, hsDeposit1Procent), 0);
    r.Text = THotelSetupTX::Setting(Of(ARule, hsDeposit1Text), 0);
    r.ComparedTo = THotelSetupTX::SettingInt(Of(ARule, hsDeposit1ComparedTo), 0);
    const int type = THotelSetupTX::SettingInt(Of(ARule, hsDeposit1Type), 0);
    // An unknown type number falls back to furtCreate, so the cast never yields a value outside
    // the enumeration.
    r.Type_ = type >= furtCreate && type <= furtChange ? static_cast<TFollowUpRuleType>(type) : furtCreate;
    r.DeleteOldTodo = THotelSetupTX::SettingBool(Of(ARule, hsDeposit1DeleteOldTodo), 0);
    r.MakeNewFollowup = THotelSetupTX::SettingBool(Of(ARule, hsDeposit1MakeNewFollowup), 0);
    r.HallTypeCSV = THotelSetupTX::Setting(Of(ARule, hsDeposit1HallTypeCSV), 0).trimmed();
    r.SegmentCSV = THotelSetupTX::Setting(Of(ARule, hsDeposit1SegmentCSV), 0).trimmed();
    return r;
}

struct TRuleCache {
    std::mutex Lock;
    // The highest possible number, so that the first call finds a difference and reads the rules.
    quint64 Generation = ~quint64(0);
    std::array<TTodoRule, TTodoRulesSMX::kRuleCount> Rules;
};

TRuleCache& Cache()
{
    static TRuleCache cache;
    return cache;
}

} // namespace

QList<int> TTodoRulesSMX::Numbers(const QString& ACSV)
{
    QList<int> out;
    for (const QString& part : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok)
            out << n;
    }
    return out;
}

TTodoRule TTodoRulesSMX::Rule(int AIdx)
{
    const int index = AIdx >= 1 && AIdx <= kRuleCount ? AIdx : kRuleCount;
    TRuleCache& cache = Cache();
    std::lock_guard lock(cache.Lock);
    // Taken before the rules are read: if the settings change meanwhile, the older number is
    // stored and the next call reads again.
    const quint64 generation = THotelSetupMX::CacheGeneration();
    if (cache.Generation != generation) {
        for (int n = 1; n <= kRuleCount; ++n)
            cache.Rules[n - 1] = ReadRule(n);
        cache.Generation = generation;
    }
    // The copy is made while the lock is still held, so another thread's reread cannot change it
    // halfway.
    return cache.Rules[index - 1];
}

bool TTodoRulesSMX::GetTodoRuleSetting(int AIdx, TTodoRule& ARule)
{
    ARule = Rule(AIdx);
    return true;
}

} // namespace vendrix
