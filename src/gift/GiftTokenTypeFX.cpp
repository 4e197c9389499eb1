/*
 * Answers questions about gift certificate types with small queries and with two cached lists. A
 * look-up by ware or certificate number runs its own statement through FirstInt, where -1 stands
 * for no row and so stays apart from 0, a local type. Questions about a type id go to the list
 * from Shared(), so no statement runs per call once that list is open. The cached lists are kept
 * per thread by ListName and hold their rows until ReloadShared reads them again. The template
 * look-ups instead hand a freshly opened query to the caller, who owns it.
 */
#include "gift/GiftTokenTypeFX.h"

#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"
#include "core/TemplateTexts.h"
#include "types/CardType.h"

#include <QCoreApplication>
#include <QThread>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TGiftTokenTypeFX");

// The inner join drops a ware without a type, so the caller gets no row rather than a null id.
const QString kOfWare = QStringLiteral(
    "/*TGiftTokenTypeFX.GetGiftTokenType*/SELECT GTT.Id FROM Ware W"
    " INNER JOIN GiftTokenType GTT ON GTT.Id = W.FK_GiftTokenTypeId WHERE W.WareNumber = :WareNumber");

// A certificate has several rows once it was partly redeemed; the order by Id makes the earliest
// row with a type decide. The COALESCE turns a local type's null into 0, which FirstInt would
// otherwise report as -1.
const QString kOfNumber = QStringLiteral(
    "/*TGiftTokenTypeFX.GetGiftTokenType1*/SELECT COALESCE(GTT.FK_GlobalGiftTokenHotelId, 0) FROM GiftToken G"
    " INNER JOIN GiftTokenGiftTokenTypeXTab X ON X.FK_GiftTokenId = G.Id"
    " INNER JOIN GiftTokenType GTT ON GTT.Id = X.FK_GiftTokenTypeId"
    " WHERE G.GiftTokenNumber = :Number ORDER BY G.Id");

// With :AnyType at 1 the condition on the type holds for any row, so one statement serves both
// ways of asking.
const QString kTypeWare = QStringLiteral(
    "/*TGiftTokenTypeFX.GetTypeWare*/SELECT W.WareNumber, W.WareName FROM Ware W WHERE W.Payment = :Payment"
    " AND (W.FK_GiftTokenTypeId = :TypeId OR :AnyType = 1) ORDER BY W.WareNumber");

const QString kTemplates = QStringLiteral(
    "/*TGiftTokenTypeFX.OpenTemplates*/SELECT TemplateNumber, Name FROM Templates"
    " WHERE TemplateGroup = :TemplateGroup AND TemplateType = :TemplateType ORDER BY Name, TemplateNumber");

// EXISTS instead of a join lists a template once even when several link rows tie it to the card
// type.
const QString kCardTemplates = QStringLiteral(
    "/*TGiftTokenTypeFX.OpenCardTemplates*/SELECT CT.PK_CardTemplate, CT.Note FROM CardTemplate CT"
    " WHERE EXISTS (SELECT 1 FROM CardTypeTemplateXTab CTX WHERE CTX.FK_CardTemplate = CT.PK_CardTemplate"
    " AND CTX.FK_CardType = :CardType) ORDER BY CT.Note, CT.PK_CardTemplate");

// The GUI thread's list under its name, another thread's under the name and its
// default state.
QString ListName(const QString& AName)
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the plain name is used too, as on the GUI thread.
    if (!app || app->thread() == QThread::currentThread())
        return AName;
    // The state's address tells the lists of two threads apart, so neither moves the other's
    // current row.
    return AName + QLatin1Char('#') + QString::number(reinterpret_cast<quintptr>(TXState::GetDefaultState()));
}

int FirstInt(const QString& ASql, const QString& AName, const QVariant& AValue, TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(ASql);
    q.CommandParams().Set(AName, AValue);
    q.Open();
    // Eof is tested first, because an empty result has no field to read.
    return q.Eof() || q.FieldValue(0).isNull() ? -1 : q.FieldValue(0).toInt();
}

} // namespace

TGiftTokenTypeFX::TGiftTokenTypeFX(TDbState* AState) : TBaseGiftTokenTypeFX(AState, kClass) {}

int TGiftTokenTypeFX::GetGiftTokenType(int AWareNumber, TDbState* AState)
{
    return FirstInt(kOfWare, QStringLiteral("WareNumber"), AWareNumber, AState);
}

int TGiftTokenTypeFX::GetTypeWare(int AGiftTokenTypeId, int APayment, bool AAnyType, QString& AWareName)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(kTypeWare);
    q.CommandParams().Set(QStringLiteral("Payment"), APayment);
    q.CommandParams().Set(QStringLiteral("TypeId"), AGiftTokenTypeId);
    q.CommandParams().Set(QStringLiteral("AnyType"), AAnyType ? 1 : 0);
    q.Open();
    // AWareName keeps what the caller put in it when no ware is found; test the result before
    // using the name.
    if (q.Eof())
        return 0;
    AWareName = q.FieldValue(1).toString();
    return q.FieldValue(0).toInt();
}

int TGiftTokenTypeFX::GetGlobalHotelIdByGiftTokenNumber(const QString& AGiftTokenNumber)
{
    return FirstInt(kOfNumber, QStringLiteral("Number"), AGiftTokenNumber, nullptr);
}

int TGiftTokenTypeFX::GetGlobalHotelId(int AGiftTokenTypeId)
{
    TGiftTokenTypeFX& types = Shared();
    // The check for 0 and below lets a caller pass on the -1 of GetGiftTokenType directly. Locate
    // moves the current row of the shared list, so do not call this inside a loop over Shared().
    if (AGiftTokenTypeId <= 0 || !types.Client().Locate(QStringLiteral("Id"), {AGiftTokenTypeId}))
        return -1;
    return types.Client().FieldByName(QStringLiteral("FK_GlobalGiftTokenHotelId")).toInt();
}

void TGiftTokenTypeFX::SelectOnlyActive()
{
    // Starts with AND because it is appended to the conditions of the statement. Shared() does not
    // add it, so asking for active types is up to the code that opens its own query.
    WhereSQL().Add(QStringLiteral("AND GiftTokenType.MarkAsDeleted IS NULL"));
}

void TGiftTokenTypeFX::SelectOnlyGlobal()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(GiftTokenType.FK_GlobalGiftTokenHotelId, 0) > 0"));
}

TGiftTokenTypeFX& TGiftTokenTypeFX::Shared()
{
    TGiftTokenTypeFX& list = SharedOpenQuery<TGiftTokenTypeFX>(ListName(QStringLiteral("TGiftTokenTypeFX.Shared")),
                                                               [](TGiftTokenTypeFX&) {});
    // The client rows are opened separately from the query, so a list whose client was closed is
    // opened again here before it is handed out.
    if (!list.Client().Active())
        list.Client().Open();
    return list;
}

TGiftTokenTypeFX& TGiftTokenTypeFX::SharedGlobal()
{
    TGiftTokenTypeFX& list = SharedOpenQuery<TGiftTokenTypeFX>(
        ListName(QStringLiteral("TGiftTokenTypeFX.SharedGlobal")),
        [](TGiftTokenTypeFX& AList) { AList.SelectOnlyGlobal(); });
    if (!list.Client().Active())
        list.Client().Open();
    return list;
}

void TGiftTokenTypeFX::ReloadShared()
{
    // Naming both lists opens any not yet in use, and the same objects are then closed and
    // reopened: references taken earlier stay usable, but their current row does not survive.
    // ListName picks the calling thread's lists, so another thread's lists are not read again by
    // this call.
    for (TGiftTokenTypeFX* list : {&Shared(), &SharedGlobal()}) {
        // The client goes down before its query and comes up after it, so that it is filled from
        // the newly read rows.
        list->Client().Close();
        list->Close();
        list->Open();
        list->Client().Open();
    }
}

std::unique_ptr<TBaseQuery> TGiftTokenTypeFX::OpenTemplates(int ATemplateType)
{
    auto q = std::make_unique<TBaseQuery>(TXState::GetDefaultState());
    q->SetCommand(kTemplates);
    q->CommandParams().Set(QStringLiteral("TemplateGroup"), int(tgGiftCertificate));
    q->CommandParams().Set(QStringLiteral("TemplateType"), ATemplateType);
    q->Open();
    return q;
}

std::unique_ptr<TBaseQuery> TGiftTokenTypeFX::OpenCardTemplates()
{
    auto q = std::make_unique<TBaseQuery>(TXState::GetDefaultState());
    q->SetCommand(kCardTemplates);
    q->CommandParams().Set(QStringLiteral("CardType"), int(ctGiftCertificate));
    q->Open();
    return q;
}

} // namespace vendrix
