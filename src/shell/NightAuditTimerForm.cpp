/*
 * Counts down in a window and ends the application when the count reaches zero. The constructor
 * leaves a placeholder in the message; showing the form fills it with the current count and starts
 * a one-second timer. Each tick goes through SetSeconds, which keeps the button text in step, and
 * the last one closes the log and terminates. A count other than 30 should be set before the form
 * is shown, because the message keeps the first number written into it.
 */
#include "shell/NightAuditTimerForm.h"

#include "core/ApplicationEnd.h"
#include "core/Dialog.h"
#include "core/Log.h"

#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

namespace vendrix {

namespace {

// Shared by all forms of this type and kept when one is destroyed. Nothing here lowers it; a
// changed value reaches the button the next time ShowCount() runs, at the latest with the next
// tick of a running count.
std::atomic<int> warningsLeft{3};

// Gives the "#rrggbb" text a style sheet accepts. For example 0xFF8000 has 0x00 in the low byte,
// 0x80 in the middle and 0xFF on top, which gives "#0080ff". Bits above the lowest 24 are ignored.
QString ColorName(TColor AColor)
{
    // Stored colours keep red in the low byte.
    return QColor(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF)).name();
}

} // namespace

TNightAuditTimerForm::TNightAuditTimerForm(QWidget* AParent) : TFormOrvanta(AParent)
{
    setObjectName(QStringLiteral("NightAuditTimerForm"));
    setWindowFlag(Qt::Dialog);

    FCaptionPanel = new QFrame(this);
    FCaptionPanel->setObjectName(QStringLiteral("pnlCaption"));
    FCaptionPanel->setAutoFillBackground(true);
    FCaption = new QLabel(FCaptionPanel);
    QFont bold = FCaption->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    FCaption->setFont(bold);
    FIcon = new QLabel(FCaptionPanel);
    FIcon->setObjectName(QStringLiteral("imgStatus"));
    FIcon->setToolTip(tr("Current reservationstatus"));
    FIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    FIcon->setVisible(false);
    auto* captionRow = new QHBoxLayout(FCaptionPanel);
    captionRow->addWidget(FCaption, 1);
    captionRow->addWidget(FIcon);

    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("lblMessage"));
    FMessage->setWordWrap(true);
    FMessage->setMinimumWidth(420);
    FMessage->setText(
        tr("Night audit or Web Update has been started. You have #SEC# seconds to react or the program will be shut "
           "down automaticly and you will loose all unsaved data.\r\n\r\nPress the button and then save your work. "
           "When all your work has been saved, exit the program normally.\r\n\r\nThis message will appear every "
           "#SEC# seconds until the program has been shut down manually or automaticly."));

    FOk = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("bbOk"));
    FOk->setDefault(true);
    // A modal form has to end with a result so that ShowModal returns mrOk; a form shown in the
    // plain way has no such caller and is just closed.
    connect(FOk, &QPushButton::clicked, this, [this] {
        if (IsModal())
            SetModalResult(mrOk);
        else
            close();
    });

    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, &TNightAuditTimerForm::TimerTimer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FCaptionPanel);
    layout->addWidget(FMessage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addStretch();
    layout->addLayout(buttons);

    SetTheCaption(tr("Night Audit or Web Update Warning"));
    // White on blue until the showing module gives its own colours.
    SetUsedBy(ppAll);
    // The message is filled by the count the caller gives, or this one at the show.
    FSeconds = 30;
    // Only the button is written here. ApplySeconds() would already put 30 into the message, and a
    // count set by the caller afterwards could no longer get in.
    ShowCount();
}

void TNightAuditTimerForm::SetSeconds(int AValue)
{
    FSeconds = AValue;
    ApplySeconds();
}

void TNightAuditTimerForm::ShowCount()
{
    // The count comes first, then the warnings left, as in "30 (3)".
    FOk->setText(QStringLiteral("%1 (%2)").arg(FSeconds).arg(WarningsLeft()));
}

void TNightAuditTimerForm::ApplySeconds()
{
    ShowCount();
    // Once filled in, the message keeps its first count.
    QString text = FMessage->text();
    // The text holds the placeholder twice and both are replaced at once. After that the test
    // fails, so the button may read "29 (3)" while the message still says 30. A new text with the
    // placeholder, given by SetMessageText, is filled at the next call.
    if (text.contains(QLatin1String("#SEC#")))
        FMessage->setText(text.replace(QLatin1String("#SEC#"), QString::number(FSeconds)));
}

void TNightAuditTimerForm::SetUsedBy(TProgramPart AValue)
{
    FUsedBy = AValue;
    TColor background = 0, text = 0;
    TSystemCL::GetFixedColors(background, text, AValue);
    // The selectors use the panel's object name, so the colours stay on the caption panel and its
    // labels; renaming the panel would lose them.
    FCaptionPanel->setStyleSheet(QStringLiteral("#pnlCaption { background: %1; } #pnlCaption QLabel { color: %2; }")
                                     .arg(ColorName(background), ColorName(text)));
}

QString TNightAuditTimerForm::TheCaption() const
{
    return FCaption->text();
}

void TNightAuditTimerForm::SetTheCaption(const QString& AValue)
{
    FCaption->setText(AValue);
    setWindowTitle(AValue);
}

QString TNightAuditTimerForm::MessageText() const
{
    return FMessage->text();
}

void TNightAuditTimerForm::SetMessageText(const QString& AValue)
{
    FMessage->setText(AValue);
}

bool TNightAuditTimerForm::IconVisible() const
{
    // isHidden() reads the icon's own setting. isVisible() would also be false for a switched-on
    // icon as long as the form itself is not shown.
    return !FIcon->isHidden();
}

void TNightAuditTimerForm::SetIconVisible(bool AValue)
{
    FIcon->setVisible(AValue);
}

int TNightAuditTimerForm::WarningsLeft()
{
    return warningsLeft.load();
}

void TNightAuditTimerForm::SetWarningsLeft(int AValue)
{
    warningsLeft.store(AValue);
}

void TNightAuditTimerForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    ApplySeconds();
    // Starting a running timer begins its interval anew, so the first tick comes a full second
    // after the show. The count itself is not reset: a form shown again goes on from what is left
    // unless SetSeconds is called.
    FTimer->start();
}

void TNightAuditTimerForm::TimerTimer()
{
    // Lowered first, tested after: a count of 30 ends at the thirtieth tick, and a count of 0 or
    // less ends at the first.
    SetSeconds(FSeconds - 1);
    if (FSeconds >= 1)
        return;
    // Stopped before anything else, because processEvents() below could otherwise deliver another
    // timeout and enter this method again.
    FTimer->stop();
    if (GetGlobalLog()) {
        Log().Add(letInfo, QStringLiteral("TNightAuditTimerForm.TimerTimer"),
                  QStringLiteral("Application was automaticly closed because NightAudit was started"));
        // Written out now: the process may end before the log's writer would.
        FreeGlobalLog();
    }
    TApplicationEnd::Terminate();
    QCoreApplication::processEvents();
}

} // namespace vendrix
