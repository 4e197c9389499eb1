#include "reports/automation/ui/ReportAutomationSetupFTPFrm.h"

#include "controls/ui/TitleLabel.h"
#include "reports/automation/ui/FormParts.h"
#include "core/Dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// What a stored password shows: its length is not told.
const QString kPasswordMask = QStringLiteral("********");

} // namespace

TReportAutomationSetupFTPFrm::TReportAutomationSetupFTPFrm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setWindowFlags(Qt::Dialog);
    setObjectName(QStringLiteral("ReportAutomationSetupFTPFrm"));
    auto* layout = new QVBoxLayout(this);
    FTitle = TReportAutomationFormParts::AddTitle(this, layout, QString());

    auto* fields = new QFormLayout;
    fields->setContentsMargins(8, 4, 8, 4);
    const auto edit = [this, fields](const QString& AName, const QString& ACaption, int AMaxLength) {
        auto* e = new QLineEdit(this);
        e->setObjectName(AName);
        e->setMaxLength(AMaxLength);
        fields->addRow(ACaption, e);
        return e;
    };
    using X = TReportAutomationSetupFTPXX;
    edFTPName = edit(QStringLiteral("edFTPName"), X::Caption(X::ffName), 50);
    edFTPHost = edit(QStringLiteral("edFTPHost"), X::Caption(X::ffHost), 50);
    edFTPPort = edit(QStringLiteral("edFTPPort"), X::Caption(X::ffPort), 30);
    edFTPUserName = edit(QStringLiteral("edFTPUserName"), X::Caption(X::ffUserName), 50);
    edFTPPassword = edit(QStringLiteral("edFTPPassword"), tr("Password"), 50);
    edFTPPassword->setEchoMode(QLineEdit::Password);
    edFTPRemoteDir = edit(QStringLiteral("edFTPRemoteDir"), tr("Remote Directory"), 50);
    cbPassiveMode = new QCheckBox(tr("Passive Mode"), this);
    cbPassiveMode->setObjectName(QStringLiteral("cbPassiveMode"));
    cbSSLMode = new QCheckBox(tr("SSL/SSH Mode"), this);
    cbSSLMode->setObjectName(QStringLiteral("cbSSLMode"));
    cbTLSMode = new QCheckBox(tr("TLS Mode"), this);
    cbTLSMode->setObjectName(QStringLiteral("cbTLSMode"));
    fields->addRow(QString(), cbPassiveMode);
    fields->addRow(QString(), cbSSLMode);
    fields->addRow(QString(), cbTLSMode);
    layout->addLayout(fields);

    TReportAutomationFormParts::AddButtons(this, layout, btnSaveClose, btnClose);

    connect(edFTPPassword, &QLineEdit::textEdited, this, [this] { FController.PasswordChanged = true; });
    connect(btnSaveClose, &QPushButton::clicked, this, [this] { btnSaveCloseClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    ShowCaption();
    ApplyModuleColors();
}

void TReportAutomationSetupFTPFrm::SetCaptionPrefix(const QString& APrefix)
{
    FCaptionPrefix = APrefix;
    ShowCaption();
}

void TReportAutomationSetupFTPFrm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange && FTitle) {
        ShowCaption();
        TReportAutomationFormParts::TranslateButtons(btnSaveClose, btnClose);
    }
}

void TReportAutomationSetupFTPFrm::ShowCaption()
{
    const QString prefix = FCaptionPrefix.isEmpty() ? tr("Report Automation") : FCaptionPrefix;
    const QString caption = prefix + QLatin1Char(' ') + tr("FTP Setup");
    setWindowTitle(caption);
    FTitle->SetTitleCaption(QLatin1Char(' ') + caption);
}

void TReportAutomationSetupFTPFrm::SetPK_ReportAutomationFTPSettingId(int AId)
{
    FController.Load(AId);
    Show();
}

void TReportAutomationSetupFTPFrm::Show()
{
    const TReportAutomationFTPSettingRecord& r = FController.Record;
    edFTPName->setText(r.Name);
    edFTPHost->setText(r.Host);
    edFTPPort->setText(r.Port);
    edFTPUserName->setText(r.UserName);
    edFTPPassword->setText(FController.HasStoredPassword() && !FController.PasswordChanged ? kPasswordMask : QString());
    edFTPRemoteDir->setText(r.RemoteDir);
    cbPassiveMode->setChecked(r.PassiveMode);
    cbSSLMode->setChecked(r.SSLMode);
    cbTLSMode->setChecked(r.TLSMode);
}

void TReportAutomationSetupFTPFrm::Collect()
{
    TReportAutomationFTPSettingRecord& r = FController.Record;
    r.Name = edFTPName->text();
    r.Host = edFTPHost->text();
    r.Port = edFTPPort->text();
    r.UserName = edFTPUserName->text();
    r.Password = FController.PasswordChanged ? edFTPPassword->text() : QString();
    r.RemoteDir = edFTPRemoteDir->text();
    r.PassiveMode = cbPassiveMode->isChecked();
    r.SSLMode = cbSSLMode->isChecked();
    r.TLSMode = cbTLSMode->isChecked();
}

void TReportAutomationSetupFTPFrm::btnSaveCloseClick()
{
    Collect();
    if (const auto refusal = FController.Save()) {
        TDialog::MessageDLGCenter(this, refusal->Message, mtError, TMsgDlgButtons{mbOK});
        using X = TReportAutomationSetupFTPXX;
        QLineEdit* focus = refusal->Focus == X::ffName   ? edFTPName
                           : refusal->Focus == X::ffHost ? edFTPHost
                           : refusal->Focus == X::ffPort ? edFTPPort
                                                         : edFTPUserName;
        focus->setFocus();
        return;
    }
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
