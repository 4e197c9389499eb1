#pragma once
// The calendar note of one day: a formatted note shared by every module, edited
// in a rich-text editor and stored as RTF. A public holiday without a note opens
// with the holiday's name as a centred bold heading. A stored note that cannot be
// read opens empty with a message, and nothing is written unless the person saves.

#include "forms/FormChild.h"

#include <QDateTime>
#include <QTextCharFormat>

#include <functional>

class QAction;
class QFontComboBox;
class QComboBox;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace vendrix {

class THolidayCalendar;

class TFormCalenderNoteNew : public TFormChild_W10 {
    Q_OBJECT
public:
    explicit TFormCalenderNoteNew(QWidget* AOwner = nullptr);

    QDateTime Date() const { return FDate; }
    // An empty date means the hotel's system date; reads the day's note.
    void SetDate(const QDateTime& AValue);
    Q_INVOKABLE void SetDay(const QDate& ADay) { SetDate(ADay.startOfDay()); }
    THolidayCalendar* Calendar() const { return FCalendar; }
    void SetCalendar(THolidayCalendar* AValue) { FCalendar = AValue; }
    Q_INVOKABLE void SetCalendarWidget(QObject* ACalendar);
    // The holiday's name the template is filled with; without it the calendar's.
    void SetHolidayName(const QString& AName) { FHolidayName = AName; }

    // Puts the kept note (or the holiday heading) into the editor; run when shown.
    void LoadNote();
    // Stores the editor's document as the day's note; false (with the error
    // shown) when it could not be stored.
    bool SaveNote();

    QTextEdit* Editor() const { return FEditor; }
    QTabWidget* Ribbon() const { return FRibbon; }
    bool NoteUnreadable() const { return FUnreadable; }
    QAction* DoubleUnderlineAction() const { return FDoubleUnderline; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void BuildRibbon();
    // The day in the title bar and the heading, in the user's language.
    void ShowTitle();
    void MergeFormat(const std::function<void(QTextCharFormat&)>& AChange);
    void GrowFont(int ASteps);
    void ChangeCase();
    void SaveClick(bool AClose);
    QString HolidayOfDate() const;

    QDateTime FDate;
    QString FNote;
    bool FReadFailed = false;
    QString FReadError;
    bool FUnreadable = false;
    bool FLoaded = false;
    QString FHolidayName;
    THolidayCalendar* FCalendar = nullptr;
    QTabWidget* FRibbon = nullptr;
    QTextEdit* FEditor = nullptr;
    QFontComboBox* FFontName = nullptr;
    QComboBox* FFontSize = nullptr;
    QAction* FBold = nullptr;
    QAction* FItalic = nullptr;
    QAction* FUnderline = nullptr;
    QAction* FDoubleUnderline = nullptr;
    QAction* FStrike = nullptr;
};

} // namespace vendrix
