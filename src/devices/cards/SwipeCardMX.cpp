#include "devices/cards/SwipeCardMX.h"

#include "core/Log.h"
#include "devices/cards/CardRegisterFX.h"
#include "diagnostics/LogOrvantaFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// A card change is the signed-in user's, at the system date with the time of day.
int ChangingUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}
QDateTime ChangeMoment()
{
    return QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
}

TCardLinkChange LinkChange(TCardXTab ATable, const TCardXTabPrimaryKey& AOwner, int AFK_Card, const QString& AText)
{
    return {ATable, AOwner, AFK_Card, ChangingUser(), ChangeMoment(), AText};
}

QString OwnerText(const TSwipeCardMX& AOwner)
{
    if (AOwner.MemberOf() == scmFolio)
        return QStringLiteral("folio %1").arg(AOwner.GetPrimaryKey(pkFirst));
    return QStringLiteral("reservation %1, guest %2")
        .arg(AOwner.GetPrimaryKey(pkFirst))
        .arg(AOwner.GetPrimaryKey(pkSecond));
}

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TSwipeCardMX", AText);
}

} // namespace

// ------------------------------------------------------------ TSwipeCardMX

bool TSwipeCardMX::FindByCardString(const QString& ACardString, int& APrimaryKey1, int& APrimaryKey2) const
{
    TCardType type = ctUnknown;
    const bool invoiceOnly = MemberOf() == scmFolio && static_cast<const TSwipeCardFolioMX*>(this)->InvoiceMode;
    if (!ACardString.isEmpty()
        && TCardLinks::FindByCardString(Table(), ACardString, APrimaryKey1, APrimaryKey2, type, nullptr, invoiceOnly))
        return true;
    APrimaryKey1 = -1;
    APrimaryKey2 = -1;
    return false;
}

int TSwipeCardMX::GetPrimaryKey(TPrimaryKey AIndex) const
{
    return AIndex == pkFirst ? FKeys.PrimaryKey1 : FKeys.PrimaryKey2;
}

void TSwipeCardMX::SetPrimaryKey(TPrimaryKey AIndex, int AValue)
{
    (AIndex == pkFirst ? FKeys.PrimaryKey1 : FKeys.PrimaryKey2) = AValue;
}

void TSwipeCardMX::AddPrimaryKey(int APrimaryKey1, int APrimaryKey2, int)
{
    FAddedPrimaryKeys.append({APrimaryKey1, APrimaryKey2});
}

void TSwipeCardMX::AddPrimaryKey(const TCardXTabPrimaryKeys& APrimaryKeys, bool AReplace)
{
    if (AReplace)
        FAddedPrimaryKeys = APrimaryKeys;
    else
        FAddedPrimaryKeys.append(APrimaryKeys);
}

bool TSwipeCardMX::RefreshData(TDbState*)
{
    FModified = false;
    FLinks = FAddedPrimaryKeys.isEmpty() ? QList<TSwipeCardLink>() : OpenLinks(FAddedPrimaryKeys);
    FCurrent = FLinks.isEmpty() ? -1 : 0;
    ReadCurrentRow();
    return true;
}

void TSwipeCardMX::ReadCurrentRow()
{
    if (FCurrent < 0 || FCurrent >= FLinks.size())
        return;
    const TSwipeCardLink& link = FLinks[FCurrent];
    CardString = link.CardString;
    CardType = link.Type;
    FKeys = link.Owner;
}

bool TSwipeCardMX::Locate()
{
    for (qsizetype i = 0; i < FLinks.size(); ++i)
        if (FLinks[i].CardString.compare(CardString, Qt::CaseInsensitive) == 0) {
            FCurrent = i;
            ReadCurrentRow();
            return true;
        }
    return false;
}

TSwipeCardStatus TSwipeCardMX::Append(TDbState* AState, bool ARaiseException)
{
    const QString cardString = CardString;
    const TCardType cardType = CardType;
    const TCardXTabPrimaryKey owner = FKeys;
    try {
        // A card on an active owner is never linked a second time, to this owner
        // or another; the message names the holder.
        if (const std::shared_ptr<TSwipeCardMX> holder = TSwipeCardFinder::FindOwner(cardString, AState))
            throw ESwipeCard(QStringLiteral("Card used by %1.").arg(OwnerText(*holder)), scsUsed);
        int card = 0;
        const bool exists = TCardFX::CardExist(cardString, card);
        if (exists && !AllowReuse)
            throw ESwipeCard(QStringLiteral("Card reused."), scsReuse);
        int type = 0;
        if (!TCardTypeFX::GetPK_CardType(cardType, type, AState) || !TCardTypeFX::Enabled(cardType))
            throw ESwipeCard(QStringLiteral("%1 CardType \"%2\" not found in dataset!")
                                 .arg(MemberOf() == scmFolio ? QStringLiteral("TSwipeCardFolioMX")
                                                             : QStringLiteral("TSwipeCardReservationMX"),
                                      TCardTypeFX::GetCardName(cardType)),
                             scsUnknownType);
        if (!exists)
            card = TCardFX::CardAdd(
                AState, cardString,
                TLogOrvantaFX::Log(AState, ChangeMoment(), ChangingUser(), QStringLiteral("Card created")), ControlNo);
        if (!TCardTypeXTabFX::CardTypeExist(type, card, AState))
            TCardTypeXTabFX::CardTypeAdd(AState, type, card);
        TCardLinks::Open(AState, LinkChange(Table(), owner, card, QStringLiteral("Card added")));
        FModified = true;
        FLinks.append({owner, card, cardString.toUpper(), cardType});
        FCurrent = FLinks.size() - 1;
        ReadCurrentRow();
    } catch (const ESwipeCard& e) {
        Log().Add(letWarning, QStringLiteral("TSwipeCardMX.Append"), e.Message());
        if (ARaiseException)
            throw;
        return e.Status;
    }
    return scsSuccess;
}

void TSwipeCardMX::Delete(TDbState* AState)
{
    if (FCurrent < 0 || FCurrent >= FLinks.size())
        return;
    const TSwipeCardLink link = FLinks[FCurrent];
    TCardLinks::Close(AState, LinkChange(Table(), link.Owner, link.FK_Card, QStringLiteral("Card removed")));
    FModified = true;
    FLinks.removeAt(FCurrent);
    FCurrent = FLinks.isEmpty() ? -1 : 0;
    ReadCurrentRow();
}

// ------------------------------------------------------------ the two owners

QList<TSwipeCardLink> TSwipeCardReservationMX::OpenLinks(const TCardXTabPrimaryKeys& AOwners) const
{
    QList<TSwipeCardLink> links;
    for (const TReservationLinkRow& row : TReservationCardXTabFX::OpenByPrimaryKey(AOwners))
        if (!row.FK_Card.isNull())
            links.append({{row.ReferenceNumber, row.GuestNumber},
                          row.FK_Card.toInt(),
                          row.CardString,
                          static_cast<TCardType>(row.Type.toInt())});
    return links;
}

QString TSwipeCardReservationMX::Texts(TSwipeCardText AText) const
{
    switch (AText) {
    case sctManagerHeader:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX", "Append cards to reservations"));
    case sctManagerHeaderInfo:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX",
                                    "Swipe a card in the reader to append it to the selected reservation below."));
    case sctLocateHeader:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX", "Locate cards on reservations"));
    case sctLocateHeaderInfo:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX",
                                    "Swipe a card in the reader to locate which reservation it belongs to."));
    case sctPrimaryKey1:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX", "Reference number"));
    case sctPrimaryKey2:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX", "Guest number"));
    }
    return QString();
}

QString TSwipeCardFolioMX::Texts(TSwipeCardText AText) const
{
    switch (AText) {
    case sctManagerHeader:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX", "Append cards to folios"));
    case sctManagerHeaderInfo:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX",
                                    "Swipe a card in the reader to append it to the selected folio below."));
    case sctLocateHeader:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX", "Locate cards on folios"));
    case sctLocateHeaderInfo:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX",
                                    "Swipe a card in the reader to locate which folio it belongs to."));
    case sctPrimaryKey1:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TSwipeCardMX", "Folio number"));
    case sctPrimaryKey2:
        return QString();
    }
    return QString();
}

int TSwipeCardFolioMX::GetPrimaryKey(TPrimaryKey AIndex) const
{
    return AIndex == pkFirst ? FKeys.PrimaryKey1 : -1;
}

void TSwipeCardFolioMX::SetPrimaryKey(TPrimaryKey AIndex, int AValue)
{
    if (AIndex == pkFirst)
        FKeys.PrimaryKey1 = AValue;
}

QList<TSwipeCardLink> TSwipeCardFolioMX::OpenLinks(const TCardXTabPrimaryKeys& AOwners) const
{
    QList<TSwipeCardLink> links;
    for (const TFolioLinkRow& row : TFolioCardXTabFX::OpenByPrimaryKey(AOwners))
        links.append({{row.FolioNumber, -1}, row.FK_Card, row.CardString, row.Type});
    return links;
}

// ------------------------------------------------------------ finding the owner

std::shared_ptr<TSwipeCardMX> TSwipeCardFinder::FindOwner(const QString& ACardString, TDbState* AState)
{
    if (ACardString.isEmpty())
        return nullptr;
    try {
        int key1 = -1;
        int key2 = -1;
        TCardType type = ctUnknown;
        if (TCardLinks::FindByCardString(cxReservation, ACardString, key1, key2, type, AState)) {
            auto found = std::make_shared<TSwipeCardReservationMX>();
            found->SetPrimaryKey(pkFirst, key1);
            found->SetPrimaryKey(pkSecond, key2);
            found->CardString = ACardString;
            found->CardType = type;
            return found;
        }
        for (const bool invoiceMode : {true, false})
            if (TCardLinks::FindByCardString(cxFolio, ACardString, key1, key2, type, AState, invoiceMode)) {
                auto found = std::make_shared<TSwipeCardFolioMX>();
                found->InvoiceMode = invoiceMode;
                found->SetPrimaryKey(pkFirst, key1);
                found->CardString = ACardString;
                found->CardType = type;
                return found;
            }
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TSwipeCardManager.Find"), QString::fromUtf8(e.what()));
    }
    return nullptr;
}

TServicePoint<TSwipeCardWindow>& SwipeCardWindowPoint()
{
    static TServicePoint<TSwipeCardWindow> point("devices: swipe-card window", "devices");
    return point;
}

} // namespace vendrix
