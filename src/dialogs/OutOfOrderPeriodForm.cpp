/*
 * Holds a period as text in four edits and converts it to and from date-times on demand, so the
 * edits are the only store of the values. Leaving an edit completes its text through
 * edStartDateExit or edStartTimeExit, and the setters adjust values before showing them.
 * Comparisons with the present go through the virtual Now. A host sets the start before the end,
 * calls ValidateOnExit before accepting, and learns of Enter and Escape through the two callbacks.
 */
#include "dialogs/OutOfOrderPeriodForm.h"

#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "settings/HotelSetupTX.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace vendrix {

TPeriodSelectionForm::TPeriodSelectionForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("PeriodSelectionForm"));
    setWindowTitle(tr("Period selection"));
    setWindowFlag(Qt::FramelessWindowHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    lblFrom = new QLabel(tr("&From:"), this);
    lblTo = new QLabel(tr("&To:"), this);
    edStartDate = new QLineEdit(this);
    edStartTime = new QLineEdit(this);
    edEndDate = new QLineEdit(this);
    edEndTime = new QLineEdit(this);
    edStartDate->setObjectName(QStringLiteral("edStartDate"));
    edStartTime->setObjectName(QStringLiteral("edStartTime"));
    edEndDate->setObjectName(QStringLiteral("edEndDate"));
    edEndTime->setObjectName(QStringLiteral("edEndTime"));
    lblFrom->setBuddy(edStartDate);
    lblTo->setBuddy(edEndDate);
    grid->addWidget(lblFrom, 0, 0);
    grid->addWidget(edStartDate, 0, 1);
    grid->addWidget(edStartTime, 0, 2);
    grid->addWidget(lblTo, 1, 0);
    grid->addWidget(edEndDate, 1, 1);
    grid->addWidget(edEndTime, 1, 2);
    // editingFinished comes on loss of focus and on Enter, so both complete the text. Ten
    // characters hold a date such as 31-12-2099 and five a time such as 23:59.
    for (QLineEdit* date : {edStartDate, edEndDate}) {
        date->setMaxLength(10);
        connect(date, &QLineEdit::editingFinished, this, [this, date] { edStartDateExit(date); });
    }
    for (QLineEdit* time : {edStartTime, edEndTime}) {
        time->setMaxLength(5);
        connect(time, &QLineEdit::editingFinished, this, [this, time] { edStartTimeExit(time); });
    }
    for (QLineEdit* edit : {edStartDate, edStartTime, edEndDate, edEndTime})
        edit->installEventFilter(this);
    // The parent's colour.
    setAutoFillBackground(false);
}

QDateTime TPeriodSelectionForm::Now() const
{
    const QTime now = QTime::currentTime();
    // Seconds are dropped because the edits show none. At 14:30:45 this gives 14:30, so a start
    // entered as 14:30 equals now and is not taken for a past one.
    return QDateTime(THotelSetupTX::SystemDateGet(), QTime(now.hour(), now.minute()));
}

// An empty time means midnight, but a date or a time that cannot be parsed makes the whole value
// invalid.
QDateTime TPeriodSelectionForm::Read(const QLineEdit* ADate, const QLineEdit* ATime)
{
    QDate date;
    if (!TString::TryStrToDate(ADate->text(), date))
        return {};
    QTime time(0, 0);
    if (!ATime->text().isEmpty() && !TString::TryStrToTime(ATime->text(), time))
        return {};
    return QDateTime(date, time);
}

void TPeriodSelectionForm::Show(QLineEdit* ADate, QLineEdit* ATime, const QDateTime& AValue)
{
    if (!AValue.isValid()) {
        ADate->clear();
        ATime->clear();
        return;
    }
    const TFormatSettings& fs = TFormatSettings::Current();
    ADate->setText(AValue.date().toString(fs.ShortDateFormat));
    ATime->setText(AValue.time().toString(QStringLiteral("hh") + fs.TimeSeparator + QStringLiteral("mm")));
}

QDateTime TPeriodSelectionForm::StartDateTime() const
{
    return Read(edStartDate, edStartTime);
}

QDateTime TPeriodSelectionForm::EndDateTime() const
{
    return Read(edEndDate, edEndTime);
}

void TPeriodSelectionForm::SetStartDateTime(const QDateTime& AValue)
{
    QDateTime value = AValue;
    if (value.isValid() && value < Now())
        value = Now();
    Show(edStartDate, edStartTime, value);
}

// The end is compared with the start the edits hold at this moment, so the start has to be set
// first. With a start of 10:00, an end of 09:00 becomes 10:15, while an end of 10:00 is kept.
// Without a valid start the value is shown unchanged.
void TPeriodSelectionForm::SetEndDateTime(const QDateTime& AValue)
{
    QDateTime value = AValue;
    const QDateTime start = StartDateTime();
    if (value.isValid() && start.isValid() && value < start)
        value = start.addSecs(900);
    Show(edEndDate, edEndTime, value);
}

// Serves both date edits. A partial date is completed relative to the business date, and one past
// LastDate() is replaced by it. Text that still cannot be parsed stays in the edit, and Read then
// reports the value as invalid.
void TPeriodSelectionForm::edStartDateExit(QLineEdit* AEdit)
{
    if (AEdit->text().trimmed().isEmpty())
        return;
    QString text = TString::QualifyDate(THotelSetupTX::SystemDateGet(), AEdit->text());
    QDate date;
    if (TString::TryStrToDate(text, date) && date > LastDate())
        text = LastDate().toString(TFormatSettings::Current().ShortDateFormat);
    AEdit->setText(text);
}

void TPeriodSelectionForm::edStartTimeExit(QLineEdit* AEdit)
{
    if (AEdit->text().trimmed().isEmpty())
        return;
    AEdit->setText(TString::QualifyTime(AEdit->text()));
    const QDateTime now = Now();
    // The date and time are judged together, so the correction may rewrite both edits: with now at
    // 14:30, a start of 09:00 today becomes 14:30 today.
    if (AEdit == edStartTime) {
        const QDateTime start = StartDateTime();
        if (start.isValid() && start < now)
            Show(edStartDate, edStartTime, now);
    } else {
        const QDateTime end = EndDateTime();
        const QDateTime start = StartDateTime();
        if (end.isValid() && end < now && start.isValid())
            Show(edEndDate, edEndTime, start.addSecs(900));
    }
}

// Dates are completed before times, because the time handler combines each time with its date.
// isVisibleTo(this) skips edits that were hidden themselves, even when the form is not on screen
// yet. The handlers leave empty edits alone, so the last loop still finds them.
bool TPeriodSelectionForm::ValidateOnExit()
{
    for (QLineEdit* date : {edStartDate, edEndDate})
        if (date->isVisibleTo(this))
            edStartDateExit(date);
    for (QLineEdit* time : {edStartTime, edEndTime})
        if (time->isVisibleTo(this))
            edStartTimeExit(time);
    for (QLineEdit* edit : {edStartDate, edStartTime, edEndDate, edEndTime})
        if (edit->isVisibleTo(this) && edit->text().trimmed().isEmpty()) {
            SetModalResult(mrNone);
            return false;
        }
    return true;
}

// The filter runs before the edit receives the key, so OnEnterPressed sees text that
// editingFinished has not completed yet; ValidateOnExit does that. The key is then passed on to
// the base filter.
bool TPeriodSelectionForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && OnEnterPressed)
            OnEnterPressed(AWatched);
        else if (key == Qt::Key_Escape && OnEscapePressed)
            OnEscapePressed(AWatched);
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
