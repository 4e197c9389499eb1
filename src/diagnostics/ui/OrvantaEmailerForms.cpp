#include "diagnostics/ui/OrvantaEmailerForms.h"

#include "core/ui/TitleFit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// "Name <address>", or the address alone when the name is empty or the same.
QString SenderText(const TEmailAddressItem& AItem)
{
    if (AItem.Name.trimmed().isEmpty() || AItem.Name.trimmed() == AItem.Address.trimmed())
        return AItem.Address.trimmed();
    return AItem.Name.trimmed() + QStringLiteral(" <") + AItem.Address.trimmed() + u'>';
}

TEmailAddressItem SenderOf(const QString& AText)
{
    static const QRegularExpression named(QStringLiteral(R"(^\s*(.*?)\s*<([^>]*)>\s*$)"));
    const QRegularExpressionMatch match = named.match(AText);
    if (match.hasMatch())
        return {match.captured(2).trimmed(), match.captured(1).trimmed()};
    return {AText.trimmed(), AText.trimmed()};
}

} // namespace

TOrvantaEmailerEditorForm::TOrvantaEmailerEditorForm(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("OrvantaEmailerEditorForm"));
    setWindowTitle(tr("Orvanta Email Editor"));
    FitTitle(this);
    FMailFrom = new QLineEdit(this);
    FMailFrom->setObjectName(QStringLiteral("MailFromEdit"));
    FRecipients = new QPlainTextEdit(this);
    FRecipients->setObjectName(QStringLiteral("RecipientsMemo"));
    FRecipients->setTabChangesFocus(true);
    FRecipients->setFixedHeight(60);
    FSubject = new QLineEdit(this);
    FSubject->setObjectName(QStringLiteral("SubjectEdit"));
    FMessage = new QPlainTextEdit(this);
    FMessage->setObjectName(QStringLiteral("MessageMemo"));
    FMessage->setTabChangesFocus(true);

    FAttachmentsScroll = new QScrollArea(this);
    FAttachmentsScroll->setObjectName(QStringLiteral("AttachmentsScroll"));
    FAttachmentsScroll->setWidgetResizable(true);
    FAttachmentsScroll->setFixedHeight(90);
    auto* boxes = new QWidget(FAttachmentsScroll);
    FAttachmentsLayout = new QVBoxLayout(boxes);
    FAttachmentsLayout->setContentsMargins(4, 2, 4, 2);
    FAttachmentsLayout->setSpacing(0);
    FAttachmentsLayout->addStretch();
    FAttachmentsScroll->setWidget(boxes);

    // A link: underlined in the link colour, the hand over it.
    FAttachAFile = new QPushButton(tr("&Attach a file"), this);
    FAttachAFile->setObjectName(QStringLiteral("AttachAFileLabel"));
    FAttachAFile->setFlat(true);
    FAttachAFile->setAutoDefault(false);
    FAttachAFile->setCursor(Qt::PointingHandCursor);
    QFont underlined = FAttachAFile->font();
    underlined.setUnderline(true);
    FAttachAFile->setFont(underlined);
    QPalette link = FAttachAFile->palette();
    link.setColor(QPalette::ButtonText, link.color(QPalette::Link));
    FAttachAFile->setPalette(link);
    FAttachAFile->setStyleSheet(QStringLiteral("text-align: left; border: none; padding: 2px 4px;"));
    connect(FAttachAFile, &QPushButton::clicked, this, [this] { AttachAFileLabelClick(); });

    FSend = new QPushButton(tr("Send"), this);
    FSend->setObjectName(QStringLiteral("SendButton"));
    FSend->setDefault(true);
    FSend->setAutoDefault(true);
    connect(FSend, &QPushButton::clicked, this, [this] { SendButtonClick(); });
    FCancel = new QPushButton(tr("Cancel"), this);
    FCancel->setObjectName(QStringLiteral("CancelButton"));
    FCancel->setAutoDefault(false);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Mail from"), FMailFrom);
    fields->addRow(tr("Recipients"), FRecipients);
    fields->addRow(tr("Subject"), FSubject);
    fields->addRow(tr("Message"), FMessage);
    auto* attachments = new QVBoxLayout;
    attachments->addWidget(FAttachmentsScroll);
    attachments->addWidget(FAttachAFile, 0, Qt::AlignLeft);
    fields->addRow(tr("Attachments"), attachments);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FSend);
    buttons->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(560, 480);
}

void TOrvantaEmailerEditorForm::SetEmailer(TOrvantaEmailerCL* AEmailer)
{
    FEmailer = AEmailer;
    qDeleteAll(FBoxes);
    FBoxes.clear();
    if (!FEmailer)
        return;
    FMailFrom->setText(SenderText(FEmailer->From));
    QStringList recipients;
    for (const TEmailAddressItem& r : FEmailer->Recipients)
        recipients << r.Address;
    FRecipients->setPlainText(recipients.join(u'\n'));
    FSubject->setText(FEmailer->Subject);
    FMessage->setPlainText(FEmailer->Body);
    for (const QString& name : FEmailer->AttachmentNames())
        AddAttachmentToScreen(name);
}

void TOrvantaEmailerEditorForm::AddAttachmentToScreen(const QString& AFileName)
{
    auto* box = new QCheckBox(AFileName, FAttachmentsScroll->widget());
    box->setObjectName(QStringLiteral("Attachment%1").arg(FBoxes.size()));
    box->setChecked(true);
    FAttachmentsLayout->insertWidget(FAttachmentsLayout->count() - 1, box);
    FBoxes << box;
}

void TOrvantaEmailerEditorForm::AttachFiles(const QStringList& AFileNames)
{
    if (!FEmailer)
        return;
    for (const QString& file : AFileNames) {
        FEmailer->AttachFile(file);
        AddAttachmentToScreen(FEmailer->AttachmentNames().constLast());
    }
}

QFileDialog* TOrvantaEmailerEditorForm::OpenDialog()
{
    if (!FOpenDialog) {
        FOpenDialog = new QFileDialog(this, tr("Attach a file"));
        FOpenDialog->setObjectName(QStringLiteral("OpenDialog"));
        FOpenDialog->setFileMode(QFileDialog::ExistingFiles);
        FOpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
        FOpenDialog->setNameFilter(QStringLiteral("*.*"));
        FOpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    }
    return FOpenDialog;
}

void TOrvantaEmailerEditorForm::AttachAFileLabelClick()
{
    if (OpenDialog()->exec() == QDialog::Accepted)
        AttachFiles(OpenDialog()->selectedFiles());
}

void TOrvantaEmailerEditorForm::SendButtonClick()
{
    if (FEmailer) {
        FEmailer->From = SenderOf(FMailFrom->text());
        FEmailer->Recipients.clear();
        static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
        for (const QString& address : FRecipients->toPlainText().split(separators, Qt::SkipEmptyParts))
            FEmailer->AddRecipient(address);
        FEmailer->Subject = FSubject->text();
        FEmailer->Body = FMessage->toPlainText();
        // From the last, so the earlier ones keep their places.
        for (int i = int(FBoxes.size()) - 1; i >= 0; --i)
            if (!FBoxes.at(i)->isChecked())
                FEmailer->RemoveAttachment(i);
    }
    accept();
}

TOrvantaEmailerProgressForm::TOrvantaEmailerProgressForm(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("OrvantaEmailerProgressForm"));
    setWindowTitle(tr("Sending email..."));
    auto* heading = new QLabel(tr("Sending email..."), this);
    heading->setObjectName(QStringLiteral("lblSending"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    auto* wait = new QLabel(tr("Please wait for the transmission  to finish."), this);
    wait->setObjectName(QStringLiteral("lblWait"));
    auto* progress = new QLabel(tr("Progress"), this);
    progress->setObjectName(QStringLiteral("lblProgress"));
    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("lblStatus"));
    FStatus->setFrameShape(QFrame::StyledPanel);
    FStatus->setMinimumWidth(300);
    auto* status = new QHBoxLayout;
    status->addWidget(progress);
    status->addWidget(FStatus, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(wait);
    layout->addLayout(status);
    setMinimumWidth(420);
}

void TOrvantaEmailerProgressForm::Update(TOrvantaEmailerStatus AStatus)
{
    if (AStatus == pesBegin)
        show();
    FStatus->setText(TOrvantaEmailerCL::StatusText(AStatus));
    if (AStatus == pesEnd)
        hide();
    // The transmission holds the GUI thread: paint now, but take no input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool SendWithForms(TOrvantaEmailerCL& AEmailer, QWidget* AOwner, bool AShowEditor, bool AShowProgress)
{
    if (AShowEditor) {
        TOrvantaEmailerEditorForm editor(AOwner);
        editor.SetEmailer(&AEmailer);
        if (editor.exec() != QDialog::Accepted)
            return false;
    }
    if (!AShowProgress)
        return AEmailer.Send();
    TOrvantaEmailerProgressForm progress(AOwner);
    const auto own = AEmailer.OnCallback;
    AEmailer.OnCallback = [&progress, own](TOrvantaEmailerCL* ASender, TOrvantaEmailerStatus AStatus) {
        progress.Update(AStatus);
        if (own)
            own(ASender, AStatus);
    };
    struct TRestore {
        TOrvantaEmailerCL& Mail;
        std::function<void(TOrvantaEmailerCL*, TOrvantaEmailerStatus)> Own;
        ~TRestore() { Mail.OnCallback = Own; }
    } restore{AEmailer, own};
    return AEmailer.Send();
}

} // namespace vendrix
