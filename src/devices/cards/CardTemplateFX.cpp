/*
 * Matches card strings against the regular expressions stored in CardTemplate and reports the
 * fitting template, the card kinds it stands for and the parts it captured. Look-ups by hotel and
 * kind run through GetTemplate, which takes its list from Pairs; that list is cached for the whole
 * process behind one mutex. AddTemplate and AttachTemplate write on the caller's state and empty
 * the cache, as does CardTypesChanged. The locater works without the cache and tries every stored
 * template, attached to a kind or not.
 */
#include "devices/cards/CardTemplateFX.h"

#include "core/Log.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "devices/cards/CardStatements.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <mutex>

namespace vendrix {

namespace {

// A negative :Hotel switches the hotel filter off, so attachments made for single hotels count
// too. With hotel 7, only rows for -1 and 7 pass. The sort order decides which match GetTemplate
// meets first and last, so changing it changes the template returned.
const QString kActivePairs = QStringLiteral(
    "/*TCardTemplateFX.SelectTemplatesAndTypes*/SELECT CT.PK_CardTemplate, CT.RegularExpression, T.Type"
    " FROM CardTemplate CT INNER JOIN CardTypeTemplateXTab X ON X.FK_CardTemplate = CT.PK_CardTemplate"
    " INNER JOIN CardType T ON T.PK_CardType = X.FK_CardType"
    " WHERE T.Enabled = 1 AND (:Hotel < 0 OR X.HotelCustomerNumber IN (-1, :HotelToo))"
    " ORDER BY T.SortNumber, T.Name, CT.PK_CardTemplate");

const QString kTemplateByText = QStringLiteral(
    "/*TCardTemplateFX.AddTemplate*/SELECT PK_CardTemplate, RegularExpression FROM CardTemplate"
    " WHERE RegularExpression = CAST(:Expression AS CITEXT) ORDER BY PK_CardTemplate");

const QString kTemplateAdd = QStringLiteral(
    "/*TCardTemplateFX.AddTemplate*/INSERT INTO CardTemplate (RegularExpression, Note) VALUES (:Expression, :Note)");

const QString kAttach = QStringLiteral(
    "/*TCardTemplateFX.AttachTemplate*/INSERT INTO CardTypeTemplateXTab (FK_CardTemplate, FK_CardType,"
    " HotelCustomerNumber) VALUES (:Template, :Type, :Hotel)");

// A coarse first choice: the digits may stand anywhere in the string, and CheckCard then decides
// whether they really are the card number. A null Inactive counts as active.
const QString kCandidates = QStringLiteral(
    "/*TCardLocaterSMX.GetMatchingExistingCards*/SELECT PK_Card, CardString FROM Card"
    " WHERE CardString LIKE CAST('%' || :Digits || '%' AS CITEXT) AND COALESCE(Inactive, 0) = 0 ORDER BY PK_Card");

const QString kAllTemplates = QStringLiteral(
    "/*TCardLocaterSMX.GetMatchingExistingCards*/SELECT PK_CardTemplate, RegularExpression FROM CardTemplate"
    " ORDER BY PK_CardTemplate");

// One attachment, not one template: a template attached to two enabled kinds yields two entries
// with the same key and expression.
struct TTemplatePair {
    int Template = 0;
    QString Expression;
    TCardType Type = ctUnknown;
};

using TPairList = std::shared_ptr<const QList<TTemplatePair>>;

// The active template-kind pairs by hotel and kind (ctUnknown: every kind).
std::mutex& CacheGuard()
{
    // This one mutex guards both the cache and the set of broken templates. It is not recursive,
    // so no caller may hold it when calling Pairs, SafeParse or TemplatesChanged.
    static std::mutex guard;
    return guard;
}

QHash<QPair<int, int>, TPairList>& Cache()
{
    static QHash<QPair<int, int>, TPairList> cache;
    return cache;
}

// The templates already told as broken, so each is logged once.
QSet<QString>& ToldBroken()
{
    static QSet<QString> told;
    return told;
}

TPairList ReadPairs(int AHotel, TCardType AType)
{
    auto pairs = std::make_shared<QList<TTemplatePair>>();
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kActivePairs);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotel);
    q.CommandParams().Set(QStringLiteral("HotelToo"), AHotel);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const auto type = static_cast<TCardType>(q.FieldValue(2).toInt());
        // The kind is filtered here rather than in the statement, which keeps the sort order of
        // the rows that remain.
        if (AType == ctUnknown || AType == type)
            pairs->append({q.FieldValue(0).toInt(), q.FieldValue(1).toString(), type});
    }
    return pairs;
}

TPairList Pairs(int AHotel, TCardType AType)
{
    // All negative hotel numbers mean the same to the statement, so they share one cache entry.
    const int hotel = AHotel < 0 ? -1 : AHotel;
    const QPair<int, int> key(hotel, int(AType));
    {
        const std::lock_guard lock(CacheGuard());
        if (const auto found = Cache().constFind(key); found != Cache().constEnd())
            return *found;
    }
    // The query runs with the mutex released, so a slow read does not hold up look-ups already
    // cached. Two threads missing the same key both read it, and the later insert replaces the
    // earlier.
    TPairList pairs = ReadPairs(hotel, AType);
    const std::lock_guard lock(CacheGuard());
    Cache().insert(key, pairs);
    return pairs;
}

// Parses with the template; a broken one counts as not matching and is logged
// (once) by the template's key and text.
int SafeParse(TTemplateParser& AParser, const QString& ASubject, int ATemplate, const QString& AExpression)
{
    try {
        return AParser.Parse(ASubject, AExpression);
    } catch (const ETemplateError& e) {
        bool first = false;
        {
            // The lock ends before the log is written. The set is keyed by text, so a template
            // whose expression is edited and still broken is logged again.
            const std::lock_guard lock(CacheGuard());
            if (!ToldBroken().contains(AExpression)) {
                ToldBroken().insert(AExpression);
                first = true;
            }
        }
        if (first)
            Log().Add(
                letError, QStringLiteral("TCardTemplateFX.GetTemplate"),
                QStringLiteral("Card template %1 is skipped: %2").arg(ATemplate).arg(QString::fromUtf8(e.what())));
        return 0;
    }
}

} // namespace

// The cached pairs hold the outcome of CardType's Enabled, SortNumber and Name, so a change to a
// kind makes them stale just as a change to a template does.
void CardTypesChanged()
{
    TCardTemplateFX::TemplatesChanged();
}

TCardTemplateFX::TCardTemplateFX(TDbState* AState) : TBaseCardTemplateFX(AState, QStringLiteral("TCardTemplateFX")) {}

void TCardTemplateFX::TemplatesChanged()
{
    // Callers still walking a list keep it alive through their shared pointer; clearing only drops
    // the cache's own reference.
    const std::lock_guard lock(CacheGuard());
    Cache().clear();
}

int TCardTemplateFX::GetTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardTypeSet& ACardTypeSet,
                                 TTemplateParser* ATemplateParser, bool ABreakIfOneFound, TCardType ACardType)
{
    ACardTypeSet = {};
    TTemplateParser own;
    TTemplateParser& parser = ATemplateParser ? *ATemplateParser : own;
    const QString track = TTemplateParser::ExtractFirstTrack(ACardNumber);
    const TPairList pairs = Pairs(AHotelCustomerNumber, ACardType);
    int result = 0;
    QString resultExpression;
    // The parser holds the outcome of its latest attempt, which may belong to another template
    // than the one returned, so that expression is remembered.
    QString lastParsed;
    // A template attached to several kinds is tried once.
    QHash<int, bool> matched;
    for (const TTemplatePair& pair : *pairs) {
        auto known = matched.constFind(pair.Template);
        if (known == matched.constEnd()) {
            // Failures are remembered as well, so neither a match nor a miss is parsed again for
            // the next kind.
            known = matched.insert(pair.Template, SafeParse(parser, track, pair.Template, pair.Expression) > 0);
            lastParsed = pair.Expression;
        }
        if (!*known)
            continue;
        ACardTypeSet.Include(pair.Type);
        result = pair.Template;
        resultExpression = pair.Expression;
        if (ABreakIfOneFound)
            break;
    }
    // Leaves the parser in step with the result. Say the pairs are template 4 for kind A, 9 for
    // kind B and 4 for kind C, and both templates match: the result is 4, but 9 was parsed last,
    // so 4 is parsed once more to bring back its tags. Without a match the parser is cleared, so
    // no tags of a failed attempt remain.
    if (result == 0)
        parser.Clear();
    else if (lastParsed != resultExpression)
        SafeParse(parser, track, result, resultExpression);
    return result;
}

TCardTypeSet TCardTemplateFX::SuggestCardType(const QString& ACardNumber, int AHotelCustomerNumber)
{
    TCardTypeSet types;
    GetTemplate(ACardNumber, AHotelCustomerNumber, types, nullptr, false, ctUnknown);
    return types;
}

// The last match wins. Within one kind the pairs are sorted by key, so if templates 4 and 9 both
// fit, 9 is returned.
int TCardTemplateFX::SuggestPK_CardTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardType ACardType)
{
    TCardTypeSet types;
    return GetTemplate(ACardNumber, AHotelCustomerNumber, types, nullptr, false, ACardType);
}

QString TCardTemplateFX::GetCardNumber(const QString& ACardString)
{
    TTemplateParser parser;
    TCardTypeSet types;
    // Passing -1 lifts the hotel filter, and of several matching templates the last in sort order
    // supplies the number.
    if (GetTemplate(ACardString, -1, types, &parser, false, ctUnknown) == 0)
        return {};
    return parser.GetValueByName(QStringLiteral("CardNumber"));
}

namespace {

// The template with exactly that expression (letter case counts); 0 when none.
int TemplateByText(TDbState* AState, const QString& AExpression)
{
    TBaseQuery q(AState);
    q.SetCommand(kTemplateByText);
    q.CommandParams().Set(QStringLiteral("Expression"), AExpression);
    q.Open();
    // The statement compares without regard to case, but case matters in an expression: \d and \D
    // are opposites. The exact text is therefore picked out here.
    for (; !q.Eof(); q.Next())
        if (q.FieldValue(1).toString() == AExpression)
            return q.FieldValue(0).toInt();
    return 0;
}

} // namespace

int TCardTemplateFX::AddTemplate(TDbState* AState, const QString& ARegularExpression, const QString& ANote)
{
    // An existing template keeps its old note; ANote is used only for a new row.
    if (const int existing = TemplateByText(AState, ARegularExpression))
        return existing;
    TBaseQuery q(AState);
    q.SetCommand(kTemplateAdd);
    q.CommandParams().Set(QStringLiteral("Expression"), ARegularExpression);
    q.CommandParams().Set(QStringLiteral("Note"), ANote);
    q.ExecSQL();
    TemplatesChanged();
    // The new key is read back on the same state, where the inserted row is visible before the
    // commit.
    return TemplateByText(AState, ARegularExpression);
}

void TCardTemplateFX::AttachTemplate(TDbState* AState, int APK_CardTemplate, int APK_CardType, int AHotelCustomerNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kAttach);
    q.CommandParams().Set(QStringLiteral("Template"), APK_CardTemplate);
    q.CommandParams().Set(QStringLiteral("Type"), APK_CardType);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    q.ExecSQL();
    TemplatesChanged();
}

bool TCardLocaterSMX::CheckCard(const QString& APattern, const QString& ACardString, const QString& ACardNumber)
{
    // The pattern comes without its key, so a broken one is logged as template 0.
    if (SafeParse(FParser, ACardString, 0, APattern) == 0)
        return false;
    return TTemplateParser::NormalizeCardNumber(FParser.GetValueByName(QStringLiteral("CardNumber")))
           == TTemplateParser::NormalizeCardNumber(ACardNumber);
}

QList<TCardRec> TCardLocaterSMX::GetMatchingExistingCards(const QString& ACardNumber)
{
    QList<TCardRec> found;
    // An empty value would turn the LIKE pattern into '%%', which fits every card string.
    const QString digits = TTemplateParser::NormalizeCardNumber(ACardNumber);
    // No digits: no card carries the number.
    if (digits.isEmpty())
        return found;
    QList<std::pair<int, QString>> templates;
    {
        TBaseQuery q(TXState::GetDefaultState());
        q.SetCommand(kAllTemplates);
        q.Open();
        for (; !q.Eof(); q.Next())
            templates.append({q.FieldValue(0).toInt(), q.FieldValue(1).toString()});
    }
    TBaseQuery cards(TXState::GetDefaultState());
    cards.SetCommand(kCandidates);
    cards.CommandParams().Set(QStringLiteral("Digits"), digits);
    cards.Open();
    for (; !cards.Eof(); cards.Next()) {
        const QString cardString = cards.FieldValue(1).toString();
        // There is no stop at the first hit: card 12 read by templates 4 and 9 gives two records,
        // one for each template.
        for (const auto& [key, pattern] : templates)
            if (CheckCard(pattern, cardString, ACardNumber))
                found.append({cards.FieldValue(0).toInt(), key});
    }
    return found;
}

TCardTypeSet TDeviceCardTemplates::SuggestCardType(const QString& ACardNumber, int AHotelCustomerNumber)
{
    return TCardTemplateFX::SuggestCardType(ACardNumber, AHotelCustomerNumber);
}

int TDeviceCardTemplates::SuggestPK_CardTemplate(const QString& ACardNumber, int AHotelCustomerNumber,
                                                 TCardType ACardType)
{
    return TCardTemplateFX::SuggestPK_CardTemplate(ACardNumber, AHotelCustomerNumber, ACardType);
}

int TDeviceCardTemplates::GetTemplate(const QString& ACardNumber, int AHotelCustomerNumber, TCardType ACardType,
                                      bool ABreakIfOneFound, TCardTypeSet& ACardTypeSet, QHash<QString, QString>& ATags)
{
    TTemplateParser parser;
    const int found = TCardTemplateFX::GetTemplate(ACardNumber, AHotelCustomerNumber, ACardTypeSet, &parser,
                                                   ABreakIfOneFound, ACardType);
    // The tags are copied even when nothing matched, which relies on GetTemplate having cleared
    // the parser. Of tags sharing a name, the last one stays.
    ATags.clear();
    for (const TTemplateTag& tag : parser.Tags())
        ATags.insert(tag.Name, tag.Value);
    return found;
}

} // namespace vendrix
