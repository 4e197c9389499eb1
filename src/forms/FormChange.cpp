/*
 * Shows the folio, the cash given and the change in a window that stays on top, and closes it on
 * the next key or mouse action. The constructor builds the labels, two input hooks and a timer;
 * SetChange fills in the amounts. Showing the window starts the timer, and its timeout switches
 * the hooks on. From then on a hook event queues the close, which also deletes the window.
 */
#include "forms/FormChange.h"

#include "controls/ui/Hook.h"
#include "core/FormatSettings.h"
#include "forms/TForm.h"

#include <QGridLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QTimer>

namespace vendrix {

TFormChange::TFormChange(QWidget* AOwner)
    : QWidget(AOwner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("Change"));
    // The window deletes itself on closing, so a caller must not use a plain pointer to it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setHorizontalSpacing(16);
    // Read across the counter: the change the largest, the cash given below it.
    auto label = [this](const QString& AText, int APixels, bool ARed) {
        auto* text = new QLabel(AText, this);
        QFont font = text->font();
        font.setPixelSize(APixels);
        font.setBold(true);
        text->setFont(font);
        if (ARed) {
            QPalette p = text->palette();
            p.setColor(QPalette::WindowText, Qt::red);
            text->setPalette(p);
        }
        return text;
    };
    lbFolio = label(tr("Folio"), 20, false);
    lbFolioNumber = label(QString(), 20, false);
    lbFolioNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbGiven = label(tr("Given"), 24, false);
    lbGivenAmount = label(QString(), 24, false);
    lbGivenAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbChange = label(tr("Change"), 36, true);
    ChangeAmount = new QLCDNumber(this);
    ChangeAmount->setObjectName(QStringLiteral("ChangeAmount"));
    // The decimal point takes a place of its own: 9999999.99 fills all ten.
    ChangeAmount->setDigitCount(10);
    // Filled segments: thin ones are not read from a step away.
    ChangeAmount->setSegmentStyle(QLCDNumber::Filled);
    ChangeAmount->setMinimumSize(300, 72);
    QPalette lcd = ChangeAmount->palette();
    lcd.setColor(QPalette::WindowText, Qt::red);
    ChangeAmount->setPalette(lcd);
    layout->addWidget(lbFolio, 0, 0);
    layout->addWidget(lbFolioNumber, 0, 1);
    layout->addWidget(lbGiven, 1, 0);
    layout->addWidget(lbGivenAmount, 1, 1);
    layout->addWidget(lbChange, 2, 0);
    layout->addWidget(ChangeAmount, 2, 1);
    adjustSize();

    FMouseHook = new TMouseHook(this);
    FKeyboardHook = new TKeyboardHook(this);
    // The close is queued instead of called, so that the hook, a child of this window, is not
    // destroyed while it is still calling. With the window as context, the queued call is dropped
    // if the window goes first.
    auto close = [this](THook*, THookMsg& msg) {
        // Any key, and mouse presses, releases, double clicks and wheels; not moves.
        if (msg.Code != QEvent::MouseMove)
            QTimer::singleShot(0, this, &QWidget::close);
    };
    FMouseHook->OnPreExecute = close;
    FKeyboardHook->OnPreExecute = close;
    EnableTimer = new QTimer(this);
    EnableTimer->setInterval(500);
    // Single shot: the hooks are switched on once per showing.
    EnableTimer->setSingleShot(true);
    connect(EnableTimer, &QTimer::timeout, this, [this] { EnableTimerTimer(); });
}

TFormChange::~TFormChange() = default;

void TFormChange::SetChange(const QString& AFolioNumber, TCurrency AGiven, TCurrency AChange)
{
    lbFolioNumber->setText(AFolioNumber);
    const QChar separator = TFormatSettings::Current().DecimalSeparator;
    // Two decimals with the user's separator: 12.5 becomes "12,50" where that is a comma.
    lbGivenAmount->setText(QString::number(AGiven.ToDouble(), 'f', 2).replace(QLatin1Char('.'), separator));
    // Keeps the point whatever the user's separator is, since QLCDNumber has no segments for a
    // comma.
    ChangeAmount->display(QString::number(AChange.ToDouble(), 'f', 2));
}

bool TFormChange::HooksActive() const
{
    return FMouseHook->Active() && FKeyboardHook->Active();
}

void TFormChange::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    // Centred on the owner's top-level window, then 200 pixels up. Without an owner the position
    // is left alone.
    if (QWidget* owner = parentWidget()) {
        TTForm::CenterOverParent(owner->window(), this);
        move(x(), y() - 200);
    }
    // Keys and clicks in the first half second do not close the window, such as the one that ended
    // the payment.
    EnableTimer->start();
}

void TFormChange::EnableTimerTimer()
{
    // Lets a direct call switch the hooks on early without the timer firing later.
    EnableTimer->stop();
    FMouseHook->SetActive(true);
    FKeyboardHook->SetActive(true);
}

} // namespace vendrix
