/*
 * Edits the arrangement lines of one booking and one day in a row set, writes them to the database
 * on request, and offers static operations on the lines of a reservation. Editing starts with
 * LoadData, which creates the row set the other editing methods work on. NewLine, PostLine and
 * DeleteLine then change its current row, and ApplyData sends the changed rows through
 * SaveLineOfRow before it deletes the lines gathered in FDeletedLines. The static operations keep
 * nothing between calls: they choose what to write from hotel settings and row values and leave
 * the statements to the FX classes. The working-set operations pass a TRowSet around, filled by
 * GetNewArrLinesForReservationDataset and read by field index.
 */
#include "conference/arrangements/ArrangementUtilsMX.h"

#include "conference/arrangements/ArrangementAvailability.h"
#include "conference/arrangements/ArrangementLineDepartmentXtabFX.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementLinesDeletedFX.h"
#include "conference/arrangements/ArrangementLinesDepDeletedFX.h"
#include "conference/arrangements/ArrangementReservationXTabFX.h"
#include "conference/arrangements/ArrangementUtilsFX.h"
#include "conference/halls/HallLineFX.h"
#include "core/Log.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/WareDepartmentsXtabFX.h"

#include <QSet>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementUtilsMX");

// A time of the rows ("7:30", "07:30", a time or a moment) as "HH:mm"; "" for none.
QString TimeText(const QVariant& AValue)
{
    if (AValue.isNull() || !AValue.isValid())
        return {};
    // Moments and times are tested by type first, because their default text form need not fit any
    // of the patterns tried below.
    if (AValue.metaType() == QMetaType::fromType<QDateTime>())
        return AValue.toDateTime().time().toString(QStringLiteral("HH:mm"));
    if (AValue.metaType() == QMetaType::fromType<QTime>())
        return AValue.toTime().toString(QStringLiteral("HH:mm"));
    const QString text = AValue.toString().trimmed();
    // Each pattern must fit the whole text, so "7:30:15" fails the first two, fits "H:mm:ss" and
    // comes out as "07:30"; the seconds are dropped.
    for (const char* format : {"H:mm", "HH:mm", "H:mm:ss", "HH:mm:ss"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return time.toString(QStringLiteral("HH:mm"));
    }
    // A text that fits no pattern is handed on trimmed but otherwise unchanged, so the result is
    // not guaranteed to be a time.
    return text;
}

// A null value becomes an empty string, so callers can treat null, empty and blank fields alike.
QString Trimmed(const QVariant& AValue)
{
    return AValue.toString().trimmed();
}

} // namespace

TArrangementUtilsMX::TArrangementUtilsMX() = default;
// Defined here, where TArrangementLineFX is a complete type: the header only declares it, and the
// unique_ptr needs the full class to delete its object.
TArrangementUtilsMX::~TArrangementUtilsMX() = default;

bool TArrangementUtilsMX::LoadData(TDbState* AXState)
{
    // The former row set is destroyed here, so a pointer taken earlier from MasterDataSet() must
    // not be used after a reload.
    FMasterDataSet = std::make_unique<TArrangementLineFX>(AXState);
    FMasterDataSet->SelectForArrangementVendrix(FReferenceNumber, FGuestNumber, FShowDate.date(), -1);
    FMasterDataSet->Client().Open();
    // The recorded deletions belong to the rows just replaced; kept, they would delete lines at
    // the next ApplyData although the reload brought them back.
    FDeletedLines.clear();
    return true;
}

// Needs a LoadData before it, as do the other methods that work on the current row; only ApplyData
// tests for a missing row set.
void TArrangementUtilsMX::NewLine()
{
    FMasterDataSet->Client().Append();
}

bool TArrangementUtilsMX::LineFilledCorrectly() const
{
    const TBasicClient& rows = FMasterDataSet->Client();
    if (Trimmed(rows.FieldByName(QStringLiteral("WareText"))).isEmpty())
        return false;
    const bool ware = !Trimmed(rows.FieldByName(QStringLiteral("WareSortNumber"))).isEmpty();
    const bool group = !Trimmed(rows.FieldByName(QStringLiteral("GroupSortNumber"))).isEmpty();
    // Equal flags mean both sort numbers are present or both are missing: a ware number of "12"
    // with a blank group gives true against false, and the row is refused.
    return ware == group;
}

void TArrangementUtilsMX::PostLine()
{
    FMasterDataSet->Client().Post();
}

void TArrangementUtilsMX::DeleteLine()
{
    TBasicClient& rows = FMasterDataSet->Client();
    // A row with a packet item number was generated, so it stays in the rows and its line is not
    // recorded for deletion.
    if (rows.FieldByName(QStringLiteral("PacketItemNumber")).toInt() != 0)
        return;
    // Read before the row goes, since afterwards the current row is another one or none.
    const int line = rows.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt();
    // A row that was never stored has no positive number, so removing it from the rows is enough.
    if (line > 0)
        FDeletedLines << line;
    rows.Delete();
}

void TArrangementUtilsMX::CalcPrice()
{
    TBasicClient& rows = FMasterDataSet->Client();
    rows.Edit();
    rows.Post();
}

// Works in a fixed order: post the open edit, write the changed rows, delete the recorded lines,
// put the new numbers in the rows, then reset the change marks. Does nothing before the first
// LoadData.
void TArrangementUtilsMX::ApplyData(TDbState* AState)
{
    if (!FMasterDataSet)
        return;
    // Cleared once for the whole run, because SaveLineOfRow only appends and the warnings of all
    // rows are to be collected.
    FWareLimitWarnings.clear();
    TBasicClient& rows = FMasterDataSet->Client();
    // A row still being edited is posted first, so that its values take part in the loop below.
    if (rows.State() == dsEdit || rows.State() == dsInsert)
        rows.Post();
    // The new numbers reach the rows only once every row is written.
    QList<std::pair<int, int>> numbered;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        // SaveLineOfRow reads the current row, so the cursor has to stand on the row being
        // examined.
        rows.SetRecNo(row);
        if (rows.RowStatus() == TRowStatus::Unchanged)
            continue;
        const int before = rows.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt();
        const int line = SaveLineOfRow(AState, FHotelNumber);
        if (line > 0 && line != before)
            numbered << std::pair{row, line};
    }
    // The deleted lines go with every link they have.
    for (int line : std::as_const(FDeletedLines))
        TArrangementLineFX::DeleteArrangementLine(AState, line);
    // Waiting until here means that an exception during the writes leaves the rows without numbers
    // of lines the caller may roll back.
    for (const auto& [row, line] : std::as_const(numbered)) {
        rows.SetRecNo(row);
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("ArrangementLineNumber"), line);
        rows.Post();
    }
    // Has to follow the loop above, whose posts mark the rows as changed again; otherwise the next
    // ApplyData would write them a second time.
    rows.MergeChangeLog();
    // Reached only when everything before it succeeded, so after an exception the recorded
    // deletions are still there for another attempt.
    FDeletedLines.clear();
}

void TArrangementUtilsMX::SaveLine(TDbState* AState, int AHotelNumber)
{
    // The warnings describe the latest call only, and SaveLineOfRow itself never clears them.
    FWareLimitWarnings.clear();
    SaveLineOfRow(AState, AHotelNumber);
}

// Copies the current row into a parameter object, inserts or updates the line, then sets its
// departments and checks the ware's limits. Returns the line's number, or 0 when the row is
// incomplete, belongs to a packet item or could not be inserted.
int TArrangementUtilsMX::SaveLineOfRow(TDbState* AState, int AHotelNumber)
{
    const TBasicClient& rows = FMasterDataSet->Client();
    // Lines of a packet item are the generation's, never the user's to write.
    if (!LineFilledCorrectly() || rows.FieldByName(QStringLiteral("PacketItemNumber")).toInt() != 0)
        return 0;
    TArrangementLineParams line;
    line.ArrangementLineNumber = rows.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt();
    line.Time = TimeText(rows.FieldByName(QStringLiteral("Time")));
    // With the setting off the departure time stays empty here, and the same flag tells the insert
    // and the update whether that column is in use.
    const bool departure = THotelSetupTX::SettingBool(hsUseDepTimeInArrangement, 0);
    if (departure)
        line.DepartureTime = TimeText(rows.FieldByName(QStringLiteral("DepartureTime")));
    line.Pieces = rows.FieldByName(QStringLiteral("Pieces")).toInt();
    line.WareText = Trimmed(rows.FieldByName(QStringLiteral("WareText")));
    line.WareNumber = rows.FieldByName(QStringLiteral("WareNumber")).toInt();
    line.Price = rows.FieldByName(QStringLiteral("Price")).toDouble();
    line.FK_ExDepartment = rows.FieldByName(QStringLiteral("FK_ExDepartment")).toInt();
    line.PlaceText = rows.FieldByName(QStringLiteral("PlaceText")).toString();
    // The date comes from the day being shown, not from the row: 5 March 2024 is written as
    // "20240305".
    line.Date = FShowDate.date().toString(QStringLiteral("yyyyMMdd"));
    // A positive number is not proof enough: if the line has since gone from the database, the row
    // is inserted again under a new number, which ApplyData then puts in the row.
    const bool isNew = line.ArrangementLineNumber <= 0
                       || !TArrangementLineFX::Exists(AState, line.ArrangementLineNumber);
    int number = line.ArrangementLineNumber;
    if (isNew) {
        number = TArrangementUtilsFX::InsertEditedLine(AState, line, departure);
        // Without a valid number there is nothing to link departments or persons to, so the steps
        // below are skipped.
        if (number <= 0)
            return 0;
        // Only a new line needs linking to the booking's person; the test avoids a second link if
        // the insert already left one.
        if (!TArrangementUtilsFX::PersonLinkExists(AState, number, FReferenceNumber, FGuestNumber, 1))
            TArrangementUtilsFX::AddPersonLink(AState, number, FReferenceNumber, FGuestNumber, 1);
    } else {
        TArrangementUtilsFX::UpdateEditedLine(AState, line, departure);
    }
    QString departments;
    QString keys;
    // The departments follow the ware in the given hotel and are set at each save, for new and
    // existing lines alike. Only the keys are used; the text is a by-product of the call.
    TWareDepartmentsXtabFX::GetDepartments(dtService, line.WareNumber, QString::number(AHotelNumber), departments,
                                           keys);
    TArrangementLineDepartmentXtabFX::SaveDepartments(AState, number, keys);
    // Checked once written, in the unit: the rows written before it count.
    const QString warning = TArrangementAvailability::WareLimitWarnings(
        AState, line.WareNumber, line.Date, line.Time, line.DepartureTime, line.Pieces, number, AHotelNumber);
    if (!warning.isEmpty())
        FWareLimitWarnings << warning;
    // Exceeding a limit does not change the result: the line is already written and its number is
    // returned with the warning on record.
    return number;
}

// Writes the line first, since its departments, person link and plenum hall all depend on a valid
// line number.
void TArrangementUtilsMX::InsertUpdateArrangementLine(TArrangementLineParams& AParams)
{
    TDbState* state = AParams.State;
    TArrangementUtilsFX::TLineWrite write;
    // With the setting off, SetPlenum is left at its default and no hall line is looked up.
    if (THotelSetupTX::SettingBool(hsHallAddPlenumHallToArr, 0)) {
        write.SetPlenum = true;
        write.Plenum = THallLineFX::IsHallNumberPlenum(state, AParams.HallNumber, AParams.ReferenceNumber,
                                                       AParams.GuestNumber);
    }
    // Without charge departments a stored one stays; none given clears it either way.
    write.KeepCharge = !THotelSetupTX::SettingBool(hsChargePacketDepartmentEnabled, 0)
                       && AParams.FK_PacketChargeDepartment >= 1;
    // A text that is not in hour and minute form, an empty one included, gives an invalid QTime
    // rather than midnight.
    write.TimeDT = QTime::fromString(AParams.Time.trimmed(), QStringLiteral("H:mm"));
    // Remembered now because the insert overwrites the number in AParams; testing it again further
    // down would make a new line look like an old one.
    const bool isNew = AParams.ArrangementLineNumber < 1;
    if (isNew)
        AParams.ArrangementLineNumber = TArrangementUtilsFX::InsertLine(state, AParams, write);
    else
        TArrangementUtilsFX::UpdateLine(state, AParams, write);
    // Covers a failed insert: no departments or links are written for a line that does not exist.
    if (AParams.ArrangementLineNumber < 1)
        return;
    SaveDepartments(state, AParams.ReferenceNumber, AParams.GuestNumber, AParams.ArrangementLineNumber,
                    AParams.Departments, AParams.HotelNumber);
    if (isNew)
        TArrangementUtilsFX::AddPersonLink(state, AParams.ArrangementLineNumber, AParams.ReferenceNumber,
                                           AParams.GuestNumber, 1);
    // Runs last so that the line just written is among those given the reservation's plenum hall.
    UpdateArrLinesWithPlenumHall(state, AParams.ReferenceNumber, AParams.GuestNumber);
}

// Compares the wanted departments with the stored ones, logs those that go, then replaces the
// whole set. With keys 3 and 5 wanted and 3 and 7 stored, 7 is logged as removed, both stored
// links are deleted, and 3 and 5 are written.
void TArrangementUtilsMX::SaveDepartments(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                          int AArrangementLineNumber, const QString& ADepartmentString,
                                          int AHotelNumber)
{
    const QString wanted = ADepartmentString.trimmed();
    // An empty string means "not specified" and leaves the stored departments alone; it cannot be
    // used to clear them.
    if (AArrangementLineNumber <= 0 || wanted.isEmpty())
        return;
    QSet<int> keys;
    // Each character stands for one department of the hotel, so "BK" asks for two.
    for (QChar department : wanted)
        keys.insert(TDepartmentFX::DepartmentNumberToPK_Department(department, AHotelNumber));
    {
        TArrangementLineDepartmentXtabFX current(AXState);
        current.SelectArrangementLineDepartments(AXState, AArrangementLineNumber);
        current.Open();
        // The keys are collected first and logged afterwards, so nothing is written while the
        // query is still being stepped through.
        QList<int> removed;
        for (; !current.Eof(); current.Next()) {
            const int key = current.FieldByName(QStringLiteral("FK_DepartmentNumber")).toInt();
            if (!keys.contains(key))
                removed << key;
        }
        for (int key : std::as_const(removed))
            LogUserDeletedArrangementLineDepartment(AXState, AReferenceNumber, AGuestNumber, AArrangementLineNumber,
                                                    key);
    }
    TArrangementLineParams line;
    line.State = AXState;
    line.ReferenceNumber = AReferenceNumber;
    line.GuestNumber = AGuestNumber;
    // Fills in the stored values of the line, which together with the booking and guest set above
    // tell Remove which deletion records are meant.
    TArrangementUtilsFX::ReadLine(AXState, AArrangementLineNumber, line);
    TArrangementLineDepartmentXtabFX::DeleteRecords(AXState, AArrangementLineNumber);
    for (QChar department : wanted) {
        const int key = TDepartmentFX::DepartmentNumberToPK_Department(department, AHotelNumber);
        // A character with no department in this hotel yields no usable key and is passed over
        // without stopping the others.
        if (key <= 0)
            continue;
        // The stored links were all deleted above, so this test catches repeated characters: for
        // "BB" the second one finds the link already made.
        if (!TArrangementLineDepartmentXtabFX::Exists(AXState, AArrangementLineNumber, key))
            TArrangementLineDepartmentXtabFX::Add(AXState, AArrangementLineNumber, key);
        // A department chosen again is no longer one the user took off.
        TArrangementLinesDepDeletedFX::Remove(line, key);
    }
}

void TArrangementUtilsMX::DeleteArrangementLineForLineNumber(TDbState* AState, int ALineNumber)
{
    TArrangementLinesDeletedFX::DeleteArrangementLineForLineNumber(AState, ALineNumber);
}

void TArrangementUtilsMX::RemoveArrangementLinesOnReservation(TDbState* AState, int AReferenceNumber)
{
    TArrangementLineFX::DeleteRoomPaidLines(AState, AReferenceNumber);
}

void TArrangementUtilsMX::LogUserDeletedArrangementLine(TDbState* AState, int AArrangementLineNumber)
{
    TExtStoredProc proc(QStringLiteral("LogUserDeletedArrangementLine"), AState);
    proc.ParamByName(QStringLiteral("AArrangementLineNumber")).Value = AArrangementLineNumber;
    proc.ExecProc();
}

void TArrangementUtilsMX::LogUserDeletedArrangementLineDepartment(TDbState* AState, int AReferenceNumber,
                                                                  int AGuestNumber, int AArrangementLineNumber,
                                                                  int APK_DepartmentNumber)
{
    TArrangementUtilsFX::LogDepartmentDeleted(AState, AReferenceNumber, AGuestNumber, AArrangementLineNumber,
                                              APK_DepartmentNumber);
}

namespace {

// The column order is a contract with ListingLine, which finds its special columns by position:
// counted from 0, Price is 4, ReadOnly 18 and TotalPrice 19. A column added or moved here needs
// the same change in the listing queries and those offsets.
const char* const kListingHeader =
    "ArrangementLinenumber, Date, PacketItemNumber, Time, Price, Pieces, WareText, PlaceText, WareNumber, HallNumber,"
    " Note, DepartureTime, Priority, Correction, FK_ExDepartment, FK_PacketChargeDepartment, FK_HallNumber,"
    " FK_HallLineNumber, ReadOnly, TotalPrice, Deps";

// One listing line: the values joined by ", " (texts trimmed, money in the
// default number form, ReadOnly as -1 or 0), then the line's departments.
QString ListingLine(const QVariantList& ARow, int AFirstLineColumn)
{
    QStringList values;
    // The offset skips columns ahead of the line's own: room rows start with reference and guest
    // number, so with an offset of 2 the price is column 6, while in hall rows it is column 4.
    const int price = AFirstLineColumn + 4;
    const int readOnly = AFirstLineColumn + 18;
    const int total = AFirstLineColumn + 19;
    for (int column = 0; column < ARow.size(); ++column) {
        const QVariant& value = ARow.at(column);
        // Money and ReadOnly are handled before the null test, so a null price is printed as
        // "0.00" and a null ReadOnly as "0", not as an empty column.
        if (column == price || column == total)
            values << QString::number(value.toDouble(), 'f', 2);
        else if (column == readOnly)
            values << (value.toBool() ? QStringLiteral("-1") : QStringLiteral("0"));
        else if (value.isNull())
            values << QString(); // an empty column, whatever the engine's type of it
        else
            values << value.toString().trimmed();
    }
    QString departments;
    QString keys;
    TArrangementLineDepartmentXtabFX::GetDepartments(ARow.at(AFirstLineColumn).toInt(), departments, keys);
    return values.join(QStringLiteral(", ")) + QStringLiteral(", Deps:\"") + departments + QLatin1Char('"');
}

} // namespace

void TArrangementUtilsMX::LogCurrentArrangementLines(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // Tested before anything else, so that with logging off no listing query runs.
    if (!THotelSetupTX::SettingBool(hsEnableArrangementLineLogging, 0))
        return;
    const QString source = kClass + QStringLiteral(".LogCurrentArrangementLines");
    QStringList room{QStringLiteral("ReferenceNumber: %1, GuestNumber: %2").arg(AReferenceNumber).arg(AGuestNumber),
                     QStringLiteral(" *** ROOMLINE ArrangementLines - START ***"),
                     QStringLiteral("ReferenceNumber, GuestNumber, ") + QLatin1String(kListingHeader)};
    for (const QVariantList& row : TArrangementUtilsFX::RoomLineListing(AReferenceNumber))
        room << ListingLine(row, 2);
    room << QStringLiteral(" *** ROOMLINE ArrangementLines - END ***");
    // The whole block goes out as one log entry, which keeps its lines together when others write
    // to the log at the same time.
    Log().Add(letInfo, source, room.join(QStringLiteral("\r\n")));
    QStringList halls{QStringLiteral(" *** HALLLINES ArrangementLines - START ***"), QLatin1String(kListingHeader)};
    for (const QVariantList& row : TArrangementUtilsFX::HallLineListing(AState, AReferenceNumber, AGuestNumber))
        halls << ListingLine(row, 0);
    halls << QStringLiteral(" *** HALLINES ArrangementLines - END ***");
    Log().Add(letInfo, source, halls.join(QStringLiteral("\r\n")));
}

bool TArrangementUtilsMX::ArrangementRecreateNeeded(const TGenerateArrangementParams& AParams)
{
    return TArrangementLineFX::ArrangementRecreateNeeded(AParams.State, AParams.Referencenumber);
}

// --- Halls and departments

void TArrangementUtilsMX::UpdateArrLinesWithPlenumHall(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // Only a single plenum hall line gives a clear answer; with none or several, the arrangement
    // lines keep the halls they have.
    if (!THotelSetupTX::SettingBool(hsHallAddPlenumHallToArr, 0)
        || THallLineFX::GetPlenumCount(AState, AReferenceNumber) != 1)
        return;
    const int hallLine = THallLineFX::GetPlenumHallLineID(AState, AReferenceNumber);
    // The hall is looked up only for a valid hall line, and 0 stands for "none" in both values, so
    // the check below covers either lookup failing.
    const int hall = hallLine > 0 ? TArrangementUtilsFX::HallOfHallLine(AState, hallLine) : 0;
    if (hallLine <= 0 || hall <= 0)
        return;
    TArrangementUtilsFX::SetPlenumHall(AState, AReferenceNumber, AGuestNumber, hall);
}

void TArrangementUtilsMX::RemovePlenumHallFromArrLines(TDbState* AState, int AConferenceRoomNumber,
                                                       int AReferenceNumber, int AGuestNumber)
{
    // Bound to the same setting that adds the plenum hall, so lines are left untouched where halls
    // are not managed this way.
    if (THotelSetupTX::SettingBool(hsHallAddPlenumHallToArr, 0))
        TArrangementUtilsFX::RemovePlenumHall(AState, AConferenceRoomNumber, AReferenceNumber, AGuestNumber);
}

void TArrangementUtilsMX::RemoveArrLinesHallRef(TDbState* AState, int AReferenceNumber, int AHallNumber)
{
    TGenerateArrangementParams params;
    params.State = AState;
    params.Referencenumber = AReferenceNumber;
    TRowSet lines;
    // Both flags are false, so room lines and extras are not asked for and their hall references
    // are not considered here.
    GetNewArrLinesForReservationDataset(params, false, false, &lines);
    const int hall = lines.FieldIndex(QStringLiteral("HallNumber"));
    const int number = lines.FieldIndex(QStringLiteral("ArrangementLineNumber"));
    // Rows are read by position without moving the cursor; the database line is changed while the
    // local row set keeps its old values and is then discarded.
    for (int row = 0; row < lines.RecordCount(); ++row)
        if (lines.ValueInRow(row, hall).toInt() == AHallNumber)
            TArrangementLineFX::RemoveArrLineHallNumber(AState, lines.ValueInRow(row, number).toInt());
}

bool TArrangementUtilsMX::HasInvalidExDepartments(int AReferenceNumber, TDbState* AState)
{
    // A missing department is invalid under any setting, and finding one spares the second query.
    if (TArrangementUtilsFX::ExtrasWithoutExDepartment(AState, AReferenceNumber) > 0)
        return true;
    // Departments of another hotel count as invalid only while mixed resources are switched off.
    return !THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0)
           && TArrangementUtilsFX::ForeignExDepartments(AState, AReferenceNumber) > 0;
}

bool TArrangementUtilsMX::HasInvalidPacketChargeDepartements(int AReferenceNumber, TDbState* AState)
{
    // Follows the same two steps as HasInvalidExDepartments, for the charge departments of packet
    // lines.
    if (TArrangementUtilsFX::PacketLinesWithoutChargeDepartment(AState, AReferenceNumber) > 0)
        return true;
    return !THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0)
           && TArrangementUtilsFX::ForeignChargeDepartments(AState, AReferenceNumber) > 0;
}

void TArrangementUtilsMX::RemoveExDepartments(TDbState* AState, int AReferenceNumber)
{
    TArrangementUtilsFX::RemoveExDepartments(AState, AReferenceNumber);
}

void TArrangementUtilsMX::RemovePacketChargeDepartments(TDbState* AState, int AReferenceNumber)
{
    TArrangementUtilsFX::RemovePacketChargeDepartments(AState, AReferenceNumber);
}

// --- The working set

void TArrangementUtilsMX::GetNewArrLinesForReservationDataset(const TGenerateArrangementParams& AParams,
                                                              bool AIncludeRoomLines, bool AIncludeExtras,
                                                              TRowSet* ADataset)
{
    if (!ADataset)
        return;
    // A row set used before is emptied and closed first, so that it can take the fields of this
    // query and no old rows remain among the new.
    if (ADataset->Active()) {
        ADataset->EmptyDataSet();
        ADataset->Close();
    }
    TArrangementReservationXTabFX q(AParams.State);
    q.SelectArrLinesForRefno(AParams.Referencenumber, AIncludeRoomLines, AIncludeExtras);
    q.Open();
    // The fields are taken from the query itself, so the values loaded below line up with them
    // whatever columns the query returns.
    QList<TFieldDef> fields;
    for (int field = 0; field < q.FieldCount(); ++field)
        fields << q.FieldDefs(field);
    ADataset->SetFields(fields);
    for (; !q.Eof(); q.Next()) {
        QVariantList values;
        for (int field = 0; field < q.FieldCount(); ++field)
            values << q.FieldValue(field);
        ADataset->LoadRow(values);
    }
    // A reused row set may still have the index from an earlier call, so it is added only when
    // absent.
    if (!ADataset->IndexExists(QStringLiteral("DateTime")))
        ADataset->AddIndex(QStringLiteral("DateTime"), QStringLiteral("Date;Time"));
    ADataset->SetIndexName(QStringLiteral("DateTime"));
    ADataset->First();
}

void TArrangementUtilsMX::DeleteZeroPiecesLines(const TGenerateArrangementParams& AParams, TRowSet& ADataset)
{
    // A filter left active by an earlier step could hide rows from the loop; it is also left off
    // afterwards.
    ADataset.SetFiltered(false);
    const int pieces = ADataset.FieldIndex(QStringLiteral("Pieces"));
    const int number = ADataset.FieldIndex(QStringLiteral("ArrangementLineNumber"));
    // Null pieces read as 0, so such lines are deleted too. Only the database lines go; the rows
    // stay in ADataset.
    for (int row = 0; row < ADataset.RecordCount(); ++row)
        if (ADataset.ValueInRow(row, pieces).toInt() == 0)
            TArrangementLineFX::DeleteArrangementLine(AParams.State, ADataset.ValueInRow(row, number).toInt());
    ADataset.First();
}

int TArrangementUtilsMX::GetPiecesForArrangementLine(TDbState* AState, int AArrangementLineNumber)
{
    return TArrangementUtilsFX::PersonsOfLine(AState, AArrangementLineNumber);
}

// Several old rows may be carried to one new line in successive calls, so AParams has to be the
// same object throughout: it remembers the last line number and the pieces that line was generated
// with.
void TArrangementUtilsMX::UpdateArrangementLine(TArrangementUpdateArrLineParam& AParams)
{
    const int deleted = TArrangementLinesDeletedFX::GetArrangementLineUserDeletedPieces(AParams.ArrangementLineParams,
                                                                                        false);
    int generated = 0;
    // The same line again means its stored pieces may already include an earlier change. With 10
    // generated, a difference of +2 and 1 deleted, the first call writes 11; a second with -3 and
    // none deleted must start from 10 and give 7, not 8.
    if (AParams.ArrangementLinenumber == AParams.PrevArrLineNumber) {
        generated = AParams.OriginalPieces;
    } else {
        AParams.PrevArrLineNumber = AParams.ArrangementLinenumber;
        AParams.OriginalPieces = 0;
    }
    // A remembered 0 means "not read yet", so a line generated with no pieces is read again at
    // each call.
    if (generated == 0) {
        // On the regeneration's own state: the line it has just written.
        generated = TArrangementUtilsFX::PiecesOfLine(AParams.State, AParams.ArrangementLinenumber);
        AParams.OriginalPieces = generated;
    }
    const TBasicClient& old = *AParams.cdsDataset;
    const auto value = [&](const char* AName) { return old.FieldByName(QLatin1String(AName)); };
    // Collects only the values to be handed over; a key that is left out tells CarryToLine nothing
    // about that value.
    QVariantMap carried;
    if (!AParams.ForceRecreate && value("IsPiecesUserModified").toBool())
        // A user's change never takes a line below no pieces.
        carried.insert(QStringLiteral("Pieces"),
                       std::max(0, generated + value("PiecesModifiedDiff").toInt() - deleted));
    if (!Trimmed(value("Time")).isEmpty())
        carried.insert(QStringLiteral("Time"), Trimmed(value("Time")));
    if (!Trimmed(value("DepartureTime")).isEmpty())
        carried.insert(QStringLiteral("DepartureTime"), Trimmed(value("DepartureTime")));
    // The note is carried even when empty, unlike the texts and times around it, which are carried
    // only when filled.
    carried.insert(QStringLiteral("Note"), value("Note").toString());
    // Keys of 0 or below mean "no link" in the old row and are left out, so they are not carried
    // over a value the new line was generated with.
    const auto positive = [&](const char* AName, const char* AKey) {
        if (value(AName).toInt() > 0)
            carried.insert(QLatin1String(AKey), value(AName).toInt());
    };
    positive("FK_PacketChargeDepartment", "Charge");
    if (!value("PlaceText").toString().isEmpty())
        carried.insert(QStringLiteral("PlaceText"), value("PlaceText").toString());
    if (!value("WareText").toString().isEmpty())
        carried.insert(QStringLiteral("WareText"), value("WareText").toString());
    positive("HallNumber", "Hall");
    positive("FK_HallLineNumber", "HallLine");
    positive("FK_HallNumber", "Staff");
    // A forced recreation keeps times, texts, halls and departments, but not the ware, the pieces
    // or the marks of a user's change.
    if (!AParams.ForceRecreate) {
        if (value("WareNumber").toInt() != 0)
            carried.insert(QStringLiteral("Ware"), value("WareNumber").toInt());
        carried.insert(QStringLiteral("PiecesUserModified"), value("IsPiecesUserModified").toBool() ? 1 : 0);
        carried.insert(QStringLiteral("PiecesDiff"), value("PiecesModifiedDiff").toInt());
    }
    TArrangementUtilsFX::CarryToLine(AParams.State, AParams.ArrangementLinenumber, carried);
}

void TArrangementUtilsMX::UpdateModifiedArrLines(const TGenerateArrangementParams& AParams, TRowSet& ADataset)
{
    ADataset.SetFiltered(false);
    const int modified = ADataset.FieldIndex(QStringLiteral("Modified"));
    // The field index is captured by value because the row set keeps the function. QList::value
    // returns an empty value for an index outside the row, which counts as not modified.
    ADataset.SetFilter([modified](const QVariantList& AValues) { return AValues.value(modified).toBool(); });
    ADataset.SetFiltered(true);
    // The filter makes this loop visit the marked rows only, and WriteWorkingRow takes its values
    // from the current one.
    for (ADataset.First(); !ADataset.Eof(); ADataset.Next())
        TArrangementUtilsFX::WriteWorkingRow(AParams.State, ADataset);
    ADataset.SetFiltered(false);
    // The filter is removed as well as switched off, so a later step that turns filtering on does
    // not inherit this condition.
    ADataset.SetFilter({});
    ADataset.First();
}

} // namespace vendrix
