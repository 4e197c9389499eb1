#pragma once
// "Period selection": a borderless from/to date-and-time entry that other dialogs
// place in a panel. A start never lies before now (the hotel's business date with
// the time of day) and an end never before its start: an earlier end becomes the
// start plus 15 minutes. Dates are completed on leaving the edit and never go
// beyond 31-12-2099.

#include "forms/FormOrvanta.h"

#include <QDateTime>
#include <functional>

class QLabel;
class QLineEdit;

namespace vendrix {

class TPeriodSelectionForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TPeriodSelectionForm(QWidget* AOwner = nullptr);

    static QDate LastDate() { return QDate(2099, 12, 31); }

    // Invalid when the edits hold no date.
    QDateTime StartDateTime() const;
    // An invalid value empties the edits; one before now shows now.
    void SetStartDateTime(const QDateTime& AValue);
    QDateTime EndDateTime() const;
    // An invalid value empties the edits; one before the start shows the start
    // plus 15 minutes.
    void SetEndDateTime(const QDateTime& AValue);

    // Completes every visible edit; when a visible edit is still empty the modal
    // result becomes none (the embedding dialog stays open). Whether all were filled.
    bool ValidateOnExit();

    void edStartDateExit(QLineEdit* AEdit);
    void edStartTimeExit(QLineEdit* AEdit);

    // Raised with the edit in which Enter or Escape was pressed.
    std::function<void(QObject* Sender)> OnEnterPressed;
    std::function<void(QObject* Sender)> OnEscapePressed;

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QLineEdit* edStartDate = nullptr;
    QLineEdit* edStartTime = nullptr;
    QLineEdit* edEndDate = nullptr;
    QLineEdit* edEndTime = nullptr;

protected:
    // The hotel's business date with the workstation's time of day, to the minute.
    virtual QDateTime Now() const;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    static QDateTime Read(const QLineEdit* ADate, const QLineEdit* ATime);
    static void Show(QLineEdit* ADate, QLineEdit* ATime, const QDateTime& AValue);
};

} // namespace vendrix
