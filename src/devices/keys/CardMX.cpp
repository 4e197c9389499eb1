#include "devices/keys/CardMX.h"

#include "core/OrvantaException.h"
#include "data/XState.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/keys/CardCodes.h"
#include "devices/keys/InterfaceRoutines.h"
#include "reservations/LockedReservationFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "session/LeaseService.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QSet>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCardMX");

int LoginUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

bool IsPaymentType(int AType)
{
    return AType == ctVIApaymentAdult || AType == ctVIApaymentChild;
}

} // namespace

TCardMX::TCardMX(TDbState* AState) : FState(AState), FLocks(std::make_unique<TReservationLocks>()) {}

TCardMX::~TCardMX() = default;

void TCardMX::SetCardXTab(TCardXTab AValue)
{
    if (FRefreshed && AValue != FCardXTab)
        throw EOrvantaException(kClass, QStringLiteral("SetCardXTab"),
                                QStringLiteral("CardXTab cannot be changed after RefreshData has been called!"));
    if (AValue != cxReservation && AValue != cxFolio)
        throw EOrvantaException(kClass, QStringLiteral("SetCardXTab"),
                                QStringLiteral("Only reservation and folio cards are managed"));
    FCardXTab = AValue;
}

void TCardMX::Add(bool ADoLock, int APrimaryKeyFirst, int APrimaryKeySecond, int AHotelCustomerNumber)
{
    FKeys.append({APrimaryKeyFirst, APrimaryKeySecond, AHotelCustomerNumber, ADoLock && FCardXTab == cxReservation});
    FLocked.append(false);
}

void TCardMX::Lock()
{
    FReadOnly = false;
    FLockHolder.clear();
    const int user = LoginUser();
    for (qsizetype i = 0; i < FKeys.size(); ++i) {
        const TMasterKey& key = FKeys.at(i);
        if (!key.DoLock || FLocked.at(i))
            continue;
        int holderUser = 0;
        TLockedByFunction holderFunction = lbfChangeRes;
        const TLockStatus status = TLockedReservationFX::ReservationInsert(
            key.First, key.Second, lbfChangeRes, FLocks.get(), holderUser, holderFunction, user, true);
        if (status == ecUnlocked) {
            FLocked[i] = true;
            continue;
        }
        FReadOnly = true;
        if (FLockHolder.isEmpty()) {
            const TLeaseHolder holder = TLeaseService::Holder(
                TReservationLocks::LeaseKind(), TReservationLocks::LeaseKey(key.First, key.Second), nullptr);
            FLockHolder = holder.Held ? QStringLiteral("%1 at %2").arg(holder.UserName, holder.TerminalName)
                                      : QString::number(holderUser);
        }
    }
}

void TCardMX::ReadLinks()
{
    FCardTypes.clear();
    for (int type = ctVing; type <= ctDSBPlus; ++type)
        if (TCardTypeFX::Enabled(TCardType(type)))
            FCardTypes << TCardType(type);
    FRows.clear();
    FCardTypeSet = {};
    for (const TMasterKey& key : FKeys) {
        const bool present = std::any_of(FRows.cbegin(), FRows.cend(), [&](const TCardGridRow& r) {
            return r.PrimaryKeyFirst == key.First && r.PrimaryKeySecond == key.Second;
        });
        if (present)
            continue;
        TCardGridRow row;
        row.HotelCustomerNumber = key.HotelCustomerNumber;
        row.PrimaryKeyFirst = key.First;
        row.PrimaryKeySecond = FCardXTab == cxFolio ? 0 : key.Second;
        FRows << row;
    }
    auto enabled = [this](int AType) { return FCardTypes.contains(TCardType(AType)); };
    for (TCardGridRow& row : FRows) {
        if (FCardXTab == cxReservation) {
            for (const TReservationLinkRow& link :
                 TReservationCardXTabFX::OpenByPrimaryKey({{row.PrimaryKeyFirst, row.PrimaryKeySecond}}))
                if (!link.FK_Card.isNull() && enabled(link.Type.toInt()))
                    row.Cards.insert(link.Type.toInt(), link.CardString);
            const TReservationStayRow stay = TReservationCardXTabFX::SelectStay(row.PrimaryKeyFirst,
                                                                                row.PrimaryKeySecond);
            if (stay.Found) {
                for (int type : {int(ctVIApaymentAdult), int(ctVIApaymentChild)})
                    if (enabled(type))
                        row.CreditMax.insert(type, stay.CreditMax);
                row.RoomNumber = stay.RoomNumber;
                row.RoomName = stay.RoomName;
                row.HotelNumber = stay.HotelNumber;
            }
        } else {
            for (const TFolioLinkRow& link : TFolioCardXTabFX::OpenByPrimaryKey({{row.PrimaryKeyFirst, -1}}))
                if (enabled(link.Type))
                    row.Cards.insert(link.Type, link.CardString);
        }
        row.StoredCards = row.Cards;
        row.StoredCreditMax = row.CreditMax;
        for (auto it = row.Cards.cbegin(); it != row.Cards.cend(); ++it)
            FCardTypeSet.Include(TCardType(it.key()));
    }
}

bool TCardMX::RefreshData()
{
    Lock();
    ReadLinks();
    FRefreshed = true;
    FModified = false;
    FCurrent = FRows.isEmpty() ? -1 : 0;
    return !FRows.isEmpty() && !FReadOnly;
}

bool TCardMX::CreditFieldExist(TCardType ACardType) const
{
    return FCardXTab == cxReservation && IsPaymentType(ACardType) && FCardTypes.contains(ACardType);
}

void TCardMX::SetCurrent(int ARow)
{
    if (ARow >= 0 && ARow < FRows.size())
        FCurrent = ARow;
}

TCardGridRow* TCardMX::CurrentRow()
{
    return FCurrent >= 0 && FCurrent < FRows.size() ? &FRows[FCurrent] : nullptr;
}

bool TCardMX::CardAdd(TCardType ACardType, const QString& ACardString)
{
    TCardGridRow* row = CurrentRow();
    if (!row || ACardString.isEmpty() || !CardFieldExist(ACardType))
        return false;
    row->Cards.insert(ACardType, ACardString);
    row->CardManageNote = THotelSetupTX::Setting(hsCardManageNote, 0);
    FModified = true;
    FCardTypeSet.Include(ACardType);
    return true;
}

void TCardMX::CardRemove(TCardType ACardType)
{
    if (TCardGridRow* row = CurrentRow(); row && row->Cards.remove(ACardType) > 0)
        FModified = true;
    if (!CardTypeExist({ACardType}))
        FCardTypeSet.Exclude(ACardType);
}

void TCardMX::SetCreditMax(TCardType ACardType, double AValue)
{
    TCardGridRow* row = CurrentRow();
    if (!row || !CreditFieldExist(ACardType) || row->CreditMax.value(ACardType) == AValue)
        return;
    row->CreditMax.insert(ACardType, AValue);
    FModified = true;
}

bool TCardMX::CardTypeExist(TCardTypeSet ACardTypeSet) const
{
    for (const TCardGridRow& row : FRows)
        for (auto it = row.Cards.cbegin(); it != row.Cards.cend(); ++it)
            if (!it.value().isEmpty()
                && (ACardTypeSet.IsEmpty()
                    || (it.key() >= 1 && it.key() <= 23 && ACardTypeSet.Contains(TCardType(it.key())))))
                return true;
    return false;
}

int TCardMX::CardTypeCount(TCardTypeSet ACardTypeSet)
{
    int count = 0;
    for (int type = ctUnknown; type <= ctDSBPlus; ++type)
        count += ACardTypeSet.Contains(TCardType(type)) ? 1 : 0;
    return count;
}

TCardType TCardMX::CardTypeFromSet(TCardTypeSet ACardTypeSet)
{
    for (int type = ctUnknown; type <= ctDSBPlus; ++type)
        if (ACardTypeSet.Contains(TCardType(type)))
            return TCardType(type);
    return ctUnknown;
}

void TCardMX::GenerateRandomCodes(TCardType ACardType, int ANumberOfDigits)
{
    QSet<QString> given;
    const int keep = FCurrent;
    for (int i = 0; i < FRows.size(); ++i) {
        QString code;
        for (int draw = 0; draw < TCardCodes::MaxDraws && code.isEmpty(); ++draw) {
            const QString drawn = TCardCodes::UniqueRandomCode(ACardType, ANumberOfDigits, FState);
            if (!given.contains(drawn.toUpper()))
                code = drawn;
        }
        if (code.isEmpty())
            throw EOrvantaException(kClass, QStringLiteral("GenerateRandomCodes"),
                                    QStringLiteral("No free code of %1 digits was found").arg(ANumberOfDigits));
        given.insert(code.toUpper());
        FCurrent = i;
        CardAdd(ACardType, code);
    }
    FCurrent = keep;
}

void TCardMX::AddCode(TCardType ACardType, const QString& ACode, bool AConvertToHex)
{
    const QString code = AConvertToHex ? TCardCodes::CodeToHex(ACode) : ACode;
    if (code.isEmpty())
        return;
    const int keep = FCurrent;
    for (int i = 0; i < FRows.size(); ++i) {
        FCurrent = i;
        CardAdd(ACardType, code);
    }
    FCurrent = keep;
}

QString TCardMX::CodeValueByType(TCardType ACardType) const
{
    if (FCurrent < 0 || FCurrent >= FRows.size())
        return {};
    return TCardCodes::CodeToDigits(FRows.at(FCurrent).Cards.value(ACardType));
}

void TCardMX::StorePin(const TCardGridRow& ARow, const QString& ACardString)
{
    if (FCardXTab != cxReservation || !SaveCardOnReservation)
        return;
    // Only a code ("%" and hexadecimal digits) has a PIN form.
    bool code = ACardString.startsWith(u'%') && ACardString.size() > 1;
    if (code)
        ACardString.mid(1).toULongLong(&code, 16);
    if (!ACardString.isEmpty() && !code)
        return;
    const int line = TReservationRoomLineXTabFX::GetLineNumber(ARow.PrimaryKeyFirst, ARow.PrimaryKeySecond);
    if (line > 0)
        TReservationRoomLineFX::UpdateKeyPinCode(FState, line, TCardCodes::CodeToDigits(ACardString));
}

void TCardMX::MergeRow(const TCardGridRow& ARow, int AUser, const QDateTime& AMoment)
{
    const TCardXTabPrimaryKey owner{ARow.PrimaryKeyFirst, FCardXTab == cxFolio ? -1 : ARow.PrimaryKeySecond};
    for (auto it = ARow.CreditMax.cbegin(); it != ARow.CreditMax.cend(); ++it)
        if (ARow.StoredCreditMax.value(it.key()) != it.value())
            TReservationFX::UpdateCreditMax(FState, ARow.PrimaryKeyFirst, ARow.PrimaryKeySecond, it.value());
    for (TCardType type : FCardTypes) {
        const QString now = ARow.Cards.value(type);
        const QString stored = ARow.StoredCards.value(type);
        if (now == stored)
            continue;
        if (!TCardTypeFX::Enabled(type))
            throw EOrvantaException(
                kClass, QStringLiteral("MergeData"),
                QStringLiteral("CardType \"%1\" not found in dataset!").arg(TCardTypeFX::GetCardName(type)));
        if (!stored.isEmpty() && now.compare(stored, Qt::CaseInsensitive) != 0) {
            int card = 0;
            if (TCardFX::CardExist(stored, card))
                TCardLinks::Close(FState, {FCardXTab, owner, card, AUser, AMoment, QStringLiteral("Card removed")});
            if (now.isEmpty())
                StorePin(ARow, QString());
        }
        if (!now.isEmpty() && now.compare(stored, Qt::CaseInsensitive) != 0) {
            const int card = TCardTypeXTabFX::RegisterCard(FState, now, type, AUser, AMoment);
            TCardLinks::Open(FState, {FCardXTab, owner, card, AUser, AMoment, QStringLiteral("Card added")});
            StorePin(ARow, now);
        }
    }
}

bool TCardMX::ApplyData()
{
    if (!FModified)
        return false;
    if (FReadOnly)
        throw EOrvantaException(kClass, QStringLiteral("ApplyData"),
                                QStringLiteral("The cards are locked by %1").arg(FLockHolder));
    const int user = LoginUser();
    const QDateTime moment(THotelSetupTX::SystemDateGet(), QTime::currentTime());
    for (const TCardGridRow& row : FRows)
        MergeRow(row, user, moment);
    return true;
}

void TCardMX::Committed()
{
    for (TCardGridRow& row : FRows) {
        row.StoredCards = row.Cards;
        row.StoredCreditMax = row.CreditMax;
    }
    FModified = false;
}

void TCardMX::DiscardData()
{
    FLocks->ReleaseAll();
    for (bool& locked : FLocked)
        locked = false;
}

void TCardMX::MakeKeys()
{
    for (const TCardGridRow& row : FRows) {
        const auto pax = TMakeKeyPax(THotelSetupTX::SettingInt(hsMakeKeyPax, row.HotelCustomerNumber));
        if (!InterfaceRoutines::MakeKey(0, row.PrimaryKeyFirst, row.PrimaryKeySecond, pax))
            continue;
        TXStateGuard unit(QStringLiteral("TCardMX.MakeKeys"));
        TReservationFX::ModifyRoomKey(unit.State(), row.PrimaryKeyFirst, row.PrimaryKeySecond, 1);
        unit.Commit();
    }
}

bool TCardMX::IsEnabled()
{
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
    return THotelSetupTX::SettingBool(hsFlexControlInterface, hotel) && TCardTypeFX::Enabled(ctVIApaymentAdult);
}

TCardXX::TCardXX() : TBaseXX(false, QStringLiteral("TCardXX")), FMX(std::make_unique<TCardMX>(FState)) {}

bool TCardXX::LoadData(TCardXTab ACardXTab)
{
    FMX->SetCardXTab(ACardXTab);
    return RefreshData();
}

bool TCardXX::RefreshData()
{
    const bool editable = FMX->RefreshData();
    SetEditable(editable);
    // The window names the holder of a lock itself.
    FLocked = false;
    return editable;
}

bool TCardXX::SaveData(bool AIsDeleting)
{
    if (!TBaseXX::SaveData(AIsDeleting))
        return false;
    FMX->Committed();
    return true;
}

TServicePoint<TCardManagementWindow>& CardManagementWindowPoint()
{
    static TServicePoint<TCardManagementWindow> point("devices: card management window", "devices");
    return point;
}

TServicePoint<TRogerKeyListWindow>& RogerKeyListWindowPoint()
{
    static TServicePoint<TRogerKeyListWindow> point("devices: Roger key list window", "devices");
    return point;
}

QString TCardXX::GetCardCode(TCardType ACardType, int AReferenceNumber, int AGuestNumber)
{
    TCardXX xx;
    xx.MX().Add(false, AReferenceNumber, AGuestNumber, -1);
    xx.LoadData(cxReservation);
    return xx.MX().CodeValueByType(ACardType);
}

} // namespace vendrix
