/*
 * Gives access to the rows of Reservations: stay dates, card number, notes, split bill, lookups
 * and conditions on chosen rows. Changes to the stay and the card number go through SetColumn,
 * which picks the current row of an open set or the pending values of a closed one. Card numbers
 * are enciphered in SetCreditCard and again, where still plain, in DeriveWrittenValues and
 * DeriveClientValues, while ClearStoredCardCodes does the same for rows already stored.
 * CreditCardForPayment is the way back to the plain number, and CreditCardMasked builds on it. The
 * notes and the chosen pairs are created on first use and kept in the object.
 */
#include "reservations/ReservationFX.h"

#include "core/TextCipher.h"
#include "customers/notes/ReservationNoteFX.h"
#include "data/RangeError.h"
#include "data/sets/BasicClient.h"
#include "data/sets/CurrentRow.h"
#include "reservations/ReservationKL.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"

#include <QCoreApplication>
#include <QStringList>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationFX");

// The digits of a card number that are shown: the last four.
constexpr int kShownCardDigits = 4;

QString EnciphedCardNumber(const QString& ANumber)
{
    // Enciphering uses the Current key alone; the Legacy key serves only for reading, in
    // CreditCardForPayment.
    return EncryptText(ANumber, TCipherKeys::Installed().Current);
}

} // namespace

// A closed set has no current row, so the value goes to the values of the statement to be written;
// in an open set it changes the row the cursor stands on.
void TReservationFX::SetColumn(const QString& AFieldName, const QVariant& AValue)
{
    if (!Active()) {
        SetValues(AFieldName, AValue);
        return;
    }
    SetCurrentRowValue(*this, AFieldName, AValue);
}

TReservationFX::TReservationFX(TDbState* AState) : TBaseReservationsFX(AState, kClass) {}

TReservationFX::~TReservationFX() = default;

QString TReservationFX::GetKeyFieldOverride() const
{
    // A reference number is shared by all guests of a reservation, so only the pair identifies one
    // row.
    return QStringList{TReservationsDef::ReferenceNumber(), TReservationsDef::GuestNumber()}.join(QLatin1Char(';'));
}

QDateTime TReservationFX::Arrival() const
{
    return StayMoment(Properties().ArrivalDate(), Properties().ArrivalTime());
}

QDateTime TReservationFX::Departure() const
{
    return StayMoment(Properties().DepartureDate(), Properties().DepartureTime());
}

TStayPeriods TReservationFX::Periods() const
{
    TStayPeriods periods;
    periods.Arrival = Arrival();
    periods.Departure = Departure();
    periods.Day2 = Properties().Day2();
    periods.Day3 = Properties().Day3();
    periods.Day4 = Properties().Day4();
    return periods;
}

void TReservationFX::SetArrival(const QDateTime& AValue)
{
    // Date and time are separate text columns; both are written so that the old time does not stay
    // behind with a new date.
    SetColumn(TReservationsDef::ArrivalDate(), StayDateText(AValue));
    SetColumn(TReservationsDef::ArrivalTime(), StayTimeText(AValue));
}

void TReservationFX::SetDeparture(const QDateTime& AValue)
{
    SetColumn(TReservationsDef::DepartureDate(), StayDateText(AValue));
    SetColumn(TReservationsDef::DepartureTime(), StayTimeText(AValue));
    // A price period that would begin after the new departure loses its start day. The test is
    // strict, so a period beginning exactly at the departure moment keeps its day.
    if (Arrival2() > AValue)
        SetColumn(TReservationsDef::Day2(), 0);
    if (Arrival3() > AValue)
        SetColumn(TReservationsDef::Day3(), 0);
    if (Arrival4() > AValue)
        SetColumn(TReservationsDef::Day4(), 0);
}

int TReservationFX::NumberOfDays() const
{
    const QDateTime arrival = Arrival();
    const QDateTime departure = Departure();
    if (!arrival.isValid() || !departure.isValid())
        return 0;
    // Counts calendar days, not spans of 24 hours: an arrival on the 1st at 23:00 and a departure
    // on the 3rd at 08:00 give 2. A departure dated before the arrival gives a negative number,
    // and 0 means either a same-day stay or a missing moment.
    return static_cast<int>(arrival.date().daysTo(departure.date()));
}

// Writes the departure date alone. The departure time and Day2 to Day4 keep their values, unlike
// in SetDeparture; without a valid arrival date nothing is written.
void TReservationFX::SetNumberOfDays(int AValue)
{
    const QDateTime arrival = StayMoment(Properties().ArrivalDate(), QString());
    if (!arrival.isValid())
        return;
    SetColumn(TReservationsDef::DepartureDate(), StayDateText(arrival.addDays(AValue)));
}

TReservationStatus TReservationFX::Status() const
{
    return static_cast<TReservationStatus>(Properties().Status());
}

int TReservationFX::RoomFk() const
{
    // PkRoom is not part of every result set, so its presence is tested before it is read. A null,
    // zero or negative value comes back as 0, which callers can take as no room.
    if (!Active() || !FieldExists(QStringLiteral("PkRoom")))
        return 0;
    const int room = FieldByName(QStringLiteral("PkRoom")).toInt();
    return room > 0 ? room : 0;
}

bool TReservationFX::CreditAssigned() const
{
    return Active() && CreditMax() > TCurrency();
}

TCurrency TReservationFX::CreditMax() const
{
    return Active() ? Properties().CREDITMAX() : TCurrency();
}

void TReservationFX::SetCreditCard(const QString& ACardNumber)
{
    const QString number = ACardNumber.trimmed();
    // Blank input writes null instead of an enciphered empty text, so a cleared card can be found
    // with IS NULL.
    SetColumn(TReservationsDef::CREDITCARDNUMBER(),
              number.isEmpty() ? QVariant() : QVariant(EnciphedCardNumber(number)));
}

QString TReservationFX::CreditCardForPayment() const
{
    const QString stored = Properties().CREDITCARDNUMBER();
    // A number stored as plain text needs no key and is returned as it stands.
    if (!IsEncryptedText(stored))
        return stored;
    const TCipherKeys keys = TCipherKeys::Installed();
    const QString current = DecryptText(stored, keys.Current);
    // An empty result, or one that still looks enciphered, is taken as a sign that the Current key
    // does not fit, and the stored text is then deciphered with the Legacy key.
    return IsEncryptedText(current) || current.isEmpty() ? DecryptText(stored, keys.Legacy) : current;
}

// Looks only at columns that have a value waiting to be written, so a statement that leaves the
// card columns out does not gain them here. A waiting control code is replaced by null.
void TReservationFX::DeriveWrittenValues()
{
    TTableDef* def = TableDef();
    if (!def)
        return;
    const int code = def->Exist(TReservationsDef::ControlCode());
    if (code >= 0 && def->Items(code).HasValue())
        SetAsNullValue(TReservationsDef::ControlCode());
    const int card = def->Exist(TReservationsDef::CREDITCARDNUMBER());
    if (card >= 0 && def->Items(card).HasValue()) {
        const QString number = def->Items(card).FieldValue.toString();
        // Text already enciphered, for instance by SetCreditCard, is left alone; a second pass
        // would wrap it twice and one deciphering would no longer give the number.
        if (!number.isEmpty() && !IsEncryptedText(number))
            SetValues(TReservationsDef::CREDITCARDNUMBER(), EnciphedCardNumber(number));
    }
}

// Applies the rules of DeriveWrittenValues to the fields of the client's row. Each field is first
// looked up, as a result set need not contain either of them.
void TReservationFX::DeriveClientValues(TBasicClient& AClient)
{
    if (AClient.FieldExists(TReservationsDef::ControlCode())
        && !AClient.FieldByName(TReservationsDef::ControlCode()).isNull())
        AClient.SetFieldValue(AClient.FieldIndex(TReservationsDef::ControlCode()), QVariant());
    if (!AClient.FieldExists(TReservationsDef::CREDITCARDNUMBER()))
        return;
    const QString number = AClient.FieldByName(TReservationsDef::CREDITCARDNUMBER()).toString();
    if (!number.isEmpty() && !IsEncryptedText(number))
        AClient.SetFieldValue(AClient.FieldIndex(TReservationsDef::CREDITCARDNUMBER()), EnciphedCardNumber(number));
}

// Works in two passes on the caller's state: one statement empties the control codes, then the
// card numbers are read and enciphered row by row, because the cipher runs in the program and not
// in SQL. The result adds up the rows changed by each statement.
int TReservationFX::ClearStoredCardCodes(TDbState* AState)
{
    TBaseQuery codes(AState);
    codes.SetCommand(QStringLiteral("/*TReservationFX.ClearStoredCardCodes*/UPDATE Reservations SET ControlCode = NULL"
                                    " WHERE ControlCode IS NOT NULL"));
    int changed = codes.ExecSQL();
    TBaseQuery cards(AState);
    cards.SetCommand(QStringLiteral("/*TReservationFX.ClearStoredCardCodes*/SELECT ReferenceNumber, GuestNumber,"
                                    " CREDITCARDNUMBER FROM Reservations WHERE CREDITCARDNUMBER IS NOT NULL"));
    cards.Open();
    for (cards.First(); !cards.Eof(); cards.Next()) {
        const QString number = cards.FieldValue(2).toString().trimmed();
        // Passing over enciphered numbers makes the step repeatable: after an interrupted run, the
        // next one takes up only what is still plain.
        if (number.isEmpty() || IsEncryptedText(number))
            continue;
        // The update has a query of its own because the cards query is still being walked through.
        TBaseQuery card(AState);
        card.SetCommand(QStringLiteral("/*TReservationFX.ClearStoredCardCodes*/UPDATE Reservations"
                                       " SET CREDITCARDNUMBER = :CardNumber"
                                       " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"));
        card.CommandParams().Set(QStringLiteral("CardNumber"), EnciphedCardNumber(number));
        card.CommandParams().Set(QStringLiteral("ReferenceNumber"), cards.FieldValue(0).toInt());
        card.CommandParams().Set(QStringLiteral("GuestNumber"), cards.FieldValue(1).toInt());
        changed += card.ExecSQL();
    }
    return changed;
}

// Keeps the digits only, so spaces and dashes in the number do not count. For "12-345 678" the
// digits are 12345678, four are shown and the result is "****5678"; a number without digits gives
// an empty string.
QString TReservationFX::CreditCardMasked() const
{
    QString digits;
    for (const QChar c : CreditCardForPayment())
        if (c.isDigit())
            digits += c;
    if (digits.isEmpty())
        return QString();
    // The smaller of the two keeps the number of stars from going below zero when there are fewer
    // than four digits.
    const int shown = std::min<int>(kShownCardDigits, static_cast<int>(digits.size()));
    return QString(static_cast<int>(digits.size()) - shown, QLatin1Char('*')) + digits.right(shown);
}

// Afterwards the list exists but is empty, which SelectChosenReservations refuses just like a list
// never made.
void TReservationFX::ClearChosenReservations()
{
    if (!FChosenReservations)
        FChosenReservations = std::make_unique<QList<QPair<int, int>>>();
    FChosenReservations->clear();
}

void TReservationFX::AddChosenReservation(int AReferenceNumber, int AGuestNumber)
{
    if (!FChosenReservations)
        ClearChosenReservations();
    FChosenReservations->append({AReferenceNumber, AGuestNumber});
}

int TReservationFX::ChosenResCountSubRes() const
{
    if (!FChosenReservations)
        return 0;
    // Pairs with guest number 0 are not counted: (500,0), (500,1) and (500,2) give 2.
    return static_cast<int>(std::count_if(FChosenReservations->cbegin(), FChosenReservations->cend(),
                                          [](const QPair<int, int>& APair) { return APair.second > 0; }));
}

void TReservationFX::SelectChosenReservations()
{
    // With no pair there would be no condition to build, so the call fails before the existing
    // conditions are cleared.
    if (!FChosenReservations || FChosenReservations->isEmpty())
        throw ERangeError(QStringLiteral("%1.SelectChosenReservations: no reservation is chosen").arg(kClass));
    const QList<QPair<int, int>>& pairs = *FChosenReservations;
    const auto pair = [](const QPair<int, int>& APair) {
        return QStringLiteral("(Reservations.ReferenceNumber = %1 AND Reservations.GuestNumber=%2)")
            .arg(APair.first)
            .arg(APair.second);
    };
    // The chosen pairs replace whatever conditions were set before; conditions to be combined with
    // them must be added after this call.
    WhereSQL().Clear();
    const int last = static_cast<int>(pairs.size()) - 1;
    // The brackets hold the OR terms together behind the leading AND. One pair gives "AND (p1)" in
    // a single line; three give "AND (p1 OR", "p2 OR" and "p3)", the middle ones from the loop and
    // the last one from the final step.
    WhereSQL().Add(QStringLiteral("AND (") + pair(pairs.first())
                   + (last == 0 ? QStringLiteral(")") : QStringLiteral(" OR")));
    for (int i = 1; i < last; ++i)
        WhereSQL().Add(pair(pairs[i]) + QStringLiteral(" OR"));
    if (last > 0)
        WhereSQL().Add(pair(pairs[last]) + QStringLiteral(")"));
}

// Returns the text of one note page of the current guest, or an empty string when there is no such
// page. The notes are read by reference number and then searched by guest and page, so going
// through the guests of one reservation can reuse the open set.
QString TReservationFX::GetNotes(int AIndex)
{
    if (AIndex < 1 || AIndex > 3)
        throw ERangeError(QCoreApplication::translate("TReservationFX", "Invalid range (1-3)."));
    const int reference = Properties().ReferenceNumber();
    if (!FNotes)
        FNotes = std::make_unique<TReservationNoteFX>(State());
    // The open notes belong to one reference; when the current row has moved to another, they must
    // be closed, or the search below would run over the wrong reservation.
    if (FNotes->Active() && FNotes->Properties().ReferenceNumber() != reference)
        FNotes->Close();
    if (!FNotes->Active()) {
        FNotes->Properties().SetReferenceNumber(reference);
        FNotes->Open();
    }
    const int guest = Properties().GuestNumber();
    const int guestField = FNotes->FieldIndex(QStringLiteral("GuestNumber"));
    const int pageField = FNotes->FieldIndex(QStringLiteral("NotePage"));
    const int textField = FNotes->FieldIndex(QStringLiteral("Text"));
    for (int row = 0; row < FNotes->RecordCount(); ++row)
        if (FNotes->ValueInRow(row, guestField).toInt() == guest
            && FNotes->ValueInRow(row, pageField).toInt() == AIndex)
            return FNotes->ValueInRow(row, textField).toString();
    return QString();
}

// Appends to the caller's text, with a space between: "Room" and voucher "A12" become "Room A12".
// For a payment info other than vpiVoucher, or an empty voucher, the text stays as it was.
void TReservationFX::DecorateVoucher(QString& AWareText, TVoucherPaymentInfo AVoucherPaymentInfo) const
{
    if (!Active() || AVoucherPaymentInfo != vpiVoucher)
        return;
    const QString voucher = Properties().VOUCHER();
    if (!voucher.isEmpty())
        AWareText += QLatin1Char(' ') + voucher;
}

// Searches the loaded rows, without a new read, for the split bill of the given guest. The result
// 0 covers a closed set, a cursor at the end, a missing column, an unknown guest and a value that
// is not a number.
int TReservationFX::LookupSplitBill(int AGuestNumber)
{
    if (!Active() || Eof())
        return 0;
    const int guestField = FieldIndex(TReservationsDef::GuestNumber());
    const int splitField = FieldIndex(TReservationsDef::SPLITBILL());
    if (guestField < 0 || splitField < 0)
        return 0;
    // Reading another row moves the cursor; the caller's row stays current.
    const int current = RecNo();
    int split = 0;
    for (int row = 0; row < RecordCount(); ++row) {
        if (ValueInRow(row, guestField).toInt() != AGuestNumber)
            continue;
        bool ok = false;
        split = ValueInRow(row, splitField).toInt(&ok);
        if (!ok)
            split = 0;
        // The first row of the guest decides, even when its value could not be converted.
        break;
    }
    SetRecNo(current);
    return split;
}

void TReservationFX::AddLookupField(const QString& AFieldName, const QString& AOwnKey, TDataSet* ADataSet,
                                    const QString& ARelatedKey, const QString& AShown)
{
    // Adds smAuto to the select modes already set instead of replacing them.
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    Client().AddLookupField(AFieldName, ftString, TBasicClient::kLookupResultSize, AOwnKey, ADataSet, ARelatedKey,
                            AShown);
}

void TReservationFX::AddHotelLookupField(TDataSet* ADataSet)
{
    // A reservation with HotelNumber 3 shows the LASTNAME of the row in ADataSet whose HotelNumber
    // is 3; the lookups below follow the same pattern with their own keys.
    AddLookupField(QStringLiteral("Hotel"), QStringLiteral("HotelNumber"), ADataSet, QStringLiteral("HotelNumber"),
                   QStringLiteral("LASTNAME"));
}

void TReservationFX::AddRoomLookupField(TDataSet* ADataSet)
{
    AddLookupField(QStringLiteral("Room"), QStringLiteral("RoomNumber"), ADataSet, QStringLiteral("RoomNumber"),
                   QStringLiteral("Number"));
}

void TReservationFX::AddRoomTypeLookupField(TDataSet* ADataSet)
{
    AddLookupField(QStringLiteral("RoomType"), QStringLiteral("RoomTypeNumber"), ADataSet,
                   QStringLiteral("RoomTypeNumber"), QStringLiteral("Type"));
}

void TReservationFX::AddConfRoomLookupField(TDataSet* ADataSet)
{
    AddLookupField(QStringLiteral("ConfRoom"), QStringLiteral("ConferenceRoomNumber"), ADataSet,
                   QStringLiteral("ConferenceRoomNumber"), QStringLiteral("Number"));
}

void TReservationFX::AddAllotmentLookupField(TDataSet* ADataSet)
{
    AddLookupField(QStringLiteral("Allotment"), QStringLiteral("AllotmentNumber"), ADataSet,
                   QStringLiteral("AllotmentNumber"), QStringLiteral("Name"));
}

void TReservationFX::AddSegmentLookupField(TDataSet* ADataSet)
{
    const QString room = TReservationRoomlineDef::RoomNumber();
    // The room number belongs to the room-line table, so its definition is borrowed from there.
    // The test keeps it from being added twice when this lookup and the point of sale lookup are
    // both used, in either order.
    if (TableDef()->Exist(room) < 0)
        TableDef()->Add(OrvantaDef().ReservationRoomline().GetItem(room), room);
    AddLookupField(QStringLiteral("Segment"), TReservationsDef::MARKETSEGMENT(), ADataSet, QStringLiteral("Number"),
                   QStringLiteral("Text"));
}

void TReservationFX::AddPointOfSaleLookupField(TDataSet* ADataSet)
{
    const QString room = TReservationRoomlineDef::RoomNumber();
    // Same guard as in AddSegmentLookupField: whichever of the two runs first adds the column.
    if (TableDef()->Exist(room) < 0)
        TableDef()->Add(OrvantaDef().ReservationRoomline().GetItem(room), room);
    AddLookupField(QStringLiteral("POS"), TReservationsDef::POINTOFSALE(), ADataSet, QStringLiteral("Number"),
                   QStringLiteral("Text"));
}

QString TReservationFX::ConvertReservationStatusFilterToString(TReservationStatusFilterSet AFilter)
{
    QStringList statuses;
    // Each filter value lies one above the status number it stands for, so filter values 1 and 3
    // give "0,2". The loop relies on the values being contiguous from rsfNone to rsfNoShow, and an
    // empty filter gives an empty string.
    for (int f = rsfNone; f <= rsfNoShow; ++f)
        if (AFilter.Contains(static_cast<TReservationStatusFilter>(f)))
            statuses << QString::number(f - 1);
    return statuses.join(QLatin1Char(','));
}

QString TReservationFX::ConvertReservationStatusFilterToTextString(TReservationStatusFilterSet AFilter)
{
    QStringList captions;
    for (int f = rsfNone; f <= rsfNoShow; ++f)
        if (AFilter.Contains(static_cast<TReservationStatusFilter>(f)))
            captions << TReservationKL::ReservationStatusFilterCaption(static_cast<TReservationStatusFilter>(f));
    // The captions are joined in the order of the enumeration and put into the criteria text; an
    // empty filter still returns that text, with nothing filled in.
    return TReservationKL::ReservationStatusCriteriaText().arg(captions.join(QStringLiteral(", ")));
}

} // namespace vendrix
