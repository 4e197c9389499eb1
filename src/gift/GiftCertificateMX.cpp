/*
 * Holds the certificate list behind the list window and the static rules for expiry dates, number
 * series, sale refusals, card links and redemption. The list query is created by the first
 * RefreshData and reused by later ones; until then ApplyData reports false and there is no detail
 * dataset. Card work goes through the card cross table: CardAssigned looks a card up, AssignCard
 * registers and links it, and CanRedeem goes from the card to its certificate and lets ViewStatus
 * settle the state.
 */
#include "gift/GiftCertificateMX.h"

#include "gift/GiftTokenCardXtabFX.h"
#include "gift/GiftTokenFX.h"
#include "gift/GiftTokenTypeFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "diagnostics/LogOrvantaFX.h"
#include "numbers/IdentityFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"

#include <QCoreApplication>
#include <utility>

namespace vendrix {

QDateTime TGiftCertificateMX::CalcExpireDate()
{
    return CalcExpireDate(THotelSetupMX::SystemDateTime(), THotelSetupTX::SettingInt(hsGiftCertificateMonth, 0));
}

// 31 January moved by one month ends on the last day of February, and that result moved by another
// month keeps February's day number in March. Two steps of one month can therefore differ from one
// step of two.
QDateTime TGiftCertificateMX::CalcExpireDate(const QDateTime& AFrom, int AMonths)
{
    // QDate::addMonths keeps the day, or the month's last day when the month is shorter.
    return QDateTime(AFrom.date().addMonths(AMonths), AFrom.time());
}

int TGiftCertificateMX::SeriesHotel(int AHotelCustomerNumber)
{
    return THotelSetupTX::SettingBool(hsGiftCertificateNumberPerHotel, 0) ? AHotelCustomerNumber : -1;
}

QString TGiftCertificateMX::SaleRefusal(int AWareNumber, int AHotelCustomerNumber, bool ANumberDrawn)
{
    // A certificate without type prints on no layout and is redeemed by no type's ware.
    if (TGiftTokenTypeFX::GetGiftTokenType(AWareNumber) <= 0)
        return QCoreApplication::translate(
            "TGiftCertificateMX", "The gift certificate cannot be sold: its ware has no gift certificate type.");
    // A draw would make a missing series at 1: numbers nobody chose, which
    // certificates given out before may already carry.
    if (ANumberDrawn && !TIdentityFX::SeriesServes(idtGiftCertificate, SeriesHotel(AHotelCustomerNumber)))
        return QCoreApplication::translate(
            "TGiftCertificateMX",
            "The gift certificate cannot be sold: the gift certificate number series is not set up.");
    return {};
}

int TGiftCertificateMX::GetGiftTokenWare(int APK_CardTemplate, int APayment)
{
    return TGiftTokenCardXtabFX::GetGiftTokenWare(APK_CardTemplate, APayment, GetLoginSMX()->HotelNumber());
}

bool TGiftCertificateMX::CardAssigned(const QString& ACardString, int APK_CardTemplate, int& AWareNumber, int& AFK_Card)
{
    const bool exists = TGiftTokenCardXtabFX::CardExist(ACardString, AFK_Card);
    AWareNumber = GetGiftTokenWare(APK_CardTemplate, ptGiftCertificateIssue);
    return exists;
}

void TGiftCertificateMX::AssignCard(TDbState* AState, const QString& ACardString, int AGiftTokenId)
{
    int card = 0;
    if (!TGiftTokenCardXtabFX::CardExist(ACardString, card)) {
        const TGiftCardAddEvent add = TGiftServices::CardAdd.Get();
        // The register is checked before the log row is written, so a missing one leaves no log
        // entry.
        if (!add)
            throw EOrvantaException(QStringLiteral("TGiftCertificateMX"), QStringLiteral("AssignCard"),
                                    QStringLiteral("no card register"));
        // The log entry comes first because the register's insert takes its number.
        const int log = TLogOrvantaFX::Log(AState, THotelSetupMX::SystemDateTime(), GetLoginSMX()->Record().UserId(),
                                           QStringLiteral("Card created - Gift Certificate"));
        card = add(AState, ACardString, log);
    }
    TGiftTokenCardXtabFX::LinkCard(AState, AGiftTokenId, card);
}

bool TGiftCertificateMX::CanRedeem(int AFK_Card, TGiftCardCertificate& ACertificate)
{
    // Only the number and the card string are cleared here; type and status keep the caller's
    // values on the early returns.
    ACertificate.GiftTokenNumber.clear();
    ACertificate.CardString.clear();
    const int token = TGiftTokenCardXtabFX::GetGiftTokenId(AFK_Card);
    if (token < 1)
        return false;
    TGiftTokenFX view;
    view.SelectForRedeem(QString(), token);
    view.Open();
    TBasicClient& rows = view.Client();
    rows.Open();
    if (!rows.Locate(QStringLiteral("Id"), {token}))
        return false;
    // These fields come from the located row and must be read before ViewStatus, which walks the
    // same dataset to its end.
    ACertificate.GiftTokenNumber = rows.FieldByName(QStringLiteral("GiftTokenNumber")).toString();
    ACertificate.GiftTokenTypeId = rows.FieldByName(QStringLiteral("GiftTokenTypeId")).toInt();
    ACertificate.CardString = rows.FieldByName(QStringLiteral("CardString")).toString();
    ACertificate.Status = ViewStatus(rows, ACertificate.GiftTokenNumber);
    return ACertificate.Status == gcsIssue || ACertificate.Status == gcsRedeemPartly;
}

TGiftCertificateStatus TGiftCertificateMX::ViewStatus(TBasicClient& ARows, const QString& ANumber)
{
    TGiftCertificateStatusSet statuses;
    int first = gcsUnknown;
    bool any = false;
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        if (ARows.FieldByName(QStringLiteral("GiftTokenNumber")).toString().compare(ANumber, Qt::CaseInsensitive)
            == 0) {
            const int status = ARows.FieldByName(QStringLiteral("Status")).toInt();
            statuses.Include(static_cast<TGiftCertificateStatus>(status));
            // The exchange returns the flag's old value, so just the first matching row sets the
            // fallback.
            if (!std::exchange(any, true))
                first = status;
        }
    // A partly redeemed row followed by a canceled one gives canceled. The cancel is tested first,
    // so it also wins over a redeem; with none of the three the first row's status stands.
    for (TGiftCertificateStatus closed : {gcsCancel, gcsRedeem, gcsRedeemGlobal})
        if (statuses.Contains(closed))
            return closed;
    return static_cast<TGiftCertificateStatus>(first);
}

TGiftCertificateMX::TGiftCertificateMX(TDbState* AState) : TBaseMX(AState) {}

TGiftCertificateMX::~TGiftCertificateMX() = default;

bool TGiftCertificateMX::RefreshData(TDbState* AState, TGiftCertificateStatusSet AStatusSet,
                                     const QString& AGiftTokenTypeCSV, const QDate& AShowDate,
                                     TDateSearchMode AShowDateType, int AHotelCustomerNumber)
{
    // A reused query has its client rows closed first, because the selection below changes; AState
    // matters only when the query is created.
    if (FList)
        FList->Client().Close();
    else
        FList = std::make_unique<TGiftTokenFX>(AState);
    // The expired state has a query of its own, and the other states in the set are then not
    // looked at.
    if (AStatusSet.Contains(gcsExpire))
        FList->SelectForExpired(AGiftTokenTypeCSV, AShowDateType == dsmAll ? QDate() : AShowDate, AShowDateType,
                                AHotelCustomerNumber);
    else
        FList->SelectByStatusSet(AStatusSet);
    FList->Open();
    FList->Client().Open();
    return true;
}

bool TGiftCertificateMX::ApplyData()
{
    if (!FList || !FList->Client().Active())
        return false;
    // Post ends a pending row edit so that it is among the changes written; success is a result of
    // 0 from ApplyUpdates.
    FList->Client().Post();
    return FList->Client().ApplyUpdates(0) == 0;
}

TBasicClient* TGiftCertificateMX::GetDetailDataset()
{
    return FList ? &FList->Client() : nullptr;
}

bool TGiftCertificateMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // The first entry is read afresh on each pass, because deleting its row's errors changes the
    // list.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    return true;
}

std::vector<TBasicClient*> TGiftCertificateMX::Clients()
{
    if (!FList)
        return {};
    return {&FList->Client()};
}

} // namespace vendrix
