// Cost of finding the user of a typed PIN among the 30 users of a department, as
// the login pad does after each key: against keyed PINs (as they are stored now),
// against PINs stored as Argon2id hashes (as older rows are until their users log
// in once), and one raw Argon2id verification through libsodium
// (RawArgon2Verify), the unit that the older form pays once per user.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names; the user tables are created afresh there through the schema code.
//
//   ResolvePinKeyed: TLoginSMX::GetUserNameFromPin, the last user's PIN
//   ResolvePinArgon2Rows: the same over PINs stored as Argon2id hashes
//   RawArgon2Verify: crypto_pwhash_str_verify of one hash

#include "BenchDatabase.h"
#include "core/Passwords.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <sodium.h>
#include <stdexcept>

namespace vendrix {

namespace {

constexpr int kUsers = 30;
constexpr int kDepartment = 1;

QString Pin(int AUser)
{
    return QStringLiteral("%1").arg(1000 + AUser);
}

// The department's users with their PINs keyed, or as Argon2id hashes.
void InitDatabase(bool AKeyed)
{
    static int made = -1;
    if (made == int(AKeyed))
        return;
    made = int(AKeyed);
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.Login"));
    TDbState* state = work.State();
    state->Execute(QStringLiteral("DROP TABLE IF EXISTS PersonelDepartmentsXtab"));
    state->Execute(QStringLiteral("DROP TABLE IF EXISTS Personel"));
    TDatabaseSchema::CreateTables(state, {"Personel", "PersonelDepartmentsXtab"});
    const QString password = TString::MakePasswordHash(QStringLiteral("Some-Password"));
    QSqlQuery user(state->Database());
    Prepare(user, QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                                 " PinCodeHash, UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted)"
                                 " VALUES (:i, :c, '', :c, :p, :n, 4, 1, 1, 0)"));
    QSqlQuery link(state->Database());
    Prepare(link, QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (:i, :d)"));
    for (int i = 1; i <= kUsers; ++i) {
        user.bindValue(QStringLiteral(":i"), i);
        user.bindValue(QStringLiteral(":c"), QStringLiteral("USER%1").arg(i));
        user.bindValue(QStringLiteral(":p"), password);
        user.bindValue(QStringLiteral(":n"), AKeyed ? TString::MakePinHash(i, Pin(i)) : TString::MakePasswordHash(Pin(i)));
        Run(user);
        link.bindValue(QStringLiteral(":i"), i);
        link.bindValue(QStringLiteral(":d"), kDepartment);
        Run(link);
    }
    work.Commit();
}

void Resolve(benchmark::State& AState, bool AKeyed)
{
    InitDatabase(AKeyed);
    const QString expected = QStringLiteral("USER%1").arg(kUsers);
    for (auto _ : AState) {
        const QString found = GetLoginSMX()->GetUserNameFromPin(Pin(kUsers), kDepartment);
        if (found != expected)
            throw std::runtime_error("the PIN found " + found.toStdString());
        benchmark::DoNotOptimize(found);
    }
}

void ResolvePinKeyed(benchmark::State& AState)
{
    Resolve(AState, true);
}

void ResolvePinArgon2Rows(benchmark::State& AState)
{
    Resolve(AState, false);
}

void RawArgon2Verify(benchmark::State& AState)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not start");
    const QByteArray hash = TString::MakePasswordHash(Pin(kUsers)).toLatin1();
    const QByteArray pin = Pin(kUsers).toUtf8();
    for (auto _ : AState) {
        const int r = crypto_pwhash_str_verify(hash.constData(), pin.constData(),
                                               static_cast<unsigned long long>(pin.size()));
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

BENCHMARK(ResolvePinKeyed)->Unit(benchmark::kMillisecond);
BENCHMARK(ResolvePinArgon2Rows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RawArgon2Verify)->Unit(benchmark::kMillisecond);

} // namespace vendrix
