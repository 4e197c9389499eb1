/*
 * Runs the lookups and the one insert behind a card swipe as parameterised SQL. The lookups read
 * on the default state through FirstInt, which boils a result down to one number, with 0 for
 * nothing found. The insert runs on the state the caller passes, so it stands or falls with the
 * caller's unit of work.
 */
#include "gift/GiftTokenCardXtabFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kLatest = QStringLiteral(
    "/*TGiftTokenCardXtabFX.GetGiftTokenId*/SELECT MAX(FK_GiftTokenId) FROM GiftTokenCardXtab WHERE FK_Card = :Card");

const QString kLink = QStringLiteral(
    "/*TGiftTokenCardXtabFX.LinkCard*/INSERT INTO GiftTokenCardXtab (FK_Card, FK_GiftTokenId) VALUES (:Card, :Token)");

// MIN makes the answer stable when several Card rows hold the same string: the lowest key wins.
const QString kCard = QStringLiteral(
    "/*TGiftTokenCardXtabFX.CardExist*/SELECT MIN(PK_Card) FROM Card WHERE CardString = :CardString");

// The two EXISTS tests keep a ware to one row even when its template has several card types or it
// is sold by several departments. Only the first row is read, so the ORDER BY picks the ware, with
// WareNumber as the tie-break.
const QString kWare = QStringLiteral(
    "/*TGiftTokenCardXtabFX.GetGiftTokenWare*/SELECT W.WareNumber FROM Ware W"
    " INNER JOIN GiftTokenType GTT ON GTT.Id = W.FK_GiftTokenTypeId"
    " INNER JOIN CardTemplate CT ON CT.PK_CardTemplate = GTT.FK_CardTemplate AND CT.PK_CardTemplate = :Template"
    " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
    " WHERE EXISTS (SELECT 1 FROM CardTypeTemplateXTab CTX WHERE CTX.FK_CardTemplate = CT.PK_CardTemplate)"
    " AND COALESCE(WG.MarkAsDeleted, '') IN ('', '0')"
    " AND (W.MarkAsDeleted IS NULL OR W.MarkAsDeleted <= '1900-01-01 00:00:00.000') AND W.Payment = :Payment"
    " AND EXISTS (SELECT 1 FROM WareDepartmentsXtab WD INNER JOIN Departments D ON D.PK_Department = WD.FK_Department"
    " WHERE WD.WareNumber = W.WareNumber AND D.HotelNumber = :Hotel)"
    " ORDER BY WG.SortNumber, W.SortNumber, W.WareNumber");

// MAX and MIN return one row holding null when nothing matches, so testing Eof alone would not
// catch an empty result.
int FirstInt(const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt();
}

} // namespace

TGiftTokenCardXtabFX::TGiftTokenCardXtabFX(TDbState* AState)
    : TBaseGiftTokenCardXtabFX(AState, QStringLiteral("TGiftTokenCardXtabFX"))
{
}

int TGiftTokenCardXtabFX::GetGiftTokenId(int AFK_Card)
{
    TSqlParams params;
    params.Set(QStringLiteral("Card"), AFK_Card);
    return FirstInt(kLatest, params);
}

void TGiftTokenCardXtabFX::LinkCard(TDbState* AState, int AGiftTokenId, int AFK_Card)
{
    TBaseQuery q(AState);
    q.SetCommand(kLink);
    q.CommandParams().Set(QStringLiteral("Card"), AFK_Card);
    q.CommandParams().Set(QStringLiteral("Token"), AGiftTokenId);
    q.ExecSQL();
}

// AFK_Card is overwritten in either case: it is 0 after a false result.
bool TGiftTokenCardXtabFX::CardExist(const QString& ACardString, int& AFK_Card)
{
    TSqlParams params;
    params.Set(QStringLiteral("CardString"), ACardString);
    AFK_Card = FirstInt(kCard, params);
    return AFK_Card > 0;
}

int TGiftTokenCardXtabFX::GetGiftTokenWare(int APK_CardTemplate, int APayment, int AHotelNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("Template"), APK_CardTemplate);
    params.Set(QStringLiteral("Payment"), APayment);
    params.Set(QStringLiteral("Hotel"), AHotelNumber);
    return FirstInt(kWare, params);
}

} // namespace vendrix
