// Cost of recognising one swipe among 10^5 registered cards against a plain
// indexed select by card string.
//
//   RawCardFind/100000: the card's key by its card string, the newest first,
//   prepared once on the program's client path (BenchRawClient.h)
//   CardFind/100000: the swipe's template found among the hotel's active
//   templates (its card number read) and its card looked up in the register
//   CardFindOverRaw/100000: the two in turns in one run; the counter Ratio is the
//   median of the card find over the median of the raw select (RatioLow/RatioHigh
//   at the quartiles)
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace vendrix {

namespace {

constexpr int kCards = 100000;
constexpr int kFirstNumber = 1000000;

const QString kRawFind = QStringLiteral(
    "SELECT PK_Card FROM Card WHERE CardString = CAST(:s AS CITEXT) ORDER BY PK_Card DESC");

void InitDatabase()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    RegisterSchema();
    RegisterSettings();
    InitBenchPool();
    TDatabaseSchema::Update();
    TXStateGuard work(QStringLiteral("Bench.CardFind"));
    TDbState* s = work.State();
    TCardFX::CreateIndexes(*s);
    TCardTypeFX::AddMissingTypes(s);
    s->Execute(QStringLiteral("DELETE FROM CardTypeTemplateXTab"));
    s->Execute(QStringLiteral("DELETE FROM CardTemplate"));
    s->Execute(QStringLiteral("DELETE FROM Card"));
    s->Execute(BenchNumbers(kCards)
               + QStringLiteral("INSERT INTO Card (CardString, Inactive, LogNumber) SELECT ';' || CAST(%1 + i AS"
                                " VARCHAR(10)) || '?', 0, i FROM n")
                     .arg(kFirstNumber));
    s->Execute(QStringLiteral("UPDATE CardType SET Enabled = 1, SortNumber = Type WHERE Type IN (2, 8, 12)"));
    // A hotel's usual templates: a gift certificate, a bonus card and a hostel card.
    const std::pair<const char*, TCardType> templates[] = {
        {"<<template>>;9<<CardNumber>>(\\d{6})\\?", ctGiftCertificate},
        {"<<template>>%ZRMK\\^<<HotelName>>([^^]*)\\^<<CardNumber>>(\\d+)\\s", ctBonus},
        {"<<template>>;<<CardNumber>>(\\d+)\\?", ctRidizavud},
    };
    for (const auto& [expression, kind] : templates) {
        int type = 0;
        TCardTypeFX::GetPK_CardType(kind, type, s);
        TCardTemplateFX::AttachTemplate(s, TCardTemplateFX::AddTemplate(s, QString::fromLatin1(expression), {}), type,
                                        -1);
    }
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
}

// A different card each time, spread over the whole register.
QString NextSwipe()
{
    static quint32 step = 0;
    step = step * 1664525u + 1013904223u;
    return QStringLiteral(";%1?").arg(kFirstNumber + 1 + int(step % quint32(kCards)));
}

void FindCard(const QString& ASwipe)
{
    TCardTypeSet kinds;
    TTemplateParser parser;
    if (TCardTemplateFX::GetTemplate(ASwipe, 20, kinds, &parser, true, ctUnknown) == 0
        || parser.GetValueByName(QStringLiteral("CardNumber")).isEmpty())
        throw std::runtime_error("the swipe fits no template");
    int card = 0;
    if (!TCardFX::CardExist(ASwipe, card))
        throw std::runtime_error("the swipe's card is not registered");
    benchmark::DoNotOptimize(card);
}

void RawFind(TRawStatement& AQ, const QString& ASwipe)
{
    AQ.bindValue(QStringLiteral(":s"), ASwipe);
    Run(AQ);
    if (!AQ.next())
        throw std::runtime_error("the raw select found no card");
    benchmark::DoNotOptimize(AQ.value(0).toInt());
    AQ.finish();
}

void RawCardFind(benchmark::State& ABench)
{
    InitDatabase();
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, kRawFind);
    for (auto _ : ABench)
        RawFind(q, NextSwipe());
}

void CardFind(benchmark::State& ABench)
{
    InitDatabase();
    for (auto _ : ABench)
        FindCard(NextSwipe());
}

void CardFindOverRaw(benchmark::State& ABench)
{
    InitDatabase();
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, kRawFind);
    QString swipe;
    Alternate(ABench, {[&] { RawFind(q, swipe); }, [&] { swipe = NextSwipe(); }},
              {[&] { FindCard(swipe); }, [&] { swipe = NextSwipe(); }});
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterBySize("RawCardFind", &RawCardFind, kCards, 3, benchmark::kMicrosecond);
    RegisterBySize("CardFind", &CardFind, kCards, 3, benchmark::kMicrosecond);
    RegisterAlternating("CardFindOverRaw", &CardFindOverRaw, 2000)->Arg(kCards);
    return RunBenchmarks(argc, argv);
}
