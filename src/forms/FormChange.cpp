#include "forms/FormChange.h"

#include "controls/ui/Hook.h"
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
    setAttribute(Qt::WA_DeleteOnClose);
    resize(224, 77);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    auto big = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        QFont font = label->font();
        font.setPixelSize(24);
        font.setBold(true);
        label->setFont(font);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(p);
        return label;
    };
    lbChange = big(tr("Change"));
    lbFolio = big(tr("Folio"));
    lbFolioNumber = new QLabel(this);
    lbFolioNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ChangeAmount = new QLCDNumber(this);
    ChangeAmount->setDigitCount(10);
    ChangeAmount->setSegmentStyle(QLCDNumber::Flat);
    layout->addWidget(lbFolio, 0, 0);
    layout->addWidget(lbFolioNumber, 0, 1);
    layout->addWidget(lbChange, 1, 0);
    layout->addWidget(ChangeAmount, 1, 1);

    FMouseHook = new TMouseHook(this);
    FKeyboardHook = new TKeyboardHook(this);
    auto close = [this](THook*, THookMsg& msg) {
        // Any key, and mouse presses, releases, double clicks and wheels; not moves.
        if (msg.Code != QEvent::MouseMove)
            QTimer::singleShot(0, this, &QWidget::close);
    };
    FMouseHook->OnPreExecute = close;
    FKeyboardHook->OnPreExecute = close;
    EnableTimer = new QTimer(this);
    EnableTimer->setInterval(500);
    EnableTimer->setSingleShot(true);
    connect(EnableTimer, &QTimer::timeout, this, [this] { EnableTimerTimer(); });
}

TFormChange::~TFormChange() = default;

void TFormChange::SetChange(const QString& AFolioNumber, TCurrency AChange)
{
    lbFolioNumber->setText(AFolioNumber);
    ChangeAmount->display(QString::number(AChange.ToDouble(), 'f', 2));
}

bool TFormChange::HooksActive() const
{
    return FMouseHook->Active() && FKeyboardHook->Active();
}

void TFormChange::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    if (QWidget* owner = parentWidget()) {
        TTForm::CenterOverParent(owner->window(), this);
        move(x(), y() - 200);
    }
    EnableTimer->start();
}

void TFormChange::EnableTimerTimer()
{
    EnableTimer->stop();
    FMouseHook->SetActive(true);
    FKeyboardHook->SetActive(true);
}

} // namespace vendrix
