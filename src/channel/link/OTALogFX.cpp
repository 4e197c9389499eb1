#include "channel/link/OTALogFX.h"

#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

TOTALogFX::TOTALogFX(TDbState* AState) : TBaseOTALogFX(AState, QStringLiteral("TOTALogFX")) {}

int TOTALogFX::GetMaxSK(int APK)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTALogFX.GetMaxSK*/SELECT MAX(SK) FROM OTALog WHERE PK = :PK"));
    q.CommandParams().Set(QStringLiteral("PK"), APK);
    q.Open();
    if (q.Eof())
        throw EOrvantaException(QStringLiteral("TOTALogFX"), QStringLiteral("GetMaxSK"),
                                QStringLiteral("TOTALogFX.GetMaxSK cannot locate PK = %1.").arg(APK));
    return q.FieldValue(0).toInt();
}

QString TOTALogFX::GetXML(int APK)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTALogFX.GetXML*/SELECT XML FROM OTALog WHERE PK = :PK"
                                " AND COALESCE(Root, '') <> '' ORDER BY SK"));
    q.CommandParams().Set(QStringLiteral("PK"), APK);
    q.Open();
    QStringList documents;
    for (; !q.Eof(); q.Next())
        documents << q.FieldValue(0).toString();
    return documents.join(QStringLiteral("\n\r\n\r"));
}

TYesNo TOTALogFX::GetOTAInterfaceRunning(const QString& AOTAHotelCode)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTALogFX.GetOTAInterfaceRunning*/SELECT Status FROM OTALogBase"
                                " WHERE FKOTAHotelCode = :HotelCode ORDER BY OTALogId DESC"));
    q.CommandParams().Set(QStringLiteral("HotelCode"), AOTAHotelCode);
    q.Open();
    if (q.Eof())
        return ynNo;
    const int status = q.FieldValue(0).toInt();
    return status == ocsSuccess || status == ocsWarning ? ynYes : ynNo;
}

QString TOTALogFX::GetSubVersionRevision(const QString& AHotelCode)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTALogFX.GetSubVersionRevision*/SELECT OTALog.Text FROM OTALogBase"
                                " INNER JOIN OTALog ON OTALog.PK = OTALogBase.OTALogId"
                                " WHERE OTALogBase.FKOTAHotelCode = :HotelCode AND OTALog.Kind = :Kind"
                                " ORDER BY OTALogBase.OTALogId DESC, OTALog.SK"));
    q.CommandParams().Set(QStringLiteral("HotelCode"), AHotelCode);
    q.CommandParams().Set(QStringLiteral("Kind"), kRevisionKind);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

void TOTALogFX::SelectForSupport(TBaseQuery& AQuery, int APK)
{
    AQuery.SetCommand(QStringLiteral("/*TOTALogFX.SelectForSupport*/SELECT PK, SK, Datestamp, Kind, Root, XML,"
                                     " UniqueID, HotelCode, RequestorCode, State, Text, ErrorText FROM OTALog"
                                     " WHERE PK = :PK ORDER BY PK, SK DESC"));
    AQuery.CommandParams().Set(QStringLiteral("PK"), APK);
}

TOTALogBaseFX::TOTALogBaseFX(TDbState* AState) : TBaseOTALogBaseFX(AState, QStringLiteral("TOTALogBaseFX")) {}

int TOTALogBaseFX::GetPKFromEchoToken(const QString& AEchoToken)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTALogBaseFX.GetPKFromEchoToken*/SELECT OTALogId FROM OTALogBase"
                                " WHERE EchoToken = :EchoToken ORDER BY OTALogId"));
    q.CommandParams().Set(QStringLiteral("EchoToken"), AEchoToken);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

} // namespace vendrix
