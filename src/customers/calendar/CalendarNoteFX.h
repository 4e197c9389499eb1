#pragma once
// Calendar notes: one formatted note per day that every module of the suite
// shares (module 0). The month calendar marks the days of a period that have one.

#include "schema/fx/BaseCalenderNotesFX.h"

#include <QDate>
#include <QDateTime>

namespace vendrix {

class TCalendarNoteFX : public TBaseCalenderNotesFX {
public:
    explicit TCalendarNoteFX(TDbState* AState = nullptr);

    // The day number a note is stored under: whole days since 30 December 1899.
    static int DayNumber(const QDate& ADate);
    static QDate DateOfDayNumber(int ADayNumber);

    // The store has one note per day for every module: the module asked for is
    // accepted and not used. A time of day finds the note of its day.
    static bool ExistsNote(int AModule, const QDateTime& ADate);
    // The day's note, empty when none is stored.
    static QString GetNote(int AModule, const QDateTime& ADate);
    // Writes the day's note over the stored one, or adds it, in a unit of work of
    // its own; an error rolls the unit back and reaches the caller.
    static void SetNote(int AModule, const QDateTime& ADate, const QString& ANewNote);
    // The note a public holiday without a note opens with: the holiday's name as a
    // centred bold heading (the built-in RTF template with AName in it).
    static QString HolidayNote(const QString& AName);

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
