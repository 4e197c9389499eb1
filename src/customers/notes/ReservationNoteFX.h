#pragma once
// The notes of a reservation guest (table ReservationNotes), one text per note
// page and hotel, as the folio window shows and edits the reception note (page 1).
// A note is read without a lock and written back only while its stored text is
// still the one read, so a window never holds the row while the user reads it.

#include "schema/fx/BaseReservationNotesFX.h"

#include <QMap>
#include <QString>
#include <optional>

namespace vendrix {

class TReservationNoteFX : public TBaseReservationNotesFX {
public:
    explicit TReservationNoteFX(TDbState* AState = nullptr);

    static constexpr int kReceptionNotePage = 1;

    // The text of the note page of the guest in the hotel (empty for a NULL
    // text); none when there is no such row.
    static std::optional<QString> ReadText(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANotePage,
                                           int AHotelCustomerNumber);
    // Writes ANewText over the note page in the caller's unit of work, only while
    // its stored text is AReadText; false (nothing written) when another writer
    // changed or removed it meanwhile.
    static bool WriteTextIfUnchanged(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANotePage,
                                     int AHotelCustomerNumber, const QString& AReadText, const QString& ANewText);

    // The hotel key a page is stored under: the hotel customer number with notes
    // kept per hotel (hsNotesPerHotel), else -1.
    static int HotelKey(int AHotelCustomerNumber);
    // The key criteria of a closed query; a page of -1 leaves the page unset. The
    // hotel key follows HotelKey.
    void SetProperties(int AReferenceNumber, int AGuestNumber, int ANotePage, int AHotelCustomerNumber);
    void SetProperties(int ANotePage, int AHotelCustomerNumber);
    void SetProperties(int AReferenceNumber, int AGuestNumber, int ANotePage, const QString& AText,
                       int AHotelCustomerNumber);
    // Whether the page row exists, read in AState.
    static bool Exists(TDbState* AState, int AReferenceNumber, int AGuestNumber, int APageIndex,
                       int AHotelCustomerNumber);
    // In AState: the page's text written over, or the page added.
    static void Add(TDbState* AState, int AReferenceNumber, int AGuestNumber, int APageIndex, const QString& ANoteText,
                    int AHotelCustomerNumber);
    // Pages 1 to 3 of the guest (empty for a missing page); always true.
    static bool GetAllNote(int AReferenceNumber, int AGuestNumber, QString& ANote1, QString& ANote2, QString& ANote3,
                           int AHotelCustomerNumber);
    // On an open query: the text of the page of the current row's guest (empty
    // when closed or missing); a page set by SetNote and not yet applied gives its
    // new text.
    QString GetNote(int APageIndex);
    // On an open query: the page's new text, kept until ApplyNotes writes it;
    // nothing when the query is closed.
    void SetNote(int APageIndex, const QString& ANote);
    // Writes the pages SetNote changed (only those whose text differs from the
    // row read) in AState.
    void ApplyNotes(TDbState* AState);
    QString Note1() { return GetNote(1); }
    QString Note2() { return GetNote(2); }
    QString Note3() { return GetNote(3); }
    QString Note4() { return GetNote(4); }
    QString Note5() { return GetNote(5); }
    void SetNote1(const QString& AValue) { SetNote(1, AValue); }
    void SetNote2(const QString& AValue) { SetNote(2, AValue); }
    void SetNote3(const QString& AValue) { SetNote(3, AValue); }
    void SetNote4(const QString& AValue) { SetNote(4, AValue); }
    void SetNote5(const QString& AValue) { SetNote(5, AValue); }

private:
    std::optional<QString> StoredNote(int APageIndex);
    struct TPending {
        int ReferenceNumber = 0;
        int GuestNumber = 0;
        int HotelKey = -1;
        QString Text;
    };
    QMap<int, TPending> FPending;
};

} // namespace vendrix
