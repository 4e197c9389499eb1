/*
 * Waits for one card read while the form is visible and puts the card string in a label, which is
 * also where CardId reads it from. Showing the form subscribes it to the card notifications and
 * turns the clipboard reader on; hiding or destroying it undoes both. An accepted read stops the
 * clipboard reader and starts a one-second timer, which ends the modal loop with mrOk.
 */
#include "folio/screens/NTreeCardIssueForm.h"

#include "controls/ui/ClipBrdReader.h"
#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "session/LoginSMX.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace vendrix {

namespace {

QLabel* Value(QWidget* AParent, const char* AName)
{
    auto* label = new QLabel(AParent);
    label->setObjectName(QString::fromLatin1(AName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void ClipboardReader(bool AActive)
{
    // Create may give null; the call then does nothing, and ClipboardReaderActive reports false.
    if (TClipBrdReader* clip = TClipBrdReader::Create())
        clip->SetActive(AActive);
}

bool ClipboardReaderActive()
{
    TClipBrdReader* clip = TClipBrdReader::Create();
    return clip && clip->Active();
}

} // namespace

TNTreeCardIssueForm::TNTreeCardIssueForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("NTreeCardIssueForm"));
    setWindowTitle(tr("Issue N-Tree Card"));
    lblTitle->SetTitleCaption(tr("Swipe Card/Bracelet to Issue"));
    HotelBox->hide();
    auto* grid = new QGridLayout(PanelMain);
    lblFolioNumber = Value(PanelMain, "lblFolioNumber");
    lblWare = Value(PanelMain, "lblWare");
    lblArticleId = Value(PanelMain, "lblArticleId");
    lblCardId = Value(PanelMain, "lblCardId");
    int row = 0;
    // The first entry names std::pair so that the list has an element type; the braced ones after
    // it convert to that type.
    for (const auto& [caption, value] : {std::pair{tr("Folio No:"), lblFolioNumber},
                                         {tr("Ware:"), lblWare},
                                         {tr("Article Id:"), lblArticleId},
                                         {tr("Card Id:"), lblCardId}}) {
        grid->addWidget(new QLabel(caption, PanelMain), row, 0);
        grid->addWidget(value, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    PanelZoom->hide();
    PanelBasicFunctions->hide();
    PanelSaveClose->show();
    bbSave->hide();
    bbSaveClose->hide();
    bbClose->setText(tr("&Cancel"));
    FCloseTimer = new QTimer(this);
    FCloseTimer->setSingleShot(true);
    FCloseTimer->setInterval(1000);
    connect(FCloseTimer, &QTimer::timeout, this, [this] {
        // A form not shown modally stays open with the card id on it.
        if (IsModal())
            SetModalResult(mrOk);
    });
    resize(360, 220);
}

TNTreeCardIssueForm::~TNTreeCardIssueForm()
{
    // A form destroyed while still visible must leave the notifier here, as the base destructors
    // can no longer reach this class's hideEvent.
    Subscribe(false);
}

void TNTreeCardIssueForm::SetFolioNumber(int AValue)
{
    FFolioNumber = AValue;
    lblFolioNumber->setText(QString::number(AValue));
}

QString TNTreeCardIssueForm::WareText() const
{
    return lblWare->text();
}

void TNTreeCardIssueForm::SetWareText(const QString& AValue)
{
    lblWare->setText(AValue);
}

QString TNTreeCardIssueForm::ArticleId() const
{
    return lblArticleId->text();
}

void TNTreeCardIssueForm::SetArticleId(const QString& AValue)
{
    lblArticleId->setText(AValue);
}

QString TNTreeCardIssueForm::CardId() const
{
    return lblCardId->text();
}

void TNTreeCardIssueForm::Subscribe(bool AValue)
{
    // Show, hide and the destructor may repeat a state. Without this check a second subscribe
    // would save the reader state this form itself had set, and a second unsubscribe would restore
    // it again.
    if (AValue == FSubscribed)
        return;
    FSubscribed = AValue;
    if (AValue) {
        GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
        // A text left on the clipboard is no card of this guest.
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->clear();
        // Must be read before the reader is turned on, or the saved state would be this form's
        // own.
        FClipboardWasActive = ClipboardReaderActive();
        ClipboardReader(true);
    } else {
        GetNotificationSMX()->Remove(this);
        // The window below reads the clipboard as it did before.
        ClipboardReader(FClipboardWasActive);
    }
}

void TNTreeCardIssueForm::showEvent(QShowEvent* AEvent)
{
    TFormChild::showEvent(AEvent);
    Subscribe(true);
}

void TNTreeCardIssueForm::hideEvent(QHideEvent* AEvent)
{
    Subscribe(false);
    // A pending timer must not set a modal result on a form that is already hidden.
    FCloseTimer->stop();
    TFormChild::hideEvent(AEvent);
}

void TNTreeCardIssueForm::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // Events the cursor does not follow end here, before the custom data is taken for a QString
    // pointer.
    if (!FCursor.Follow(ANotifyEvent))
        return;
    const auto* card = static_cast<const QString*>(ACustomData);
    TLoginSMX* login = GetLoginSMX();
    if (!card || !login || !login->SignedIn())
        return;
    AStop = true;
    lblCardId->setText(*card);
    // Paints at once, so the id is on screen without waiting for the event loop.
    lblCardId->repaint();
    ClipboardReader(false);
    FCloseTimer->start();
}

} // namespace vendrix
