#include "channel/link/DKStatSubmitLogFX.h"

#include "core/net/SoapTransport.h"
#include "data/sets/BaseQuery.h"

#include <QDateTime>

namespace vendrix {

TDKStatSubmitLogFX::TDKStatSubmitLogFX(TDbState* AState)
    : TBaseDKStatSubmitLogFX(AState, QStringLiteral("TDKStatSubmitLogFX"))
{
}

void TDKStatSubmitLogFX::Add(TDbState* AState, const TDKStatSubmitLogRow& ARow)
{
    TDKStatSubmitLogFX row(AState);
    row.Insert();
    TDKStatSubmitLogAccess& p = row.Properties();
    p.SetDateStamp(QDateTime::currentDateTime());
    p.SetFK_UserIdNumber(ARow.UserIdNumber);
    p.SetFK_HotelCustomerNumber(ARow.HotelCustomerNumber);
    p.SetLogType(ARow.LogType);
    p.SetYear(ARow.Year);
    p.SetMonth(ARow.Month);
    p.SetXML(ARow.XML);
    p.SetResponseXML(ARow.ResponseXML);
    p.SetResultErrorCode(ARow.ResultErrorCode);
    p.SetResultErrorDescription(ARow.ResultErrorDescription);
    p.SetExternalReceiptId(ARow.ExternalReceiptId);
    row.ExecSQL();
}

int TDKStatSubmitLogFX::DeleteOldest(TDbState* AState, const QDateTime& ABefore, int ARows)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TDKStatSubmitLogFX.DeleteOldest*/DELETE FROM DKStatSubmitLog WHERE Id IN"
                                " (SELECT Id FROM DKStatSubmitLog WHERE DateStamp < :Before ORDER BY Id LIMIT :Rows)"));
    q.CommandParams().Set(QStringLiteral("Before"), q.StateDialect().DateTimeParam(ABefore));
    q.CommandParams().Set(QStringLiteral("Rows"), ARows);
    return q.ExecSQL();
}

QString TDKStatSubmitLogFX::MaskSecrets(const QString& AXml)
{
    static const QStringList kSecrets{
        QStringLiteral("password"),       QStringLiteral("Password"),     QStringLiteral("cprNumber"),
        QStringLiteral("ACPRNumber"),     QStringLiteral("cardNumber"),   QStringLiteral("ACardNumber"),
        QStringLiteral("email"),          QStringLiteral("emailAddress"), QStringLiteral("mailAddress"),
        QStringLiteral("oldMailAddress"), QStringLiteral("AEmail"),       QStringLiteral("AMailAddress")};
    return QString::fromUtf8(TSoapTransport::Masked(AXml.toUtf8(), kSecrets));
}

void TDKStatSubmitLogFX::SelectForView(TBaseQuery& AQuery, int AHotelCustomerNumber, TDKStatLogType ALogType)
{
    if (AHotelCustomerNumber > 0) {
        AQuery.SetCommand(QStringLiteral(
            "/*TDKStatSubmitLogFX.SelectForViewOfHotel*/SELECT DKStatSubmitLog.Id, DKStatSubmitLog.DateStamp,"
            " Personel.UserIdCode, DKStatSubmitLog.Year, DKStatSubmitLog.Month, DKStatSubmitLog.XML,"
            " CASE WHEN COALESCE(ResultErrorDescription, '') = '' THEN 1 ELSE 0 END AS Success, ExternalReceiptId"
            " FROM DKStatSubmitLog INNER JOIN Personel ON Personel.UserIdNumber = DKStatSubmitLog.FK_UserIdNumber"
            " WHERE DKStatSubmitLog.LogType = :LogType"
            " AND DKStatSubmitLog.FK_HotelCustomerNumber = :HotelCustomerNumber"
            " ORDER BY DKStatSubmitLog.Year, DKStatSubmitLog.Month DESC, DKStatSubmitLog.Id"));
        AQuery.CommandParams().Set(QStringLiteral("HotelCustomerNumber"), AHotelCustomerNumber);
    } else {
        AQuery.SetCommand(QStringLiteral(
            "/*TDKStatSubmitLogFX.SelectForView*/SELECT DKStatSubmitLog.Id, DKStatSubmitLog.DateStamp,"
            " Personel.UserIdCode, DKStatSubmitLog.Year, DKStatSubmitLog.Month, DKStatSubmitLog.XML,"
            " CASE WHEN COALESCE(ResultErrorDescription, '') = '' THEN 1 ELSE 0 END AS Success, ExternalReceiptId"
            " FROM DKStatSubmitLog INNER JOIN Personel ON Personel.UserIdNumber = DKStatSubmitLog.FK_UserIdNumber"
            " WHERE DKStatSubmitLog.LogType = :LogType"
            " ORDER BY DKStatSubmitLog.Year, DKStatSubmitLog.Month DESC, DKStatSubmitLog.Id"));
    }
    AQuery.CommandParams().Set(QStringLiteral("LogType"), int(ALogType));
}

} // namespace vendrix
