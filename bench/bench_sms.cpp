// Cost of sending text messages through an HTTP gateway.
//
//   Send100VsRaw: 100 messages sent by the SMSTeknik provider (the request built
//   and encoded, sent over TLS with the certificate checked, the answer parsed and
//   a log row written after each send in its own unit of work) against 100 raw
//   libcurl GETs of the same address in the same process; "Ratio" is the
//   provider's time over the raw requests'. Both go to the local gateway of the
//   tests (tests/support/sms_gateway_sim.py), one connection per request.
// VENDRIX_BENCH_PG ("Provider=postgres;HostName=…;Database=…") runs it on PostgreSQL.

#include "BenchDatabase.h"
#include "BenchRegister.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "messaging/RegisterMessaging.h"
#include "messaging/SMSProviders.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"
#include "support/SmsGatewaySim.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace vendrix {

namespace {

constexpr int kMessages = 100;

TSmsGatewaySim& Sim()
{
    static TSmsGatewaySim sim(QStringLiteral(VENDRIX_PROJECT_DIR "/tests/messaging/data/sms/gateway_replies.json"));
    return sim;
}

bool InitDatabase()
{
    RegisterSettings();
    InitBenchPool();
    {
        TXStateGuard work(QStringLiteral("Bench.Setup"));
        TDbState* s = work.State();
        TDatabaseSchema::CreateTables(s,
                                      {"HotelSetup", "HotelSetupValue", "HotelSetupValueXTab", "HotelSetupLog",
                                       "HotelSetup_DefaultValues", "LogOrvanta", "System", "SMSLog", "IdentityFields"});
        if (s->Dialect().Provider() == TDbProvider::PostgreSQL)
            s->Execute(GetHotelSetupKeyValueFunction().PostgreSQLCreate);
        work.Commit();
    }
    THotelSetupMX::SetUserSource([] { return TSettingsUser{true, 1, {}}; });
    THotelSetupTX::CacheClear(true);
    RegisterMessaging();
    SMSHttp::SetCertificateAuthorities(Sim().CAFile());
    return THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_ProviderName,
                                     QString::fromLatin1(TSMSTeknikServiceMX::kName), 0)
           && THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_RemoteHost, Sim().TlsBase(), 0)
           && THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_ID, QStringLiteral("ACC9"), 0)
           && THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_UserName, QStringLiteral("desk"), 0)
           && StoreSMSPassword(QStringLiteral("s3cret"), 0)
           && THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_Identification, QStringLiteral("Hotel"), 0);
}

size_t Discard(char*, size_t ASize, size_t ACount, void*)
{
    return ASize * ACount;
}

// The address the provider builds for the receiver +46701234567 and the text "ok".
QByteArray RawAddress()
{
    return (Sim().TlsBase()
            + QStringLiteral("/send/?id=ACC9&user=desk&pass=s3cret&nr=%2B46701234567&sender=Hotel&msg=ok"
                             "&multisms=1&multismscount=6"))
        .toUtf8();
}

void Send100VsRaw(benchmark::State& ABench)
{
    static const bool ready = Sim().Started() && InitDatabase();
    if (!ready) {
        ABench.SkipWithError("the gateway or the database could not be set up");
        return;
    }
    const QByteArray address = RawAddress();
    const QByteArray ca = Sim().CAFile().toLocal8Bit();
    int failed = 0;
    const auto raw = [&] {
        for (int i = 0; i < kMessages; ++i) {
            CURL* curl = curl_easy_init();
            curl_easy_setopt(curl, CURLOPT_URL, address.constData());
            curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
            if (curl_easy_perform(curl) != CURLE_OK)
                ++failed;
            curl_easy_cleanup(curl);
        }
    };
    const auto ours = [&] {
        TSMSServiceFactory factory(0);
        for (int i = 0; i < kMessages; ++i)
            if (!factory.Service().Send(QStringLiteral("+46"), QStringLiteral("0701234567"), QStringLiteral("ok")))
                ++failed;
    };
    Alternate(ABench, {raw, {}}, {ours, {}});
    if (failed > 0)
        ABench.SkipWithError("a request failed");
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterAlternating("Send100VsRaw", Send100VsRaw, 10);
    return RunBenchmarks(argc, argv);
}
