/*
 * Reads and writes reservation note texts, keyed by reservation, guest, page and hotel key. The
 * static methods work directly on the table. An open object instead buffers edits: SetNote holds a
 * page's text, GetNote prefers it over the loaded rows, and ApplyNotes writes what differs on the
 * caller's state. HotelKey decides whether notes are kept per hotel, and a row is found again only
 * if it is read with the same key it was written with.
 */
#include "customers/notes/ReservationNoteFX.h"

#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupMX.h"

namespace vendrix {

namespace {

// Fills the four key parameters, so a statement using it must name them exactly like this.
// GetAllNote sets its own, as it has no page parameter.
void SetKey(TBaseQuery& AQuery, int AReferenceNumber, int AGuestNumber, int ANotePage, int AHotelCustomerNumber)
{
    AQuery.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    AQuery.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    AQuery.CommandParams().Set(QStringLiteral("NotePage"), ANotePage);
    AQuery.CommandParams().Set(QStringLiteral("FK_HotelCustomerNumber"), AHotelCustomerNumber);
}

} // namespace

TReservationNoteFX::TReservationNoteFX(TDbState* AState)
    : TBaseReservationNotesFX(AState, QStringLiteral("TReservationNoteFX"))
{
}

// Takes the hotel key as it is stored, without passing it through HotelKey; a caller with a plain
// hotel number must convert it first, as Exists does. No value means no row, while an empty string
// means a row with empty text.
std::optional<QString> TReservationNoteFX::ReadText(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                    int ANotePage, int AHotelCustomerNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationNoteFX.ReadText*/ SELECT Text FROM ReservationNotes"
                                " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"
                                " AND NotePage = :NotePage AND FK_HotelCustomerNumber = :FK_HotelCustomerNumber"));
    SetKey(q, AReferenceNumber, AGuestNumber, ANotePage, AHotelCustomerNumber);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("Text")).toString();
}

// Guards against overwriting another user's change: the old text is part of the WHERE clause, so
// comparison and update are one statement. If the user read "Late" and the row now holds "Late,
// cot", no row matches and the answer is false. A missing row gives false too, and none is
// inserted. The hotel key is used as given.
bool TReservationNoteFX::WriteTextIfUnchanged(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANotePage,
                                              int AHotelCustomerNumber, const QString& AReadText,
                                              const QString& ANewText)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationNoteFX.WriteTextIfUnchanged*/ UPDATE ReservationNotes"
                                " SET Text = :NewText"
                                " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"
                                " AND NotePage = :NotePage AND FK_HotelCustomerNumber = :FK_HotelCustomerNumber"
                                " AND Text = :ReadText"));
    SetKey(q, AReferenceNumber, AGuestNumber, ANotePage, AHotelCustomerNumber);
    q.CommandParams().Set(QStringLiteral("NewText"), ANewText);
    q.CommandParams().Set(QStringLiteral("ReadText"), AReadText);
    return q.ExecSQL() > 0;
}

// With notes per hotel switched on, hotel 12 keeps its own notes under key 12; otherwise all
// hotels share the rows under -1. Converting a key a second time changes nothing.
int TReservationNoteFX::HotelKey(int AHotelCustomerNumber)
{
    return THotelSetupMX::GetSettingBool(hsNotesPerHotel, 0) ? AHotelCustomerNumber : -1;
}

void TReservationNoteFX::SetProperties(int AReferenceNumber, int AGuestNumber, int ANotePage, int AHotelCustomerNumber)
{
    Properties().SetReferenceNumber(AReferenceNumber);
    Properties().SetGuestNumber(AGuestNumber);
    SetProperties(ANotePage, AHotelCustomerNumber);
}

// The other overloads end here, so the hotel number is converted in one place. Page -1 leaves the
// page of the current row untouched.
void TReservationNoteFX::SetProperties(int ANotePage, int AHotelCustomerNumber)
{
    if (ANotePage != -1)
        Properties().SetNotePage(ANotePage);
    Properties().SetFK_HotelCustomerNumber(HotelKey(AHotelCustomerNumber));
}

void TReservationNoteFX::SetProperties(int AReferenceNumber, int AGuestNumber, int ANotePage, const QString& AText,
                                       int AHotelCustomerNumber)
{
    SetProperties(AReferenceNumber, AGuestNumber, ANotePage, AHotelCustomerNumber);
    Properties().SetText(AText);
}

bool TReservationNoteFX::Exists(TDbState* AState, int AReferenceNumber, int AGuestNumber, int APageIndex,
                                int AHotelCustomerNumber)
{
    return ReadText(AState, AReferenceNumber, AGuestNumber, APageIndex, HotelKey(AHotelCustomerNumber)).has_value();
}

// Tries the update first and inserts only when it reached no row, which saves a separate read. An
// existing text is replaced without comparing it, unlike in WriteTextIfUnchanged.
void TReservationNoteFX::Add(TDbState* AState, int AReferenceNumber, int AGuestNumber, int APageIndex,
                             const QString& ANoteText, int AHotelCustomerNumber)
{
    // Worked out once, so that the update and the insert address the same row.
    const int hotel = HotelKey(AHotelCustomerNumber);
    TBaseQuery update(AState);
    update.SetCommand(QStringLiteral("/*TReservationNoteFX.Add*/ UPDATE ReservationNotes SET Text = :NewText"
                                     " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"
                                     " AND NotePage = :NotePage AND FK_HotelCustomerNumber = :FK_HotelCustomerNumber"));
    SetKey(update, AReferenceNumber, AGuestNumber, APageIndex, hotel);
    update.CommandParams().Set(QStringLiteral("NewText"), ANoteText);
    if (update.ExecSQL() > 0)
        return;
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral(
        "/*TReservationNoteFX.Add*/ INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage,"
        " FK_HotelCustomerNumber, Text) VALUES (:ReferenceNumber, :GuestNumber, :NotePage, :FK_HotelCustomerNumber,"
        " :NewText)"));
    SetKey(insert, AReferenceNumber, AGuestNumber, APageIndex, hotel);
    insert.CommandParams().Set(QStringLiteral("NewText"), ANoteText);
    insert.ExecSQL();
}

bool TReservationNoteFX::GetAllNote(int AReferenceNumber, int AGuestNumber, QString& ANote1, QString& ANote2,
                                    QString& ANote3, int AHotelCustomerNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TReservationNoteFX.GetAllNote*/ SELECT NotePage, Text FROM ReservationNotes"
                                " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"
                                " AND FK_HotelCustomerNumber = :FK_HotelCustomerNumber ORDER BY NotePage"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("FK_HotelCustomerNumber"), HotelKey(AHotelCustomerNumber));
    q.Open();
    // All three are emptied first, so a page without a row does not keep the caller's old text:
    // with rows for pages 1 and 3, ANote2 comes back empty.
    ANote1.clear();
    ANote2.clear();
    ANote3.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        QString* page = nullptr;
        switch (q.FieldValue(0).toInt()) {
        case 1:
            page = &ANote1;
            break;
        case 2:
            page = &ANote2;
            break;
        case 3:
            page = &ANote3;
            break;
        // Rows of other page numbers are passed over.
        default:
            break;
        }
        if (page)
            *page = q.FieldValue(1).toString();
    }
    // The result is true even when no note was found.
    return true;
}

// Searches the loaded rows for the page, taking reservation and guest from the current row. It
// runs no query, so it sees the texts as they were when the rows were loaded.
std::optional<QString> TReservationNoteFX::StoredNote(int APageIndex)
{
    if (!Active() || IsEmpty())
        return std::nullopt;
    const int reference = Properties().ReferenceNumber();
    const int guest = Properties().GuestNumber();
    // The search moves the cursor, so the position is remembered and restored below, whether or
    // not the page was found. Otherwise the caller would be left on another row.
    const int current = RecNo();
    std::optional<QString> text;
    for (First(); !Eof(); Next())
        if (Properties().ReferenceNumber() == reference && Properties().GuestNumber() == guest
            && Properties().NotePage() == APageIndex) {
            text = Properties().Text();
            break;
        }
    SetRecNo(current);
    return text;
}

QString TReservationNoteFX::GetNote(int APageIndex)
{
    if (!Active())
        return {};
    // A text not yet written wins over the loaded one, even when it is empty, so the user sees the
    // latest edit.
    if (const auto pending = FPending.find(APageIndex); pending != FPending.end())
        return pending->Text;
    return StoredNote(APageIndex).value_or(QString());
}

// Nothing is written yet. One text is held for each page, so setting page 2 to "A" and then to "B"
// leaves only "B" for ApplyNotes. Without a current row the call does nothing, because the key is
// taken from that row.
void TReservationNoteFX::SetNote(int APageIndex, const QString& ANote)
{
    if (!Active() || IsEmpty())
        return;
    // The hotel number is copied from the row, where it is already in key form, so ApplyNotes uses
    // it without HotelKey.
    FPending.insert(APageIndex, {Properties().ReferenceNumber(), Properties().GuestNumber(),
                                 Properties().FK_HotelCustomerNumber(), ANote});
}

// Compares each held text with the table as it is now, not with the loaded rows. If page 1 is
// stored with the same text, page 2 with another and page 3 not at all, page 1 is skipped, page 2
// updated and page 3 inserted. An empty text is stored as such and deletes no row.
void TReservationNoteFX::ApplyNotes(TDbState* AState)
{
    for (auto page = FPending.cbegin(); page != FPending.cend(); ++page) {
        const TPending& note = page.value();
        const std::optional<QString> stored = ReadText(AState, note.ReferenceNumber, note.GuestNumber, page.key(),
                                                       note.HotelKey);
        if (stored && *stored == note.Text)
            continue;
        TBaseQuery write(AState);
        if (stored) {
            write.SetCommand(
                QStringLiteral("/*TReservationNoteFX.ApplyNotes*/ UPDATE ReservationNotes SET Text = :NewText"
                               " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"
                               " AND NotePage = :NotePage AND FK_HotelCustomerNumber = :FK_HotelCustomerNumber"));
        } else {
            write.SetCommand(QStringLiteral(
                "/*TReservationNoteFX.ApplyNotes*/ INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber,"
                " NotePage, FK_HotelCustomerNumber, Text) VALUES (:ReferenceNumber, :GuestNumber, :NotePage,"
                " :FK_HotelCustomerNumber, :NewText)"));
        }
        SetKey(write, note.ReferenceNumber, note.GuestNumber, page.key(), note.HotelKey);
        write.CommandParams().Set(QStringLiteral("NewText"), note.Text);
        write.ExecSQL();
    }
    // Reached only when every page went through; if a statement throws, the held texts stay and
    // can be applied again.
    FPending.clear();
}

} // namespace vendrix
