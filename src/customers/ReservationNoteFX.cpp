/*
 * Reads and rewrites one reservation note by its four-part key, without holding a lock between the
 * two steps. ReadText hands the caller the stored text, and WriteTextIfUnchanged takes that text
 * back as a condition of its UPDATE, so the pair works only when the caller keeps what it read.
 * SetKey binds the key for both, and each call uses a query of its own on the caller's state.
 */
#include "customers/ReservationNoteFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// The names must match the placeholders in both commands, which share the same four key
// conditions.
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

std::optional<QString> TReservationNoteFX::ReadText(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                    int ANotePage, int AHotelCustomerNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationNoteFX.ReadText*/ SELECT Text FROM ReservationNotes"
                                " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"
                                " AND NotePage = :NotePage AND FK_HotelCustomerNumber = :FK_HotelCustomerNumber"));
    SetKey(q, AReferenceNumber, AGuestNumber, ANotePage, AHotelCustomerNumber);
    q.Open();
    // A missing row and an empty text are different answers: nullopt here, an empty string below.
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("Text")).toString();
}

bool TReservationNoteFX::WriteTextIfUnchanged(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANotePage,
                                              int AHotelCustomerNumber, const QString& AReadText,
                                              const QString& ANewText)
{
    TBaseQuery q(AState);
    // Comparing the old text inside the UPDATE leaves no gap between check and write. If two
    // windows both read "A" and the first stores "B", the second matches no row and gets false.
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

} // namespace vendrix
