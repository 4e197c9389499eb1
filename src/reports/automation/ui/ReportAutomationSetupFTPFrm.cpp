/*
 * Edits one FTP setting through a controller that holds the record, loads it and saves it. Loading
 * fills the controller first and then the inputs (Show); saving runs the other way, from the
 * inputs into the record (Collect) and on to the controller's Save. Two flags outlive single
 * steps: the controller's PasswordChanged tells a typed password from the mask, and FPlainAgreed
 * remembers the answer to the question about missing encryption. A refused save keeps the window
 * open with the focus on a field to correct.
 */
#include "reports/automation/ui/ReportAutomationSetupFTPFrm.h"

#include "controls/ui/TitleLabel.h"
#include "reports/automation/ui/FormParts.h"
#include "core/Dialog.h"
#include "session/LoginSMX.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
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
    // Creates a line edit and appends it to the form with its caption, so the order of the calls
    // below is the order of the rows on screen.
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
    lblPlainFTP = new QLabel(this);
    lblPlainFTP->setObjectName(QStringLiteral("lblPlainFTP"));
    lblPlainFTP->setWordWrap(true);
    lblPlainFTP->setStyleSheet(QStringLiteral("color: #b00020"));
    auto* encryption = new QGridLayout;
    encryption->addWidget(cbSSLMode, 0, 0);
    encryption->addWidget(cbTLSMode, 1, 0);
    // The warning spans the rows of both boxes and sits in the stretched column, so its wrapped
    // text gets the width that the boxes leave over.
    encryption->addWidget(lblPlainFTP, 0, 1, 2, 1);
    encryption->setColumnStretch(1, 1);
    fields->addRow(QString(), cbPassiveMode);
    fields->addRow(QString(), encryption);
    layout->addLayout(fields);

    // Supplies both button pointers, so the connections to them have to come after this call.
    TReportAutomationFormParts::AddButtons(this, layout, btnSaveClose, btnClose);

    // textEdited reports typing but not setText, so filling the field with the mask in Show does
    // not count as a new password.
    connect(edFTPPassword, &QLineEdit::textEdited, this, [this] { FController.PasswordChanged = true; });
    // textChanged, unlike textEdited, also follows setText, so the warning names the right server
    // after a setting is loaded as well as while the host is typed.
    connect(edFTPHost, &QLineEdit::textChanged, this, [this] { ShowPlainWarning(); });
    for (QCheckBox* box : {cbSSLMode, cbTLSMode})
        connect(box, &QCheckBox::toggled, this, [this] {
            // A change of either box withdraws an earlier agreement: whoever ticks TLS and unticks
            // it again is asked once more on saving.
            FPlainAgreed = false;
            ShowPlainWarning();
        });
    connect(btnSaveClose, &QPushButton::clicked, this, [this] { btnSaveCloseClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    ShowCaption();
    ShowPlainWarning();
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
    // A change event can arrive while the base class is still being constructed or before the
    // title exists; FTitle is null until then, and the texts below need it.
    if (AEvent->type() == QEvent::LanguageChange && FTitle) {
        ShowCaption();
        ShowPlainWarning();
        TReportAutomationFormParts::TranslateButtons(btnSaveClose, btnClose);
    }
}

bool TReportAutomationSetupFTPFrm::Plain() const
{
    return !cbSSLMode->isChecked() && !cbTLSMode->isChecked();
}

// Shows the warning while neither box is ticked and words its second line by whether the login's
// hotel allows unencrypted FTP. The text is built anew on each call, because the host and the
// language may have changed.
void TReportAutomationSetupFTPFrm::ShowPlainWarning()
{
    lblPlainFTP->setVisible(Plain());
    if (!Plain())
        return;
    // Without a signed-in login the question is put for hotel number 0.
    TLoginSMX* login = GetLoginSMX();
    const bool allowed = TReportAutomationFTPSettingRecord::PlainAllowed(
        login && login->SignedIn() ? login->HotelCustomerNumber() : 0);
    lblPlainFTP->setText(
        tr("The FTP server %1 is set up without encryption").arg(edFTPHost->text().trimmed()) + QLatin1Char('\n')
        + (allowed ? tr("The login and the reports travel unencrypted.")
                   : tr("Report automation sends nothing to it while unencrypted FTP is not allowed.")));
}

void TReportAutomationSetupFTPFrm::ShowCaption()
{
    // With an empty prefix the English caption reads "Report Automation FTP Setup". The window
    // title and the title label get the same text, the label with a leading blank.
    const QString prefix = FCaptionPrefix.isEmpty() ? tr("Report Automation") : FCaptionPrefix;
    const QString caption = prefix + QLatin1Char(' ') + tr("FTP Setup");
    setWindowTitle(caption);
    FTitle->SetTitleCaption(QLatin1Char(' ') + caption);
}

// The record has to be loaded before Show, which copies it into the inputs and replaces what they
// held.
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
    // The mask stands for a stored password that has not been retyped; without a stored one the
    // field stays empty.
    edFTPPassword->setText(FController.HasStoredPassword() && !FController.PasswordChanged ? kPasswordMask : QString());
    edFTPRemoteDir->setText(r.RemoteDir);
    cbPassiveMode->setChecked(r.PassiveMode);
    cbSSLMode->setChecked(r.SSLMode);
    cbTLSMode->setChecked(r.TLSMode);
}

// Copies the inputs into the controller's record; the record's id is left alone, so a loaded
// setting keeps its identity.
void TReportAutomationSetupFTPFrm::Collect()
{
    TReportAutomationFTPSettingRecord& r = FController.Record;
    r.Name = edFTPName->text();
    r.Host = edFTPHost->text();
    r.Port = edFTPPort->text();
    r.UserName = edFTPUserName->text();
    // An empty password together with PasswordChanged being false means that nothing was typed.
    // The flag is what separates this from a password that was deliberately emptied.
    r.Password = FController.PasswordChanged ? edFTPPassword->text() : QString();
    r.RemoteDir = edFTPRemoteDir->text();
    r.PassiveMode = cbPassiveMode->isChecked();
    r.SSLMode = cbSSLMode->isChecked();
    r.TLSMode = cbTLSMode->isChecked();
}

void TReportAutomationSetupFTPFrm::btnSaveCloseClick()
{
    Collect();
    // The question comes only for input that Validate does not refuse, so nobody is asked about
    // encryption while, say, a field still needs correcting. Refused input skips it and goes on to
    // Save, whose refusal is reported below.
    if (!FController.Validate() && Plain() && !FPlainAgreed) {
        if (TDialog::MessageDLGCenter(this,
                                      tr("The FTP server %1 is set up without encryption: its login and the reports"
                                         " would travel unencrypted.\nSave it without SSL/SSH or TLS?")
                                          .arg(FController.Record.Host.trimmed()),
                                      mtWarning, TMsgDlgButtons{mbYes, mbNo})
            != mrYes) {
            // Any answer but Yes returns to the window with nothing saved and the focus on the TLS
            // box.
            cbTLSMode->setFocus();
            return;
        }
        // Kept for the next attempt: if Save refuses after the Yes, a second click does not ask
        // again unless a box was toggled in between.
        FPlainAgreed = true;
    }
    if (const auto refusal = FController.Save()) {
        TDialog::MessageDLGCenter(this, refusal->Message, mtError, TMsgDlgButtons{mbOK});
        using X = TReportAutomationSetupFTPXX;
        // A refusal that names none of the first three fields puts the focus on the user name.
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
