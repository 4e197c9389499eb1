#include "gift/GiftCertificateMX.h"

#include "gift/GiftTokenCardXtabFX.h"
#include "gift/GiftTokenFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "diagnostics/LogOrvantaFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"

namespace vendrix {

QDateTime TGiftCertificateMX::CalcExpireDate()
{
    return CalcExpireDate(THotelSetupMX::SystemDateTime(), THotelSetupTX::SettingInt(hsGiftCertificateMonth, 0));
}

QDateTime TGiftCertificateMX::CalcExpireDate(const QDateTime& AFrom, int AMonths)
{
    // QDate::addMonths keeps the day, or the month's last day when the month is shorter.
    return QDateTime(AFrom.date().addMonths(AMonths), AFrom.time());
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
        if (!add)
            throw EOrvantaException(QStringLiteral("TGiftCertificateMX"), QStringLiteral("AssignCard"),
                                    QStringLiteral("no card register"));
        const int log = TLogOrvantaFX::Log(AState, THotelSetupMX::SystemDateTime(), GetLoginSMX()->Record().UserId(),
                                           QStringLiteral("Card created - Gift Certificate"));
        card = add(AState, ACardString, log);
    }
    TGiftTokenCardXtabFX::LinkCard(AState, AGiftTokenId, card);
}

bool TGiftCertificateMX::CanRedeem(int AFK_Card, TGiftCardCertificate& ACertificate)
{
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
    ACertificate.GiftTokenNumber = rows.FieldByName(QStringLiteral("GiftTokenNumber")).toString();
    ACertificate.GiftTokenTypeId = rows.FieldByName(QStringLiteral("GiftTokenTypeId")).toInt();
    ACertificate.CardString = rows.FieldByName(QStringLiteral("CardString")).toString();
    // The certificate's state: a cancel or a redeem to the end closes it whatever
    // else its rows say; otherwise the view's first row of its number (the highest
    // state, an expiry above the issue).
    TGiftCertificateStatusSet statuses;
    int first = -1;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(QStringLiteral("GiftTokenNumber"))
                .toString()
                .compare(ACertificate.GiftTokenNumber, Qt::CaseInsensitive)
            == 0) {
            const int status = rows.FieldByName(QStringLiteral("Status")).toInt();
            statuses.Include(static_cast<TGiftCertificateStatus>(status));
            if (first < 0)
                first = status;
        }
    for (TGiftCertificateStatus closed : {gcsCancel, gcsRedeem, gcsRedeemGlobal})
        if (statuses.Contains(closed)) {
            ACertificate.Status = closed;
            return false;
        }
    ACertificate.Status = static_cast<TGiftCertificateStatus>(first);
    return first == gcsIssue || first == gcsRedeemPartly;
}

} // namespace vendrix
