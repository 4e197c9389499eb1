#pragma once
// The rules of the table and chair dialog and of the copy dialog, without their
// windows: the table or chair of a day being entered or changed (number, chair,
// type, name, colour, pax, hotel and the tables it is used together with), what
// the dialog offers, when "Save/Close" may be pressed and the checks it makes.
// The dialogs only collect; the overview writes (TTablesXX).

#include "restaurant/TablesXX.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

// A table of the day the edited one can be linked to.
struct TTableChairLink {
    QString Caption;
    int Id = 0; // ConferenceRoomNumber
    bool Checked = false;
};

// An open table or chair the dialog's picker offers: its numbers as typed into
// the dialog and the start of its booking.
struct TOpenTableChair {
    QString TableNr;
    QString ChairNr;
    QDateTime Start;
};

class TTableChairXX {
public:
    QDate TableDate;
    // A change of an existing table (its numbers stay) rather than a new one.
    bool Editing = false;
    int TableNumberID = 0;
    QString TableNumberText;
    QString ChairNumberText;
    QString TableName;
    QString PaxText;
    int TableColor = 0;
    QList<TTablesChoice> Types;
    int TypeIndex = -1;
    // The hotels; with two or more "None" (number 0) comes first and the box shows.
    QList<TTablesChoice> Hotels;
    int HotelIndex = -1;
    QList<TTableChairLink> Links;
    // What the picker of open tables and chairs lists (the caller fills it).
    QList<TOpenTableChair> OpenTables;

    // A number typed into an edit; 0 when it is none ("12a").
    static int NumberOf(const QString& AText);
    int TableNumber() const { return NumberOf(TableNumberText); }
    int ChairNumber() const { return NumberOf(ChairNumberText); }
    int Pax() const { return NumberOf(PaxText); }
    int TableTypeNumber() const;
    bool HotelBoxVisible() const { return Hotels.size() > 1; }
    // With nothing chosen the only hotel, else -1; the chosen one otherwise (0 for
    // "None"). Setting -1 chooses the first entry.
    int HotelNumber() const;
    void SetHotelNumber(int AHotelNumber);

    // Fills the hotels, the table types the login department offers (every type
    // when it names none), the day's tables of the hotel to link, checked as the
    // edited table collects them, and, when editing, the table's own values.
    // ADefaultType is chosen for a new table when offered.
    void Load(int ADefaultType);
    // The checked links' ids joined by ",", and their captions likewise.
    QString GetChosenLinks() const;
    QString LinksText() const;
    // "Save/Close" needs a table number and, when types are offered, a type.
    bool SaveEnabled() const;
    // The checks of "Save/Close", each telling the user why it stops; true when
    // the dialog may close with OK.
    bool Validate(QObject* AMessageOwner) const;

    // The colour values of the ten hall colours; the first is no colour (0).
    static QList<int> HallColors();
};

} // namespace vendrix
