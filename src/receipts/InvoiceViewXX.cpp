/*
 * Fills an in-memory list with folio and reservation lines and runs actions on the lines a user
 * selects. LoadData reads the status letters, empties the list and sends the folios, then the
 * reservations, through Append, which numbers them from 1. Selections carry these numbers, and Row
 * turns a number back into a record; they hold only until the next load. Checkout, precharge and
 * collecting share ProcessSelected, which copies the selected rows before acting on them. Row and
 * the delete helpers move the list's current record, so code that relies on the position must set
 * it again.
 */
#include "receipts/InvoiceViewXX.h"

#include "core/Dialog.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/InvoiceMX.h"
#include "session/ProtectedData.h"
#include "types/YesNo.h"

#include <QCoreApplication>

namespace vendrix {

namespace TInvoiceViewLine {
QString Letter(int ALineType)
{
    // The line type is the position in this string: 1 gives "S" and 2 gives "I". A type outside 0
    // to 6 gives an empty text, not an error.
    static const QString letters = QStringLiteral("NSIHMCT");
    return ALineType >= 0 && ALineType < letters.size() ? letters.mid(ALineType, 1) : QString();
}
} // namespace TInvoiceViewLine

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TInvoiceViewXX", AText);
}

// The fields of the list, in order.
QList<TFieldDef> Fields()
{
    QList<TFieldDef> fields;
    const auto add = [&](const char* name, TFieldType type, int size = 0) {
        // The names are the contract with Append and Row, which look fields up by these texts, so
        // renaming one means changing it in all three places.
        fields << TFieldDef{QLatin1String(name), type, size};
    };
    add("Index", ftInteger);
    add("HallNumber", ftInteger);
    add("LineTypeText", ftString, 1);
    add("Status", ftSmallint);
    add("LastName", ftString, 120);
    add("FirstName", ftString, 120);
    add("CompanyName", ftString, 120);
    add("AgencyName", ftString, 120);
    add("Balance", ftBCD);
    // Applies to the field added last, so it has to follow the Balance line directly.
    fields.last().Currency = true;
    add("ReferenceNumber", ftInteger);
    add("GuestNumber", ftInteger);
    add("ArrivalDate", ftDate);
    add("DepartureDate", ftDate);
    add("HallArrivalDate", ftDate);
    add("HallDepartureDate", ftDate);
    add("FolioDate", ftDateTime);
    add("FolioNumber", ftInteger);
    add("AddressNumber", ftInteger);
    add("LineType", ftInteger);
    add("Note", ftString, 250);
    add("HotelCustomerNumber", ftInteger);
    add("OwnerRoomNumber", ftInteger);
    add("OwnerLastPostDate", ftDate);
    add("MemberCardNumber", ftString, 128);
    return fields;
}

// An invalid date is stored as null, which Row reads back as an invalid date.
QVariant DateOrNull(const QDate& AValue)
{
    return AValue.isValid() ? QVariant(AValue) : QVariant();
}

// These lines are identified by their folio number; the others are removed by reservation and
// guest number.
bool IsFolioLine(int ALineType)
{
    return ALineType == TInvoiceViewLine::Sale || ALineType == TInvoiceViewLine::Invoice;
}

} // namespace

TInvoiceViewXX::TInvoiceViewXX()
{
    FRows.SetFields(Fields());
}

QString TInvoiceViewXX::StatusLetters()
{
    // Confirmed, provisional, guaranteed, waiting list, tentative, in-house, out
    // of house, cancelled, no show: a letter's position is its status.
    return QStringLiteral("CPGWTIOXN");
}

// Filters one keystroke for the status field. With "CP" in the field, "g" gives "G", while "p"
// (already there) and "z" (no status) give a null character.
QChar TInvoiceViewXX::TypedStatusKey(const QString& AField, QChar AKey)
{
    const QChar key = AKey.toUpper();
    if (!StatusLetters().contains(key) || AField.contains(key, Qt::CaseInsensitive))
        return {};
    return key;
}

// Case does not matter, and characters that are no status letter are skipped. "ci" gives the
// statuses at positions 0 and 5; a text without any known letter gives an empty set.
TReservationStatusSet TInvoiceViewXX::StatusesOf(const QString& AField)
{
    TReservationStatusSet statuses;
    const QString letters = StatusLetters();
    for (const QChar c : AField.toUpper()) {
        const qsizetype at = letters.indexOf(c);
        if (at >= 0)
            statuses = statuses.Include(TReservationStatus(at));
    }
    return statuses;
}

// Goes through the letters in their fixed order, so a set read from "IC" comes back as "CI".
QString TInvoiceViewXX::LettersOf(TReservationStatusSet AStatuses)
{
    QString text;
    const QString letters = StatusLetters();
    for (qsizetype i = 0; i < letters.size(); ++i)
        if (AStatuses.Contains(TReservationStatus(i)))
            text += letters.at(i);
    return text;
}

QString TInvoiceViewXX::CardText(const QString& AStored)
{
    return TProtectedData::ShownMemberCard(AStored);
}

void TInvoiceViewXX::Append(const TInvoiceViewRow& ARow)
{
    FRows.Append();
    // The number is given once and not reassigned when rows are deleted, so the remaining numbers
    // in a selection still point at the same rows.
    FRows.SetFieldByName(QStringLiteral("Index"), ++FCount);
    FRows.SetFieldByName(QStringLiteral("HallNumber"), ARow.HallNumber > 0 ? QVariant(ARow.HallNumber) : QVariant());
    FRows.SetFieldByName(QStringLiteral("LineTypeText"), TInvoiceViewLine::Letter(ARow.LineType));
    FRows.SetFieldByName(QStringLiteral("Status"), ARow.Status);
    FRows.SetFieldByName(QStringLiteral("LastName"), ARow.LastName);
    FRows.SetFieldByName(QStringLiteral("FirstName"), ARow.FirstName);
    FRows.SetFieldByName(QStringLiteral("CompanyName"), ARow.CompanyName);
    FRows.SetFieldByName(QStringLiteral("AgencyName"), ARow.AgencyName);
    // Null when balances were not asked for, so the list can tell "not calculated" from a real
    // zero. Row turns both into zero.
    FRows.SetFieldByName(QStringLiteral("Balance"), BalanceUpdate ? QVariant::fromValue(ARow.Balance) : QVariant());
    FRows.SetFieldByName(QStringLiteral("ReferenceNumber"), ARow.ReferenceNumber);
    FRows.SetFieldByName(QStringLiteral("GuestNumber"), ARow.GuestNumber);
    FRows.SetFieldByName(QStringLiteral("ArrivalDate"), DateOrNull(ARow.ArrivalDate));
    FRows.SetFieldByName(QStringLiteral("DepartureDate"), DateOrNull(ARow.DepartureDate));
    FRows.SetFieldByName(QStringLiteral("HallArrivalDate"), DateOrNull(ARow.HallArrivalDate));
    FRows.SetFieldByName(QStringLiteral("HallDepartureDate"), DateOrNull(ARow.HallDepartureDate));
    FRows.SetFieldByName(QStringLiteral("FolioDate"), ARow.FolioDate.isValid() ? QVariant(ARow.FolioDate) : QVariant());
    FRows.SetFieldByName(QStringLiteral("FolioNumber"), ARow.FolioNumber);
    FRows.SetFieldByName(QStringLiteral("AddressNumber"), ARow.AddressNumber);
    FRows.SetFieldByName(QStringLiteral("LineType"), ARow.LineType);
    // Cut to the declared field size of 250; the member card text below is cut to its 128 in the
    // same way. Row returns the shortened text.
    FRows.SetFieldByName(QStringLiteral("Note"), ARow.Note.left(250));
    FRows.SetFieldByName(QStringLiteral("HotelCustomerNumber"), ARow.HotelCustomerNumber);
    FRows.SetFieldByName(QStringLiteral("OwnerRoomNumber"), ARow.OwnerRoomNumber);
    FRows.SetFieldByName(QStringLiteral("MemberCardNumber"), ARow.MemberCardNumber.left(128));
    FRows.Post();
}

bool TInvoiceViewXX::Row(int AIndex, TInvoiceViewRow& ARow)
{
    // On success the found record becomes the list's current one. When the number is gone, for
    // example after a delete, ARow is left as it was.
    if (!FRows.Locate(QStringLiteral("Index"), {AIndex}))
        return false;
    const auto i = [&](const char* name) { return FRows.FieldByName(QLatin1String(name)).toInt(); };
    const auto s = [&](const char* name) { return FRows.FieldByName(QLatin1String(name)).toString(); };
    const auto d = [&](const char* name) { return FRows.FieldByName(QLatin1String(name)).toDate(); };
    ARow = {};
    ARow.HallNumber = i("HallNumber");
    ARow.LineType = i("LineType");
    ARow.Status = i("Status");
    ARow.LastName = s("LastName");
    ARow.FirstName = s("FirstName");
    ARow.CompanyName = s("CompanyName");
    ARow.AgencyName = s("AgencyName");
    ARow.Balance = TCurrency::VarToCurrencyDef(FRows.FieldByName(QStringLiteral("Balance")), {});
    ARow.ReferenceNumber = i("ReferenceNumber");
    ARow.GuestNumber = i("GuestNumber");
    ARow.ArrivalDate = d("ArrivalDate");
    ARow.DepartureDate = d("DepartureDate");
    ARow.HallArrivalDate = d("HallArrivalDate");
    ARow.HallDepartureDate = d("HallDepartureDate");
    ARow.FolioDate = FRows.FieldByName(QStringLiteral("FolioDate")).toDateTime();
    ARow.FolioNumber = i("FolioNumber");
    ARow.AddressNumber = i("AddressNumber");
    ARow.Note = s("Note");
    ARow.HotelCustomerNumber = i("HotelCustomerNumber");
    ARow.OwnerRoomNumber = i("OwnerRoomNumber");
    ARow.MemberCardNumber = s("MemberCardNumber");
    return true;
}

bool TInvoiceViewXX::LoadData()
{
    TReservationStatusSet statuses = StatusesOf(StatusText);
    // The question comes before the list is emptied, and only for the two date modes dmAll and
    // dmUntil. A "no" does not cancel the load; it goes on with the remaining statuses.
    if ((DateMode == dmAll || DateMode == dmUntil) && statuses.Contains(rsOutOfHouse)) {
        const int answer = TDialog::MessageDLGCenter(
            Owner, Tr("'Out of house' status takes several minutes. Do you want to proceed ?"), mtWarning,
            TMsgDlgButtons{mbYes, mbNo});
        if (answer != mrYes) {
            StatusText.remove(StatusText.indexOf(QLatin1Char('O')), 1);
            // If no other letter was chosen, in-house is loaded instead, since an empty set would
            // end the load below.
            if (StatusText.isEmpty())
                StatusText = QStringLiteral("I");
            statuses = StatusesOf(StatusText);
        }
    }
    // Returns before the list is touched, so the rows of the last load stay.
    if (statuses.IsEmpty())
        return false;
    ApplyHotel();
    // The list and the counter are reset together, because Append numbers from FCount and the
    // first new row must get 1.
    FRows.EmptyDataSet();
    FCount = 0;
    const int mode = int(DateMode);
    LoadFolios(mode, statuses);
    // In this mode the list consists of the folio lines alone, and the reservation service is not
    // asked.
    if (mode == dmNone)
        return true;
    TInvoiceViewQuery query;
    query.DateMode = mode;
    query.StartDate = ShowStartDate;
    query.EndDate = ShowEndDate;
    query.Statuses = statuses;
    query.HotelNumber = HotelNumber;
    query.HotelCustomerNumber = HotelCustomerNumber;
    query.Balance = BalanceUpdate;
    // The shared pointer is held in a local so the service stays alive while both of its lists are
    // read.
    const std::shared_ptr<IInvoiceViewReservations> reservations = TInvoiceViewReservations::Get();
    for (const TInvoiceViewRow& row : reservations->HallAndTable(query, Tables))
        Append(row);
    // Lines without a reservation number are left out, since later actions address them by it.
    for (const TInvoiceViewRow& row : reservations->Main(query))
        if (row.ReferenceNumber > 0)
            Append(row);
    FRows.First();
    return true;
}

void TInvoiceViewXX::LoadFolios(int AMode, TReservationStatusSet AStatuses)
{
    const bool in = AStatuses.Contains(rsInhouse);
    const bool out = AStatuses.Contains(rsOutOfHouse);
    TYesNo open = ynUndefined;
    int mode = AMode;
    // Folios are either open or closed, so only two of the statuses matter here. In-house alone
    // asks for open folios, out of house alone for closed ones, and both together leave it
    // undefined. With neither, as for "CP", the caller's date mode is replaced by 4.
    if (in && !out)
        open = ynYes;
    else if (out && !in)
        open = ynNo;
    else if (!in && !out)
        mode = 4;
    TFolioFX folios;
    folios.SelectForInvoiceView(mode, ShowStartDate, ShowEndDate, open, HotelNumber, BalanceUpdate);
    folios.Open();
    for (folios.First(); !folios.Eof(); folios.Next()) {
        TInvoiceViewRow row;
        row.FolioNumber = folios.FieldByName(QStringLiteral("FolioNumber")).toInt();
        row.AddressNumber = folios.FieldByName(QStringLiteral("ReservationAddressNumber")).toInt();
        // A folio has no reservation status of its own, so open is shown as in-house and closed as
        // out of house. ProcessSelected relies on this: closed folios are skipped there.
        row.Status = folios.FieldByName(QStringLiteral("OpenFolio")).toInt() != 0 ? rsInhouse : rsOutOfHouse;
        row.FolioDate = folios.FieldByName(QStringLiteral("FolioDate")).toDateTime();
        // An address number makes the line an invoice; 0 or less makes it a sale.
        row.LineType = row.AddressNumber > 0 ? TInvoiceViewLine::Invoice : TInvoiceViewLine::Sale;
        const QString last = folios.FieldByName(QStringLiteral("LastName")).toString();
        // The query has one last name column for all address kinds. Kind 2 moves it to the company
        // column and kind 3 to the agency column; only the other kinds also get a first name.
        switch (folios.FieldByName(QStringLiteral("AddressTypeNumber")).toInt()) {
        case 2:
            row.CompanyName = last;
            break;
        case 3:
            row.AgencyName = last;
            break;
        default:
            row.LastName = last;
            row.FirstName = folios.FieldByName(QStringLiteral("FirstName")).toString();
        }
        // The column is not in every result of this query, so it is looked for first; otherwise
        // the number stays 0.
        if (folios.FieldExists(QStringLiteral("HotelCustomerNumber")))
            row.HotelCustomerNumber = folios.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt();
        row.OwnerRoomNumber = folios.FieldByName(QStringLiteral("OwnerRoomNumber")).toInt();
        // Converted before it enters the list, so Row and everything that reads the list see the
        // display text and not the stored one.
        row.MemberCardNumber = CardText(folios.FieldByName(QStringLiteral("MemberCardNumber")).toString());
        if (BalanceUpdate)
            row.Balance = TCurrency::VarToCurrencyDef(folios.FieldByName(QStringLiteral("Balance")), {});
        Append(row);
    }
}

// Returns how many rows were processed; 0 can also mean an empty selection or a "no" to the
// question. Rows of an unsuitable status or type are passed over without a message.
int TInvoiceViewXX::ProcessSelected(const TSelection& ASelection, TProcessKind AKind, const QString& AQuestion)
{
    if (ASelection.isEmpty())
        return 0;
    // One selected group counts as several, since it can stand for many rows. Collecting never
    // asks, as it changes nothing in the list.
    const bool several = ASelection.size() > 1 || ASelection.first().Group;
    if ((AKind == pkTotal0 || AKind == pkPreCharge) && several
        && TDialog::MessageDLGCenter(Owner, AQuestion, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) != mrYes)
        return 0;
    // Rows are read first: a processed row may leave the list.
    QList<TInvoiceViewRow> rows;
    for (const TSelected& selected : ASelection)
        for (const int index : selected.Indexes) {
            TInvoiceViewRow row;
            if (Row(index, row))
                rows << row;
        }
    const std::shared_ptr<IInvoiceViewActions> actions = TInvoiceViewActions::Get();
    int processed = 0;
    bool first = true;
    for (const TInvoiceViewRow& row : rows) {
        // Checkout and collecting accept only in-house and no-show rows. Precharge has its own,
        // different status test below.
        if (AKind != pkPreCharge && row.Status != rsInhouse && row.Status != rsNoShow)
            continue;
        switch (AKind) {
        case pkTotal0:
            if (actions->Total0(Owner, row)) {
                ++processed;
                // The row leaves the list only after the action succeeded. Sale and invoice lines
                // carry no reservation number, so they must be found by folio.
                if (IsFolioLine(row.LineType))
                    DeleteFolioNumberFromDataSet(row.FolioNumber);
                else
                    DeleteReservationFromDataSet(row.ReferenceNumber, row.GuestNumber);
            }
            break;
        case pkPreCharge:
            // Only hall lines up to in-house qualify. By the order of the status letters that is
            // C, P, G, W, T and I, while O, X and N are passed over.
            if (row.LineType != TInvoiceViewLine::Hall || row.Status > rsInhouse)
                break;
            if (actions->PreCharge(row.ReferenceNumber, row.GuestNumber, first))
                ++processed;
            // Cleared after the first attempt, whether or not it succeeded, so exactly one call
            // per run gets true. Rows skipped above do not use it up.
            first = false;
            break;
        case pkCollect: {
            TFolioItem item;
            switch (row.LineType) {
            case TInvoiceViewLine::Sale:
                item.FolioType = ftSales;
                break;
            case TInvoiceViewLine::Invoice:
                item.FolioType = ftInvoice;
                break;
            case TInvoiceViewLine::Hall:
            // A course line is opened as a hall folio, so both line types share one kind.
            case TInvoiceViewLine::Course:
                item.FolioType = ftHall;
                break;
            case TInvoiceViewLine::Room:
                item.FolioType = ftRoom;
                break;
            case TInvoiceViewLine::Table:
                item.FolioType = ftTable;
                break;
            default:
                item.FolioType = ftNotDefined;
            }
            // Hall and room folios are addressed by reservation and guest, all other kinds by
            // folio number; the unused numbers keep their defaults.
            if (item.FolioType == ftHall || item.FolioType == ftRoom) {
                item.ReferenceNumber = row.ReferenceNumber;
                item.GuestNumber = row.GuestNumber;
            } else {
                item.FolioNumber = row.FolioNumber;
            }
            item.OwnerHouseNumber = row.OwnerRoomNumber;
            FCollected.push_back(item);
            ++processed;
            break;
        }
        }
    }
    return processed;
}

TFolioItemArray TInvoiceViewXX::GetSelectedFolioItemArray(const TSelection& ASelection)
{
    // Cleared first because ProcessSelected only adds to FCollected and returns early on an empty
    // selection; the result is then an empty array. The array is moved out, so it belongs to the
    // caller.
    FCollected.clear();
    ProcessSelected(ASelection, pkCollect, QString());
    return std::move(FCollected);
}

int TInvoiceViewXX::TotalZero(const TSelection& ASelection)
{
    return ProcessSelected(ASelection, pkTotal0,
                           Tr("Are you sure you wish check out all selected reservations with total of zero?"));
}

int TInvoiceViewXX::PrechargeSelectedReservations(const TSelection& ASelection)
{
    return ProcessSelected(ASelection, pkPreCharge, Tr("Are you sure you wish precharge all selected reservations?"));
}

// Stops at the first selected line of the reservation and leaves the list standing on it. Numbers
// whose rows have gone are skipped.
bool TInvoiceViewXX::LocateInSelected(const TSelection& ASelection, int AReferenceNumber)
{
    for (const TSelected& selected : ASelection)
        for (const int index : selected.Indexes) {
            TInvoiceViewRow row;
            if (Row(index, row) && row.ReferenceNumber == AReferenceNumber)
                return true;
        }
    return false;
}

bool TInvoiceViewXX::RemoveHouseOwner(int AFolioNumber)
{
    if (AFolioNumber <= 0)
        return false;
    if (TDialog::MessageDLGCenter(Owner, Tr("Do you want to remove House owner on folio: %1").arg(AFolioNumber),
                                  mtConfirmation, TMsgDlgButtons{mbYes, mbNo})
        != mrYes)
        return false;
    TTransactionFX lines;
    // Checked after the question, right before the write, so the count is as recent as possible.
    // Any counted line blocks the change.
    if (lines.Count(AFolioNumber, true) > 0) {
        TDialog::MessageDLGCenter(Owner, Tr("You can not remove House owner when a invoice has been printed!"),
                                  mtInformation, TMsgDlgButtons{mbOK});
        return false;
    }
    return WriteNoHouseOwner(AFolioNumber);
}

bool TInvoiceViewXX::ChangeResStatus(int AIndex, TReservationStatus AStatus)
{
    TInvoiceViewRow row;
    // Folio lines have reservation number 0 and are refused here, as is a number no longer in the
    // list.
    if (!Row(AIndex, row) || row.ReferenceNumber <= 0)
        return false;
    // Only the service is called; the status shown in the list stays as it was loaded.
    return TInvoiceViewActions::Get()->ChangeStatus(row.ReferenceNumber, row.GuestNumber, AStatus);
}

void TInvoiceViewXX::DeleteFolioNumberFromDataSet(int AFolioNumber)
{
    // Nothing happens when the folio is not in the list, so no check is needed before the call.
    if (FRows.Locate(QStringLiteral("FolioNumber"), {AFolioNumber}))
        FRows.Delete();
}

void TInvoiceViewXX::DeleteReservationFromDataSet(int AReferenceNumber, int AGuestNumber)
{
    // Both numbers must match, since guests of one reservation share its reference number and the
    // wrong guest's line could otherwise be removed.
    if (FRows.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {AReferenceNumber, AGuestNumber}))
        FRows.Delete();
}

} // namespace vendrix
