#pragma once
// Calendar notes: one formatted note per day that every module of the suite
// shares (module 0). The month calendar marks the days of a period that have one.

#include "schema/fx/BaseCalenderNotesFX.h"

#include <QDate>

namespace vendrix {

class TCalendarNoteFX : public TBaseCalenderNotesFX {
public:
    explicit TCalendarNoteFX(TDbState* AState = nullptr);

    // The day number a note is stored under: whole days since 30 December 1899.
    static int DayNumber(const QDate& ADate);
    static QDate DateOfDayNumber(int ADayNumber);

    // The process-wide query over the notes of the day numbers from NoteDate up to,
    // not including, NoteDateEnd, in day order. It is opened again only when the
    // period asked for differs from the one it holds.
    static TCalendarNoteFX& RefreshPeriod(int ANoteDate, int ANoteDateEnd);

    int PeriodStart() const { return FNoteDate; }
    int PeriodEnd() const { return FNoteDateEnd; }

private:
    void SelectForCalendarNotes(int ANoteDate, int ANoteDateEnd);

    int FNoteDate = 0;
    int FNoteDateEnd = 0;
};

} // namespace vendrix
