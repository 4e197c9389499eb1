#include "devices/cards/CardRegisterFX.h"

#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "devices/cards/CardStatements.h"
#include "diagnostics/LogOrvantaFX.h"
#include "schema/RDBFX.h"

namespace vendrix {

const std::array<const char*, kCardTypeCount> CardTypeNames = {
    "Unknown",
    "Keycard",
    "Bonus",
    "SocialSecurity",
    "Login",
    "VIA Payment Adult",
    "VIA Payment Child",
    "Camping",
    "Gift Certificate",
    "Charge Card",
    "Customer Card",
    "Zavu Vizidiv Rewards",
    "Ridizavud",
    "Roger",
    "Ridizavud Reward",
    "\xc3\x86ldresagen medlemskort",
    "FDM fordelskort",
    "Club Matas kort",
    "Coop medlemskort",
    "Ridizavud Firmakort",
    "Ridizavud Fordelskort",
    "PersonaleZonen medlemskort",
    "LO Plus",
    "DSB Plus",
};

namespace {

const QString kCardExist = QStringLiteral(
    "/*TCardFX.CardExist*/SELECT PK_Card FROM Card WHERE CardString = CAST(:CardString AS CITEXT)"
    " ORDER BY PK_Card DESC");

const QString kCardString = QStringLiteral(
    "/*TCardFX.GetCardString*/SELECT CardString FROM Card WHERE PK_Card = :Card");

const QString kCardUpdate = QStringLiteral(
    "/*TCardFX.CardUpdate*/UPDATE Card SET CardString = :CardString WHERE PK_Card = :Card");
const QString kCardInactive = QStringLiteral(
    "/*TCardFX.SetInactive*/UPDATE Card SET Inactive = :Inactive WHERE PK_Card = :Card");

// The track strings the bonus card system writes: "^", text, the number and a
// blank, or " ...& <number>?... "; and the system's mark "ZRMK".
const QString kByCardNo = QStringLiteral(
    "/*TCardFX.GetCardStringByCardNo*/SELECT CardString FROM Card"
    " WHERE (CardString LIKE CAST('%^%' || :No || ' %' AS CITEXT)"
    " OR CardString LIKE CAST(' %& ' || :NoToo || '?% ' AS CITEXT))"
    " AND (CardString LIKE CAST(' %zrmk% ' AS CITEXT) OR CardString LIKE CAST('%ZRMK%' AS CITEXT))"
    " ORDER BY LogNumber DESC");

const QString kTypes = QStringLiteral("/*TCardTypeFX.AddMissingTypes*/SELECT Type FROM CardType");

const QString kTypeAdd = QStringLiteral(
    "/*TCardTypeFX.AddMissingTypes*/INSERT INTO CardType (Type, Name, Enabled, SortNumber) VALUES (:Type, :Name, 0,"
    " :Sort)");

// Whether any kind (not ctUnknown) has an enabled row.
const QString kAnyTypeEnabled = QStringLiteral(
    "/*TCardTypeFX.AnyEnabled*/SELECT COUNT(*) FROM CardType WHERE Enabled = 1 AND Type > 0");

const QString kEnabledTypes = QStringLiteral(
    "/*TCardTypeFX.EnabledTypes*/SELECT Type, Name FROM CardType WHERE Enabled = 1 ORDER BY SortNumber, Name, Type");

const QString kTypeRow = QStringLiteral(
    "/*TCardTypeFX.GetPK_CardType*/SELECT PK_CardType, Name, Enabled FROM CardType WHERE Type = :Type"
    " ORDER BY PK_CardType");

const QString kPairExist = QStringLiteral(
    "/*TCardTypeXTabFX.CardTypeExist*/SELECT COUNT(*) FROM CardTypeXTab WHERE FK_CardType = :Type AND FK_Card = :Card");

const QString kPairAdd = QStringLiteral(
    "/*TCardTypeXTabFX.CardTypeAdd*/INSERT INTO CardTypeXTab (FK_Card, FK_CardType) VALUES (:Card, :Type)");

bool NumberFitsPattern(const QString& ANumber)
{
    return !ANumber.contains(QLatin1Char('%')) && !ANumber.contains(QLatin1Char('_'))
           && !ANumber.contains(QLatin1Char('\\'));
}

} // namespace

QString CardTypeSetToCSV(TCardTypeSet ASet)
{
    return EnumSetToCSV(ASet, ctUnknown, ctDSBPlus);
}

TCardFX::TCardFX(TDbState* AState) : TBaseCardFX(AState, QStringLiteral("TCardFX")) {}

int TCardFX::CardAdd(TDbState* AState, const QString& ACardString, int ALogNumber, const QString& AControlNo)
{
    TCardFX card(AState);
    card.Insert();
    card.Properties().SetCardString(ACardString);
    card.Properties().SetLogNumber(ALogNumber);
    card.Properties().SetInactive(false);
    if (!AControlNo.isEmpty())
        card.Properties().SetControlNo(AControlNo);
    card.ExecSQL();
    qint64 identity = 0;
    if (!card.GetIdentity(identity) || identity <= 0)
        throw EOrvantaException(QStringLiteral("TCardFX"), QStringLiteral("CardAdd"),
                                QStringLiteral("The new card has no key"));
    return int(identity);
}

QVariant CardValue(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

bool CardOnState(TDbState* AState, const QString& ACardString, int& APK_Card)
{
    TSqlParams params;
    params.Set(QStringLiteral("CardString"), ACardString);
    const QVariant key = CardValue(AState, kCardExist, params);
    APK_Card = key.isNull() ? 0 : key.toInt();
    return APK_Card > 0;
}

bool TCardFX::CardExist(const QString& ACardString, int& APK_Card)
{
    return CardOnState(TXState::GetDefaultState(), ACardString, APK_Card);
}

void TCardFX::SetInactive(TDbState* AState, int APK_Card, bool AInactive)
{
    TBaseQuery q(AState);
    q.SetCommand(kCardInactive);
    q.CommandParams().Set(QStringLiteral("Inactive"), AInactive ? 1 : 0);
    q.CommandParams().Set(QStringLiteral("Card"), APK_Card);
    q.ExecSQL();
}

void TCardFX::CardUpdate(TDbState* AState, int APK_Card, const QString& ACardString)
{
    TBaseQuery q(AState);
    q.SetCommand(kCardUpdate);
    q.CommandParams().Set(QStringLiteral("CardString"), ACardString);
    q.CommandParams().Set(QStringLiteral("Card"), APK_Card);
    q.ExecSQL();
}

bool TCardFX::GetCardString(int APK_Card, QString& ACardString)
{
    TSqlParams params;
    params.Set(QStringLiteral("Card"), APK_Card);
    const QVariant value = CardValue(TXState::GetDefaultState(), kCardString, params);
    ACardString = value.toString();
    return !value.isNull();
}

bool TCardFX::GetCardStringByCardNo(const QString& ACardNo, QString& ACardString)
{
    ACardString.clear();
    if (ACardNo.isEmpty() || !NumberFitsPattern(ACardNo))
        return false;
    TSqlParams params;
    params.Set(QStringLiteral("No"), ACardNo);
    params.Set(QStringLiteral("NoToo"), ACardNo);
    const QVariant value = CardValue(TXState::GetDefaultState(), kByCardNo, params);
    ACardString = value.toString();
    return !value.isNull();
}

namespace {

// The card string of a typed card number: an existing bonus-format card of the
// number, else ";" + the number padded with zeros to the width + "?".
QString TypedCard(const QString& ACardNumber, qsizetype AWidth)
{
    if (ACardNumber.isEmpty())
        return {};
    QString existing;
    if (TCardFX::GetCardStringByCardNo(ACardNumber, existing))
        return existing;
    return QLatin1Char(';') + ACardNumber.rightJustified(AWidth, QLatin1Char('0')) + QLatin1Char('?');
}

} // namespace

QString TCardFX::HostelCardGenerate(const QString& ACardNumber)
{
    return TypedCard(ACardNumber, 37);
}

QString TCardFX::DummyCardGenerate(const QString& ACardNumber)
{
    return TypedCard(ACardNumber, 0);
}

void TCardFX::CreateIndexes(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Card_CardString"), QStringLiteral("Card"),
                             QStringLiteral("CardString"));
}

TCardTypeFX::TCardTypeFX(TDbState* AState) : TBaseCardTypeFX(AState, QStringLiteral("TCardTypeFX")) {}

bool TCardTypeFX::AddMissingTypes(TDbState* AState)
{
    QSet<int> present;
    {
        TBaseQuery q(AState);
        q.SetCommand(kTypes);
        q.Open();
        for (; !q.Eof(); q.Next())
            present.insert(q.FieldValue(0).toInt());
    }
    bool added = false;
    for (int type = ctVing; type < kCardTypeCount; ++type) {
        if (present.contains(type))
            continue;
        TBaseQuery q(AState);
        q.SetCommand(kTypeAdd);
        q.CommandParams().Set(QStringLiteral("Type"), type);
        q.CommandParams().Set(QStringLiteral("Name"), QString::fromUtf8(CardTypeNames[type]));
        q.CommandParams().Set(QStringLiteral("Sort"), type);
        q.ExecSQL();
        added = true;
    }
    if (added)
        CardTypesChanged();
    return added;
}

namespace {

// The kind's row (key, name, enabled) read fresh; null when it has none.
QVariant TypeColumn(TCardType ACardType, int AColumn)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kTypeRow);
    q.CommandParams().Set(QStringLiteral("Type"), int(ACardType));
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(AColumn);
}

} // namespace

bool TCardTypeFX::AnyEnabled()
{
    return CardValue(TXState::GetDefaultState(), kAnyTypeEnabled, TSqlParams()).toInt() > 0;
}

bool TCardTypeFX::Enabled(TCardType ACardType)
{
    return TypeColumn(ACardType, 2).toBool();
}

QList<std::pair<TCardType, QString>> TCardTypeFX::EnabledTypes()
{
    QList<std::pair<TCardType, QString>> types;
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kEnabledTypes);
    q.Open();
    for (; !q.Eof(); q.Next())
        types.append({static_cast<TCardType>(q.FieldValue(0).toInt()), q.FieldValue(1).toString()});
    return types;
}

QString TCardTypeFX::GetCardName(TCardType ACardType)
{
    return TypeColumn(ACardType, 1).toString();
}

bool TCardTypeFX::GetPK_CardType(TCardType ACardType, int& APK_CardType, TDbState* AState)
{
    TSqlParams params;
    params.Set(QStringLiteral("Type"), int(ACardType));
    const QVariant key = CardValue(AState ? AState : TXState::GetDefaultState(), kTypeRow, params);
    APK_CardType = key.isNull() ? 0 : key.toInt();
    return APK_CardType > 0;
}

TCardTypeXTabFX::TCardTypeXTabFX(TDbState* AState) : TBaseCardTypeXTabFX(AState, QStringLiteral("TCardTypeXTabFX")) {}

void TCardTypeXTabFX::CardTypeAdd(TDbState* AState, int AFK_CardType, int AFK_Card)
{
    if (CardTypeExist(AFK_CardType, AFK_Card, AState))
        return;
    TBaseQuery q(AState);
    q.SetCommand(kPairAdd);
    q.CommandParams().Set(QStringLiteral("Card"), AFK_Card);
    q.CommandParams().Set(QStringLiteral("Type"), AFK_CardType);
    q.ExecSQL();
}

bool TCardTypeXTabFX::CardTypeExist(int AFK_CardType, int AFK_Card, TDbState* AState)
{
    TSqlParams params;
    params.Set(QStringLiteral("Type"), AFK_CardType);
    params.Set(QStringLiteral("Card"), AFK_Card);
    return CardValue(AState ? AState : TXState::GetDefaultState(), kPairExist, params).toInt() > 0;
}

int TCardTypeXTabFX::RegisterCard(TDbState* AState, const QString& ACardString, TCardType ACardType, int AUserIDNumber,
                                  const QDateTime& AMoment)
{
    int type = 0;
    if (!TCardTypeFX::GetPK_CardType(ACardType, type, AState))
        throw EOrvantaException(QStringLiteral("TCardTypeXTabFX"), QStringLiteral("RegisterCard"),
                                QStringLiteral("Invalid card type"));
    int card = 0;
    if (!CardOnState(AState, ACardString, card))
        card = TCardFX::CardAdd(AState, ACardString,
                                TLogOrvantaFX::Log(AState, AMoment, AUserIDNumber, QStringLiteral("Card created")));
    CardTypeAdd(AState, type, card);
    return card;
}

} // namespace vendrix
