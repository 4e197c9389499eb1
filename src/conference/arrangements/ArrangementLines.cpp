/*
 * Holds the arrangement lines of one reservation and person and gives access to the current one.
 * While the rows are closed, the basic properties live in member fields, some of which also choose
 * what is loaded; once SetActive has opened the rows, the same properties read and write the
 * current row. Changes need Edit or Insert first, stay in the client rows after Post, and reach
 * the database with ApplyUpdates. The copy and clear methods at the end work directly in the
 * database and don't reload the rows held here.
 */
#include "conference/arrangements/ArrangementLines.h"

#include "conference/arrangements/ArrangementDay.h"
#include "conference/arrangements/ArrangementLinesStoreFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "folio/store/ExchangeCalculatorCL.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm");

// NULL, blanks and unreadable text all give an invalid QTime, so a missing time can be told from
// midnight, "00:00".
QTime TimeOf(const QVariant& AValue)
{
    return AValue.isNull() ? QTime() : QTime::fromString(AValue.toString().trimmed(), kTimeFormat);
}

} // namespace

// The setting is read once here; a later change of it doesn't reach an existing object.
TArrangementLines::TArrangementLines(TDbState* AState)
    : QryLinesTable(std::make_unique<TArrangementLineFX>(AState)),
      FShowPacketArrangementOnSubres(THotelSetupTX::SettingBool(hsShowPacketArrangementOnSubres, 0))
{
}

TArrangementLines::~TArrangementLines() = default;

TBasicClient& TArrangementLines::Rows() const
{
    return QryLinesTable->Client();
}

// HasClient is asked first because Rows() goes straight to the client. Methods that touch the rows
// test this before they do so.
bool TArrangementLines::Open_() const
{
    return QryLinesTable->HasClient() && Rows().Active();
}

bool TArrangementLines::Editing() const
{
    return Open_() && (Rows().State() == dsEdit || Rows().State() == dsInsert);
}

// Closed rows, an empty set and a column the select didn't deliver all give an invalid QVariant.
// The getters built on it then return 0, false or an empty text without a check of their own.
QVariant TArrangementLines::Column(const char* AName) const
{
    const QString name = QString::fromLatin1(AName);
    if (!Open_() || Rows().IsEmpty() || !Rows().FieldExists(name))
        return {};
    return Rows().FieldByName(name);
}

// False tells the setter that the row didn't take the value, and many setters then keep it in
// their member field. No edit is started here: on an open row that isn't being edited the value
// doesn't reach the row, so Edit or Insert has to come first.
bool TArrangementLines::Write(const char* AName, const QVariant& AValue)
{
    const QString name = QString::fromLatin1(AName);
    // The reservation selection does not deliver every column (Note, Packet).
    if (!Editing() || !Rows().FieldExists(name))
        return false;
    Rows().SetFieldByName(name, AValue);
    return true;
}

// ---------------------------------------------------------------- the dataset protocol

TDbState* TArrangementLines::XState() const
{
    return QryLinesTable->State();
}

int TArrangementLines::GetLastIdentity() const
{
    if (!Open_())
        return 0;
    qint64 identity = 0;
    return QryLinesTable->GetIdentity(identity) ? int(identity) : 0;
}

// The state can be changed only while the rows are closed; on open rows the call has no effect.
void TArrangementLines::SetXState(TDbState* AValue)
{
    if (!Open_())
        QryLinesTable->SetState(AValue);
}

bool TArrangementLines::Modified() const
{
    return Open_() && Rows().ChangeCount() > 0;
}

// Goes further than Modified: a row still being edited counts here even before it is posted.
bool TArrangementLines::UpdatesPending() const
{
    return Open_() && (Rows().UpdatesPending() || Editing());
}

// Closed rows are at their beginning and their end at once, so a loop until IsEOF ends without a
// step.
bool TArrangementLines::IsBOF() const
{
    return !Open_() || Rows().Bof();
}

bool TArrangementLines::IsEOF() const
{
    return !Open_() || Rows().Eof();
}

bool TArrangementLines::Active() const
{
    return Open_();
}

// Opening rows that are already open does nothing; to load them anew, close them first.
// ReferenceNumber, GuestNumber and the date must be set before opening, since they go into the
// select.
void TArrangementLines::SetActive(bool AValue)
{
    if (!AValue) {
        if (QryLinesTable->HasClient())
            Rows().Close();
        return;
    }
    if (Open_())
        return;
    // Clears what an earlier opening left in the query before the new select is built.
    QryLinesTable->Reset();
    QryLinesTable->SelectForReservation(ReferenceNumber, GuestNumber, ArrangementDayStart(), FDate,
                                        FShowPacketArrangementOnSubres);
    Rows().Open();
    Rows().First();
}

int TArrangementLines::Count() const
{
    return Open_() ? Rows().RecordCount() : 0;
}

void TArrangementLines::First()
{
    if (Open_())
        Rows().First();
}

void TArrangementLines::Prior()
{
    if (Open_())
        Rows().Prior();
}

void TArrangementLines::Next()
{
    if (Open_())
        Rows().Next();
}

void TArrangementLines::Last()
{
    if (Open_())
        Rows().Last();
}

void TArrangementLines::Insert()
{
    if (Open_())
        Rows().Append();
}

// Only a row at rest is put into edit, so a second call leaves a running edit or insert as it is.
void TArrangementLines::Edit()
{
    if (Open_() && !Rows().IsEmpty() && Rows().State() == dsBrowse)
        Rows().Edit();
}

void TArrangementLines::Post()
{
    if (Editing())
        Rows().Post();
}

void TArrangementLines::Cancel()
{
    if (Open_())
        Rows().Cancel();
}

void TArrangementLines::Delete()
{
    if (Open_() && !Rows().IsEmpty())
        Rows().Delete();
}

void TArrangementLines::ApplyUpdates()
{
    if (!Open_())
        return;
    // A row still being edited is posted first, otherwise its values would not be part of what is
    // applied.
    Post();
    Rows().ExtApplyUpdates();
}

// The line number is read before the rows are set back, as the current row may be another one
// afterwards. If the current line was itself a new one, it is gone and Find has nothing to move
// to.
void TArrangementLines::CancelUpdates()
{
    if (!Open_())
        return;
    // The rows go back as loaded; the current line stays current.
    const int line = LineNumber();
    Rows().CancelUpdates();
    Find(line);
}

QByteArray TArrangementLines::GetBookmark()
{
    return RowBookmark(Rows(), Open_());
}

void TArrangementLines::GotoBookmark(const QByteArray& ASavePlace)
{
    GotoRowBookmark(Rows(), Open_(), ASavePlace);
}

// Works on the current row, which must be in edit for the new price to be stored. TotalPrice is
// left as it is.
void TArrangementLines::UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                                           const TCurrency& ANewCurrencyRate)
{
    // Packet lines are priced by their packet; only an extra's price follows the rate.
    if (PacketItemNumber() != 0)
        return;
    SetPrice(TExchangeCalculatorCL::ConvertPriceFromOldToNewCurrencyRate(Price(), AOldCurrencyRate, ANewCurrencyRate));
}

bool TArrangementLines::Find(int ALineNumber)
{
    return Open_() && Rows().Locate(QStringLiteral("ArrangementLineNumber"), {ALineNumber});
}

// ALine is looked up as an arrangement line number, not as a position in the list; numbers below 1
// are refused without a search.
bool TArrangementLines::GotoScreenLine(int ALine)
{
    return ALine >= 1 && Find(ALine);
}

// ---------------------------------------------------------------- the current line

int TArrangementLines::LineNumber() const
{
    return Open_() ? Column("ArrangementLineNumber").toInt() : FArrangementLineNumber;
}

// On open rows this moves to the line with that number and changes no data. An unknown number
// isn't reported; use Find where the result matters.
void TArrangementLines::SetLineNumber(int AValue)
{
    if (Open_())
        Find(AValue);
    else
        FArrangementLineNumber = AValue;
}

QDate TArrangementLines::Date() const
{
    return Open_() ? QDate::fromString(Column("Date").toString().trimmed(), QStringLiteral("yyyyMMdd")) : FDate;
}

// The row holds the day as text, 14 May 2024 as "20240514". A date set while the rows are closed
// is the one SetActive passes to the select.
void TArrangementLines::SetDate(const QDate& AValue)
{
    if (!Write("Date", AValue.toString(QStringLiteral("yyyyMMdd"))))
        FDate = AValue;
}

QTime TArrangementLines::Time() const
{
    return Open_() ? TimeOf(Column("Time")) : FTime;
}

void TArrangementLines::SetTime(const QTime& AValue)
{
    if (!Write("Time", AValue.toString(kTimeFormat)))
        FTime = AValue;
}

QTime TArrangementLines::DepartureTime() const
{
    return TimeOf(Column("DepartureTime"));
}

// There is no member field behind this one, so a time set on closed rows is dropped. An invalid
// time clears the column.
void TArrangementLines::SetDepartureTime(const QTime& AValue)
{
    Write("DepartureTime", AValue.isValid() ? QVariant(AValue.toString(kTimeFormat).trimmed()) : QVariant());
}

int TArrangementLines::PacketItemNumber() const
{
    return Open_() ? Column("PacketItemNumber").toInt() : FPacketItemNumber;
}

// 0 means no packet and is stored as NULL, which the getter reads back as 0. The ware and hall
// setters below do the same.
void TArrangementLines::SetPacketItemNumber(int AValue)
{
    if (!Write("PacketItemNumber", AValue == 0 ? QVariant() : QVariant(AValue)))
        FPacketItemNumber = AValue;
}

int TArrangementLines::WareNumber() const
{
    return Open_() ? Column("WareNumber").toInt() : FWareNumber;
}

void TArrangementLines::SetWareNumber(int AValue)
{
    if (!Write("WareNumber", AValue == 0 ? QVariant() : QVariant(AValue)))
        FWareNumber = AValue;
}

int TArrangementLines::HallNumber() const
{
    return Open_() ? Column("HallNumber").toInt() : FHallNumber;
}

void TArrangementLines::SetHallNumber(int AValue)
{
    if (!Write("HallNumber", AValue == 0 ? QVariant() : QVariant(AValue)))
        FHallNumber = AValue;
}

TCurrency TArrangementLines::Price() const
{
    return Open_() ? TCurrency::VarToCurrencyDef(Column("Price"), TCurrency()) : FPrice;
}

// The member field is set even when the row took the value, unlike in SetPieces, so Price() still
// returns the last price set after the rows are closed.
void TArrangementLines::SetPrice(const TCurrency& AValue)
{
    Write("Price", AValue.ToDouble());
    FPrice = AValue;
}

TCurrency TArrangementLines::TotalPrice() const
{
    return Open_() ? TCurrency::VarToCurrencyDef(Column("TotalPrice"), TCurrency()) : FTotalPrice;
}

// The total is taken as given; neither this setter nor those of price and pieces calculates it.
void TArrangementLines::SetTotalPrice(const TCurrency& AValue)
{
    Write("TotalPrice", AValue.ToDouble());
    FTotalPrice = AValue;
}

int TArrangementLines::Pieces() const
{
    return Open_() ? Column("Pieces").toInt() : FPieces;
}

void TArrangementLines::SetPieces(int AValue)
{
    if (!Write("Pieces", AValue))
        FPieces = AValue;
}

QString TArrangementLines::PacketContents() const
{
    return Open_() ? Column("WareText").toString() : FPacketContents;
}

void TArrangementLines::SetPacketContents(const QString& AValue)
{
    if (!Write("WareText", AValue))
        FPacketContents = AValue;
}

QString TArrangementLines::Place() const
{
    return Open_() ? Column("PlaceText").toString() : FPlace;
}

void TArrangementLines::SetPlace(const QString& AValue)
{
    if (!Write("PlaceText", AValue))
        FPlace = AValue;
}

QString TArrangementLines::Note() const
{
    return Open_() ? Column("Note").toString() : FNote;
}

void TArrangementLines::SetNote(const QString& AValue)
{
    if (!Write("Note", AValue.isEmpty() ? QVariant() : QVariant(AValue)))
        FNote = AValue;
}

int TArrangementLines::SpecPieces() const
{
    return Open_() ? Column("SpecPieces").toInt() : FSpecPieces;
}

int TArrangementLines::Priority() const
{
    return Column("Priority").toInt();
}

// Only 1 to 3 are stored. Any other value, such as 4, clears the column and reads back as 0.
void TArrangementLines::SetPriority(int AValue)
{
    Write("Priority", AValue >= 1 && AValue <= 3 ? QVariant(AValue) : QVariant());
}

bool TArrangementLines::IsPiecesUserModified() const
{
    return Column("IsPiecesUserModified").toBool();
}

void TArrangementLines::SetIsPiecesUserModified(bool AValue)
{
    Write("IsPiecesUserModified", AValue);
}

bool TArrangementLines::IsUserModified() const
{
    return Column("IsUserModified").toBool();
}

void TArrangementLines::SetIsUserModified(bool AValue)
{
    Write("IsUserModified", AValue);
}

bool TArrangementLines::WareHasRule() const
{
    return Column("WareHasRule").toBool();
}

void TArrangementLines::SetWareHasRule(bool AValue)
{
    Write("WareHasRule", AValue);
}

int TArrangementLines::PiecesModifiedDiff() const
{
    return Column("PiecesModifiedDiff").toInt();
}

void TArrangementLines::SetPiecesModifiedDiff(int AValue)
{
    Write("PiecesModifiedDiff", AValue);
}

int TArrangementLines::FK_PacketChargeDepartment() const
{
    return Column("FK_PacketChargeDepartment").toInt();
}

void TArrangementLines::SetFK_PacketChargeDepartment(int AValue)
{
    Write("FK_PacketChargeDepartment", AValue == 0 ? QVariant() : QVariant(AValue));
}

int TArrangementLines::FK_ExDepartment() const
{
    return Column("FK_ExDepartment").toInt();
}

// Numbers below 0 are cleared to NULL here as well, while SetFK_PacketChargeDepartment does so
// only for 0.
void TArrangementLines::SetFK_ExDepartment(int AValue)
{
    Write("FK_ExDepartment", AValue < 1 ? QVariant() : QVariant(AValue));
}

int TArrangementLines::FK_HallNumber() const
{
    return Column("FK_HallNumber").toInt();
}

void TArrangementLines::SetFK_HallNumber(int AValue)
{
    Write("FK_HallNumber", AValue < 1 ? QVariant() : QVariant(AValue));
}

int TArrangementLines::FK_HallLineNumber() const
{
    return Column("FK_HallLineNumber").toInt();
}

void TArrangementLines::SetFK_HallLineNumber(int AValue)
{
    Write("FK_HallLineNumber", AValue < 1 ? QVariant() : QVariant(AValue));
}

// The row holds the department's key; the number shown to users is looked up from it on each call.
QString TArrangementLines::ExDepartment() const
{
    return TArrangementLinesStoreFX::DepartmentNumber(FK_ExDepartment());
}

QString TArrangementLines::PacketChargeDepartment() const
{
    return TArrangementLinesStoreFX::DepartmentNumber(FK_PacketChargeDepartment());
}

QString TArrangementLines::Packet() const
{
    return Column("Packet").toString();
}

QString TArrangementLines::WareGroupName() const
{
    return Column("WareGroupName").toString();
}

QString TArrangementLines::PLUNumber() const
{
    return Column("PLUNumber").toString();
}

int TArrangementLines::WareGroupNumber() const
{
    return Column("WareGroupNumber").toInt();
}

int TArrangementLines::WareSortNumber() const
{
    return Column("WareSortNumber").toInt();
}

int TArrangementLines::GroupSortNumber() const
{
    return Column("GroupSortNumber").toInt();
}

// The value comes from the ReadOnly column of the select, and there is no setter for it here.
bool TArrangementLines::Required() const
{
    return Column("ReadOnly").toBool();
}

// ---------------------------------------------------------------- in the database

bool TArrangementLines::ClearManualLines(const QDate& AMainResArrival, const QDate& AMainResDeparture,
                                         int AReferenceNumber)
{
    // Runs in the database whether or not rows are open here. The true returned says nothing about
    // how many lines were cleared.
    TArrangementLinesStoreFX::ClearManualLines(XState(), AMainResArrival, AMainResDeparture, AReferenceNumber);
    return true;
}

// Does nothing on closed rows. The copy is made by a stored procedure in the database, so the new
// lines show up here only after closing and opening again.
void TArrangementLines::CopyArrangementDay(int AReferencenumber, const QDate& ASourcedate, const QDate& ADestDate,
                                           bool AKeepExistingData)
{
    if (!Open_())
        return;
    TExtStoredProc proc(QStringLiteral("CopyArrangementDay"), XState());
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferencenumber;
    // The procedure gets its days as date and time, hence the midnight added to both.
    proc.ParamByName(QStringLiteral("SourceDate")).Value = QDateTime(ASourcedate, QTime(0, 0));
    proc.ParamByName(QStringLiteral("DestDate")).Value = QDateTime(ADestDate, QTime(0, 0));
    proc.ParamByName(QStringLiteral("KeepExistingData")).Value = AKeepExistingData ? 1 : 0;
    proc.ExecProc();
}

void TArrangementLines::CopyArrangementDayNotes(int AReferencenumber, const QDate& ASourcedate, const QDate& ADestDate)
{
    if (!Open_())
        return;
    TExtStoredProc proc(QStringLiteral("CopyArrangementDayNotes"), XState());
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferencenumber;
    proc.ParamByName(QStringLiteral("SourceDate")).Value = QDateTime(ASourcedate, QTime(0, 0));
    proc.ParamByName(QStringLiteral("DestDate")).Value = QDateTime(ADestDate, QTime(0, 0));
    proc.ExecProc();
}

void TArrangementLines::CopyArrangementLineNotes(int ASourceArrLine, int ADestArrLine)
{
    if (!Open_())
        return;
    TExtStoredProc proc(QStringLiteral("CopyArrangementDayNotes"), XState());
    proc.ParamByName(QStringLiteral("SourceArrLine")).Value = ASourceArrLine;
    proc.ParamByName(QStringLiteral("DestArrLine")).Value = ADestArrLine;
    proc.ExecProc();
}

// Needs no open rows and uses the state passed in. Each person gets a separate call, and the
// source person is skipped: from 1 to the list 1, 2, 3 makes two calls and returns true, while the
// list 1 alone, or an empty one, returns false.
bool TArrangementLines::CopyExtras(TDbState* AXState, int AReferenceNumber, int AFromGuestNumber,
                                   const QList<int>& AToGuestNumbers)
{
    bool copied = false;
    for (int guest : AToGuestNumbers) {
        if (guest == AFromGuestNumber)
            continue;
        TExtStoredProc proc(QStringLiteral("CopyExtras"), AXState);
        proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
        proc.ParamByName(QStringLiteral("FromGuestNumber")).Value = AFromGuestNumber;
        proc.ParamByName(QStringLiteral("ToGuestNumber")).Value = guest;
        proc.ExecProc();
        copied = true;
    }
    return copied;
}

} // namespace vendrix
