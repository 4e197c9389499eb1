#include "reports/automation/ReportAutomationFTPSettingFX.h"

#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"
#include "reports/automation/StoreStatements.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReportAutomationFTPSettingFX");
const QString kShared = QStringLiteral("TReportAutomationFTPSettingFX_Shared");
constexpr int kPasswordColumnLength = 255;

} // namespace

int TReportAutomationFTPSettingRecord::PortNumber() const
{
    bool ok = false;
    const int port = Port.trimmed().toInt(&ok);
    return ok ? port : 21;
}

bool TReportAutomationFTPSettingRecord::PlainAllowed(int AHotelCustomerNumber)
{
    return THotelSetupTX::SettingBool(hsReportAutomationAllowPlainFTP, AHotelCustomerNumber);
}

QString TReportAutomationFTPSettingRecord::PlainRefusal(const QString& AHost)
{
    return QStringLiteral("The FTP server %1 is set up without encryption").arg(AHost);
}

TReportAutomationFTPSettingFX::TReportAutomationFTPSettingFX(TDbState* AState, const QString& AClassName)
    : TBaseReportAutomationFTPSettingFX(AState, AClassName)
{
}

void TReportAutomationFTPSettingFX::SelectAllByName()
{
    Close();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAllByName"),
                    QStringLiteral("SELECT PK_ReportAutomationFTPSettingId, Name, Host, Port, UserName, RemoteDir,"
                                   " PassiveMode, SSLMode, TLSMode FROM ReportAutomationFTPSetting")
                        + GetTableHintSQL());
    SetOrderBySQL(QStringLiteral("ORDER BY Name, PK_ReportAutomationFTPSettingId"));
}

TReportAutomationFTPSettingFX& TReportAutomationFTPSettingFX::Shared()
{
    return SharedOpenQuery<TReportAutomationFTPSettingFX>(
        kShared, [](TReportAutomationFTPSettingFX& AQuery) { AQuery.SelectAllByName(); });
}

void TReportAutomationFTPSettingFX::RefreshShared()
{
    TReportAutomationFTPSettingFX& shared = Shared();
    shared.Close();
    shared.Open();
}

QString TReportAutomationFTPSettingFX::Protect(const QString& APlain)
{
    return APlain.isEmpty() ? QString() : EncryptText(APlain, TCipherKeys::Installed().Current);
}

QString TReportAutomationFTPSettingFX::Unprotect(const QString& AStored)
{
    // The same rule as the mail server's secrets: only a text that enciphers back
    // to what is stored was enciphered; anything else was stored plain.
    return MailSecret(AStored);
}

bool TReportAutomationFTPSettingFX::Read(TDbState* AState, int AId, TReportAutomationFTPSettingRecord& ARecord)
{
    TBaseQuery query(AState);
    query.SetCommand(QStringLiteral("/*TReportAutomationFTPSettingFX.Read*/SELECT PK_ReportAutomationFTPSettingId,"
                                    " Name, Host, Port, UserName, Password, RemoteDir, PassiveMode, SSLMode, TLSMode"
                                    " FROM ReportAutomationFTPSetting WHERE PK_ReportAutomationFTPSettingId = :Id"));
    query.CommandParams().Set(QStringLiteral("Id"), AId);
    query.Open();
    if (query.IsEmpty())
        return false;
    ARecord.Id = query.FieldValue(0).toInt();
    ARecord.Name = query.FieldValue(1).toString();
    ARecord.Host = query.FieldValue(2).toString();
    ARecord.Port = query.FieldValue(3).toString();
    ARecord.UserName = query.FieldValue(4).toString();
    ARecord.Password = Unprotect(query.FieldValue(5).toString());
    ARecord.RemoteDir = query.FieldValue(6).toString();
    ARecord.PassiveMode = query.FieldValue(7).toInt() != 0;
    ARecord.SSLMode = query.FieldValue(8).toInt() != 0;
    ARecord.TLSMode = query.FieldValue(9).toInt() != 0;
    return true;
}

void TReportAutomationFTPSettingFX::Save(TDbState* AState, TReportAutomationFTPSettingRecord& ARecord,
                                         bool AKeepPassword)
{
    const bool isNew = ARecord.Id < 1;
    const bool writePassword = isNew || !AKeepPassword;
    const QString stored = writePassword ? Protect(ARecord.Password) : QString();
    if (stored.size() > kPasswordColumnLength)
        throw EOrvantaException(kClass, QStringLiteral("Save"),
                                QStringLiteral("The password is too long to be stored"));
    TBaseQuery write(AState);
    if (isNew)
        write.SetCommand(QStringLiteral(
            "/*TReportAutomationFTPSettingFX.Save*/INSERT INTO ReportAutomationFTPSetting (Name, Host, Port,"
            " UserName, Password, RemoteDir, PassiveMode, SSLMode, TLSMode) VALUES (:Name, :Host, :Port, :UserName,"
            " :Password, :RemoteDir, :Passive, :SSL, :TLS) RETURNING PK_ReportAutomationFTPSettingId"));
    else if (writePassword)
        write.SetCommand(QStringLiteral(
            "/*TReportAutomationFTPSettingFX.Save*/UPDATE ReportAutomationFTPSetting SET Name = :Name, Host = :Host,"
            " Port = :Port, UserName = :UserName, Password = :Password, RemoteDir = :RemoteDir,"
            " PassiveMode = :Passive, SSLMode = :SSL, TLSMode = :TLS WHERE PK_ReportAutomationFTPSettingId = :Id"));
    else
        write.SetCommand(QStringLiteral(
            "/*TReportAutomationFTPSettingFX.SaveKeepingPassword*/UPDATE ReportAutomationFTPSetting SET Name = :Name,"
            " Host = :Host, Port = :Port, UserName = :UserName, RemoteDir = :RemoteDir, PassiveMode = :Passive,"
            " SSLMode = :SSL, TLSMode = :TLS WHERE PK_ReportAutomationFTPSettingId = :Id"));
    TSqlParams& p = write.CommandParams();
    p.Set(QStringLiteral("Name"), ARecord.Name);
    p.Set(QStringLiteral("Host"), ARecord.Host);
    p.Set(QStringLiteral("Port"), ARecord.Port);
    p.Set(QStringLiteral("UserName"), ARecord.UserName);
    if (writePassword)
        p.Set(QStringLiteral("Password"), stored);
    p.Set(QStringLiteral("RemoteDir"), ARecord.RemoteDir);
    p.Set(QStringLiteral("Passive"), ARecord.PassiveMode ? 1 : 0);
    p.Set(QStringLiteral("SSL"), ARecord.SSLMode ? 1 : 0);
    p.Set(QStringLiteral("TLS"), ARecord.TLSMode ? 1 : 0);
    ARecord.Id = TReportAutomationStatements::InsertOrUpdate(write, ARecord.Id);
}

void TReportAutomationFTPSettingFX::Delete(TDbState* AState, int AId)
{
    TReportAutomationStatements::ExecWithId(AState,
                                            QStringLiteral("/*TReportAutomationFTPSettingFX.Delete*/DELETE FROM"
                                                           " ReportAutomationFTPSetting"
                                                           " WHERE PK_ReportAutomationFTPSettingId = :Id"),
                                            AId);
}

} // namespace vendrix
