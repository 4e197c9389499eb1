#pragma once
// "Digital Report FTP Setup": one FTP server of the report automations. The
// decisions are TReportAutomationSetupFTPXX's; OK writes the setting in a unit of
// work of its own. The password is typed masked and never shown: a stored one
// shows as a mask, and a field left as it is keeps it. Beside SSL/SSH and TLS it
// says when the server is set up without encryption, which report automation
// refuses unless the hotel allows it, and saving such a setting is asked once.

#include "forms/FormOrvanta.h"
#include "reports/automation/ReportAutomationSetupFTPXX.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TTitleLabel;

class TReportAutomationSetupFTPFrm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TReportAutomationSetupFTPFrm(QWidget* AOwner = nullptr);

    // The caption becomes the prefix, a blank and "FTP Setup"; an empty prefix is
    // "Report Automation".
    void SetCaptionPrefix(const QString& APrefix);
    // Loads the setting (a new one for 0 or below).
    void SetPK_ReportAutomationFTPSettingId(int AId);
    int PK_ReportAutomationFTPSettingId() const { return FController.Record.Id; }
    TReportAutomationSetupFTPXX& Controller() { return FController; }

    void btnSaveCloseClick();

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void ShowCaption();
    void Show();
    void Collect();
    // The warning beside the encryption boxes, shown while neither is ticked.
    void ShowPlainWarning();
    bool Plain() const;

    TReportAutomationSetupFTPXX FController;
    QString FCaptionPrefix;
    TTitleLabel* FTitle = nullptr;
    QLineEdit* edFTPName = nullptr;
    QLineEdit* edFTPHost = nullptr;
    QLineEdit* edFTPPort = nullptr;
    QLineEdit* edFTPUserName = nullptr;
    QLineEdit* edFTPPassword = nullptr;
    QLineEdit* edFTPRemoteDir = nullptr;
    QCheckBox* cbPassiveMode = nullptr;
    QCheckBox* cbSSLMode = nullptr;
    QCheckBox* cbTLSMode = nullptr;
    QLabel* lblPlainFTP = nullptr;
    // A setting without encryption was agreed to be saved (asked once).
    bool FPlainAgreed = false;
    QPushButton* btnSaveClose = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace vendrix
