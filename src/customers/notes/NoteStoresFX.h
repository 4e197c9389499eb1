#pragma once
// The small note stores beside the reservation notes and calendar notes: a
// customer's numbered note pages with their shared headlines, one note per
// allotment, hotel and day (the zero day for the allotment's general note), and
// the plain and RTF texts of the product notes hall booking lines point to.

#include "schema/fx/BaseAllotmentHotelNoteFX.h"
#include "schema/fx/BaseNoteContentsFX.h"
#include "schema/fx/BaseNoteHeadlineFX.h"
#include "schema/fx/BaseNotesFX.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

namespace vendrix {

class TDbState;

class TNoteContentsFX : public TBaseNoteContentsFX {
public:
    explicit TNoteContentsFX(TDbState* AState = nullptr);

    // The page's text; empty without one.
    static QString Get(int ACustomerNumber, int APage);
    // On AState: the page's text changed, or the page added.
    static void Add(TDbState* AState, int ACustomerNumber, int APage, const QString& AContents);
};

class TNoteHeadlineFX : public TBaseNoteHeadlineFX {
public:
    explicit TNoteHeadlineFX(TDbState* AState = nullptr);

    // The process-wide query over every headline, opened on first use.
    static TNoteHeadlineFX& Shared();
    // The headline of the page; empty before the headlines are read or without one.
    QString GetHeaderText(int APageNumber) const { return FHeadlines.value(APageNumber); }
    // Every headline read, in the table's order.
    QStringList Headlines() const { return FHeadlines.values(); }
    // Reads every headline.
    void Load();

private:
    QMap<int, QString> FHeadlines;
};

class TAllotmentHotelNoteFX : public TBaseAllotmentHotelNoteFX {
public:
    explicit TAllotmentHotelNoteFX(TDbState* AState = nullptr);

    // The day of the allotment's general note.
    static QDateTime GeneralNoteDay();

    static QString GetNote(int AAllotmentNumber, int AHotelCustomerNumber, const QDateTime& ADateStamp);
    static QString GetNote(int AAllotmentNumber, int AHotelCustomerNumber);
    // On AState: a note written over the stored one, an empty note deleting it; an
    // empty note where none is stored writes nothing.
    static void Save(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber, const QDateTime& ADateStamp,
                     const QString& ANote);
    static void Save(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber, const QString& ANote);
};

// The product notes over their cached rows: the changes are kept until applied.
class TNotesFX : public TBaseNotesFX {
public:
    explicit TNotesFX(TDbState* AState = nullptr);

    bool ApplyUpdates();
    void CancelUpdates();
    bool UpdatesPending();
};

} // namespace vendrix
