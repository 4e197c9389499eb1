/*
 * Writes the certificate rows that belong to one posted line and returns the number the line is to
 * carry. WriteGiftPostingRows finds the ware's type and issuer, then issues, redeems or cancels by
 * the payment kind. Local certificates are checked against their existing rows first; for
 * chain-wide ones a redeem or cancel is recorded without that check. AddRow does the writing for
 * each kind, and everything runs on the state passed in, so it sees and belongs to the posting's
 * own work. Refusals are thrown, not returned.
 */
#include "gift/procedures/GiftPostingRows.h"

#include "gift/GiftCertificateMX.h"
#include "gift/GiftTokenFX.h"
#include "gift/GiftTokenTypeFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "numbers/IdentityFX.h"
#include "schema/fx/BaseGiftTokenGiftTokenTypeXTabFX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"

namespace vendrix {

namespace {

const QString kProcedure = QStringLiteral("Postering");

const QString kGlobalOfType = QStringLiteral(
    "/*TGiftTokenFX.PostingRowsGlobalOfType*/SELECT COALESCE(FK_GlobalGiftTokenHotelId, 0) FROM GiftTokenType WHERE Id "
    "= :Id");

// Ignores case, so "ab12" and "AB12" are one certificate.
const QString kStatuses = QStringLiteral("/*TGiftTokenFX.PostingRowsStatuses*/SELECT DISTINCT Status FROM GiftToken "
                                         "WHERE UPPER(GiftTokenNumber) = UPPER(:Number)");

// The lowest Id is the first row written, whose spelling the later rows take over.
const QString kIssueNumber = QStringLiteral("/*TGiftTokenFX.PostingRowsIssueNumber*/SELECT GiftTokenNumber FROM "
                                            "GiftToken WHERE UPPER(GiftTokenNumber) = UPPER(:Number)"
                                            " ORDER BY Id");

// Never returns, so the code after a call may rely on the refused condition being false.
[[noreturn]] void Refuse(const QString& AText)
{
    throw EOrvantaException(kProcedure, QString(), kProcedure + QStringLiteral(": ") + AText);
}

// No row gives an invalid QVariant, which reads as 0 or as empty text in the callers.
QVariant Scalar(TDbState& AState, const QString& ASql, const QString& AName, const QVariant& AValue)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(AName, AValue);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

// The states of the number's rows (a partly redeemed certificate redeemed to the
// end has rows of 6 and 2); empty for an unknown number.
TGiftCertificateStatusSet Statuses(TDbState& AState, const QString& ANumber, bool& AKnown)
{
    TBaseQuery q(&AState);
    q.SetCommand(kStatuses);
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.Open();
    TGiftCertificateStatusSet set;
    // Has to be taken before the loop, which runs the query to its end.
    AKnown = !q.Eof();
    for (; !q.Eof(); q.Next())
        set.Include(static_cast<TGiftCertificateStatus>(q.FieldValue(0).toInt()));
    return set;
}

// Fully redeemed, cancelled or redeemed elsewhere.
bool Closed(TGiftCertificateStatusSet AStatuses)
{
    return AStatuses.Contains(gcsRedeem) || AStatuses.Contains(gcsCancel) || AStatuses.Contains(gcsRedeemGlobal);
}

// The number is drawn on the posting's state and for the line's own time. With 6 digits 42 becomes
// "000042"; a number longer than the setting is not cut, and a negative setting counts as 0.
QString DrawNumber(TDbState& AState, const TGiftPostingLine& ALine)
{
    const int number = TIdentityFX::GetNext(idtGiftCertificate, 1, TGiftCertificateMX::SeriesHotel(ALine.Hotel), -1,
                                            ALine.When, &AState);
    const int digits = THotelSetupTX::SettingInt(hsGiftCertificateIdentityDigits, ALine.Hotel);
    return QString::number(number).rightJustified(std::max(digits, 0), QLatin1Char('0'));
}

// Writes the certificate row, its link to the transaction and, for a type above 0, its link to the
// type. The certificate row comes first because both links need its new id.
int AddRow(TDbState& AState, const QString& ANumber, TGiftCertificateStatus AStatus, const TGiftPostingLine& ALine,
           int ATypeId)
{
    TGiftTokenFX token(&AState);
    token.Insert();
    token.Properties().SetGiftTokenNumber(ANumber);
    token.Properties().SetStatus(int(AStatus));
    token.Properties().SetFK_OriginalGlobalTransactionNumber(ALine.GTN);
    token.ExecSQL();
    qint64 id = 0;
    if (!token.GetIdentity(id))
        Refuse(QStringLiteral("the gift certificate %1 got no row").arg(ANumber));
    TGiftTokenTransactionsXTabFX link(&AState);
    link.Insert();
    link.Properties().SetFK_GiftTokenId(int(id));
    link.Properties().SetFK_OriginalGlobalTransactionNumber(ALine.GTN);
    link.ExecSQL();
    if (ATypeId > 0) {
        TBaseGiftTokenGiftTokenTypeXTabFX type(&AState);
        type.Insert();
        type.Properties().SetFK_GiftTokenId(int(id));
        type.Properties().SetFK_GiftTokenTypeId(ATypeId);
        type.ExecSQL();
    }
    return int(id);
}

} // namespace

QString WriteGiftPostingRows(TDbState& AState, const TGiftPostingLine& ALine)
{
    const int type = TGiftTokenTypeFX::GetGiftTokenType(ALine.WareNumber, &AState);
    // A ware without a type gives -1 above and counts as local here, with issuer 0.
    const int global = type > 0 ? Scalar(AState, kGlobalOfType, QStringLiteral("Id"), type).toInt() : 0;
    QString number = ALine.Note.trimmed();
    switch (ALine.Payment) {
    case ptGiftCertificateIssue: {
        // A note typed by the user wins over the series; a number is drawn just for an empty note
        // that may get one.
        if (number.isEmpty() && !ALine.DoNotGetNewGiftTokenId)
            number = DrawNumber(AState, ALine);
        if (number.isEmpty())
            Refuse(QStringLiteral("a gift certificate needs a number"));
        bool known = false;
        // Only AKnown matters here: any existing row, whatever its state, blocks the number. A
        // drawn number goes through the same check.
        Statuses(AState, number, known);
        if (known)
            Refuse(QStringLiteral("the gift certificate %1 exists already").arg(number));
        // The certificate row must exist before the expiry row, which refers to its id.
        const int id = AddRow(AState, number, global > 0 ? gcsUnknown : gcsIssue, ALine, type);
        TGiftTokenExpireFX expire(&AState);
        expire.Insert();
        expire.Properties().SetFK_GiftTokenId(id);
        expire.Properties().SetExpireDate(TGiftCertificateMX::CalcExpireDate());
        expire.ExecSQL();
        return number;
    }
    case ptGiftCertificateRedeem: {
        if (number.isEmpty())
            Refuse(QStringLiteral("a redeemed gift certificate needs its number"));
        // Decided before the local look-up, so a certificate with no row here can still be
        // redeemed.
        if (global > 0) {
            AddRow(AState, number, gcsRedeemGlobal, ALine, type);
            return number;
        }
        bool known = false;
        const TGiftCertificateStatusSet statuses = Statuses(AState, number, known);
        if (!known)
            Refuse(QStringLiteral("no gift certificate %1").arg(number));
        // One closing row is enough, even beside older rows of other states.
        if (Closed(statuses))
            Refuse(QStringLiteral("the gift certificate %1 is redeemed or cancelled").arg(number));
        // The certificate's own spelling of its number, so that its rows share it.
        number = Scalar(AState, kIssueNumber, QStringLiteral("Number"), number).toString();
        // Read before this redeem gets its own row. With 100 left, a line of 30 leaves 70 and
        // writes status 6, a line of 100 leaves 0 and writes 2, and a line of 120 gives -20 and is
        // refused.
        const TCurrency left = TGiftTokenFX::GetGiftTokenAmount(number, &AState) - ALine.Amount;
        if (left < TCurrency())
            Refuse(
                QStringLiteral("the gift certificate %1 has less left than %2").arg(number, ALine.Amount.ToString()));
        AddRow(AState, number, left > TCurrency() ? gcsRedeemPartly : gcsRedeem, ALine, type);
        return number;
    }
    case ptGiftCertificateCancel: {
        if (number.isEmpty())
            Refuse(QStringLiteral("a cancelled gift certificate needs its number"));
        if (global > 0) {
            AddRow(AState, number, gcsCancel, ALine, type);
            return number;
        }
        bool known = false;
        const TGiftCertificateStatusSet statuses = Statuses(AState, number, known);
        if (!known)
            Refuse(QStringLiteral("no gift certificate %1 to cancel").arg(number));
        // A partly redeemed certificate passes, since status 6 is not a closing one.
        if (Closed(statuses))
            Refuse(QStringLiteral("the gift certificate %1 cannot be cancelled any more").arg(number));
        number = Scalar(AState, kIssueNumber, QStringLiteral("Number"), number).toString();
        AddRow(AState, number, gcsCancel, ALine, type);
        return number;
    }
    default:
        // Other payment kinds write no rows and get the note back as it came, not trimmed.
        return ALine.Note;
    }
}

} // namespace vendrix
