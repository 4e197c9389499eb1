/*
 * Keeps one FTP setting in Record while it is edited, checks it and writes it back. Load fills
 * Record from the stored row but blanks the password, leaving FHasStoredPassword as the sole trace
 * of it. Save depends on that flag and on PasswordChanged to tell an untouched password from a
 * typed one, and it stops before any write when Validate refuses.
 */
#include "reports/automation/ReportAutomationSetupFTPXX.h"

#include "data/XState.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TReportAutomationSetupFTPFrm", AText);
}

QString Required(TReportAutomationSetupFTPXX::TField AField)
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFTPFrm", "%1 is required"))
        .arg(TReportAutomationSetupFTPXX::Caption(AField));
}

} // namespace

QString TReportAutomationSetupFTPXX::Caption(TField AField)
{
    switch (AField) {
    case ffName:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFTPFrm", "Name"));
    case ffHost:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFTPFrm", "Host"));
    case ffPort:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFTPFrm", "Port"));
    case ffUserName:
        return Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFTPFrm", "User name"));
    case ffNone:
        break;
    }
    return QString();
}

bool TReportAutomationSetupFTPXX::Load(int AId)
{
    // The reset comes before the read, so a failed read leaves an empty setting and not the one
    // loaded before.
    Record = TReportAutomationFTPSettingRecord();
    PasswordChanged = false;
    FHasStoredPassword = false;
    if (AId <= 0)
        return true;
    TReportAutomationFTPSettingRecord stored;
    if (!TReportAutomationFTPSettingFX::Read(nullptr, AId, stored))
        return false;
    // The flag is taken before the password is cleared; in the other order it would be false for
    // each setting.
    FHasStoredPassword = !stored.Password.isEmpty();
    stored.Password.clear();
    Record = stored;
    return true;
}

std::optional<TReportAutomationSetupFTPXX::TRefusal> TReportAutomationSetupFTPXX::Validate() const
{
    std::optional<TRefusal> refusal;
    const QString port = Record.Port.trimmed();
    bool ok = false;
    const int number = port.toInt(&ok);
    // " 21 " passes after trimming, "70000" and "0" miss the range, and "abc" or a number too big
    // for an int leaves ok false. An empty port is tested first because toInt fails on it too and
    // would give the range message.
    if (port.isEmpty())
        refusal = TRefusal{Required(ffPort), ffPort};
    else if (!ok || number < 1 || number > 65535)
        refusal = TRefusal{Tr(QT_TRANSLATE_NOOP("vendrix::TReportAutomationSetupFTPFrm",
                                                "Invalid port given. The port has to be a value from 1 to 65535.")),
                           ffPort};
    // An empty name, host or user name is told before a bad port.
    if (Record.Name.trimmed().isEmpty())
        refusal = TRefusal{Required(ffName), ffName};
    else if (Record.Host.trimmed().isEmpty())
        refusal = TRefusal{Required(ffHost), ffHost};
    else if (Record.UserName.trimmed().isEmpty())
        refusal = TRefusal{Required(ffUserName), ffUserName};
    return refusal;
}

std::optional<TReportAutomationSetupFTPXX::TRefusal> TReportAutomationSetupFTPXX::Save()
{
    if (auto refusal = Validate())
        return refusal;
    TReportAutomationFTPSettingRecord row = Record;
    // Validate accepts a port with spaces around it, so the written row gets the trimmed text.
    row.Port = Record.Port.trimmed();
    {
        TXStateGuard work(QStringLiteral("TReportAutomationSetupFrm.spbtnFTPClick"));
        TReportAutomationFTPSettingFX::Save(work.State(), row, FHasStoredPassword && !PasswordChanged);
        work.Commit();
    }
    Record.Id = row.Id;
    FHasStoredPassword = FHasStoredPassword || !row.Password.isEmpty();
    // The shared list is read after the guard's block has ended, when the row is already
    // committed.
    TReportAutomationFTPSettingFX::RefreshShared();
    return std::nullopt;
}

} // namespace vendrix
