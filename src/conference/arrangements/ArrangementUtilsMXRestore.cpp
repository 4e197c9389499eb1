// The restore of users' changes after a recreation, in passes over the
// regenerated lines (hsEnableNewArrLineProcessing on): each old row finds its
// successor by the packet identity of the line, the rows a pass changes are
// marked Modified and written back after it.

#include "conference/arrangements/ArrangementAvailability.h"
#include "conference/arrangements/ArrangementLineDepartmentXtabFX.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementLinesDeletedFX.h"
#include "conference/arrangements/ArrangementLinesDepDeletedFX.h"
#include "conference/arrangements/ArrangementReservationXTabFX.h"
#include "conference/arrangements/ArrangementRoomXTabFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "conference/procedures/ArrangementGenerationProcedures.h"
#include "core/Currency.h"
#include "data/sets/DataSet.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareSetupCL.h"

#include <QSet>

namespace vendrix {

namespace {

// A null value and a text of blanks both come out as an empty string, so an old and a new row
// still compare equal when one holds null and the other padding.
QString Text(const QVariant& AValue)
{
    return AValue.toString().trimmed();
}

QVariant Value(TDataSet& ARows, int ARow, const char* AName)
{
    return ARows.ValueInRow(ARow, ARows.FieldIndex(QLatin1String(AName)));
}

// The packet item that generated a line, which regeneration keeps for an
// unchanged packet while the line's number changes.
struct TPacketIdentity {
    QString Date;
    int Ware = 0;
    QString Time;
    // Held as TCurrency rather than as the double read from the row, so operator== compares
    // amounts and not floating point values. The operator takes all four members. PacketItemNumber
    // is not among them, so two items can share an identity, which is why Match may have to narrow
    // further.
    TCurrency Price;

    static TPacketIdentity Of(TDataSet& ARows, int ARow)
    {
        return {Text(Value(ARows, ARow, "Date")), Value(ARows, ARow, "PacketItemWareNumber").toInt(),
                Text(Value(ARows, ARow, "PacketItemTime")),
                TCurrency::FromDouble(Value(ARows, ARow, "PacketItemPrice").toDouble())};
    }
    bool operator==(const TPacketIdentity&) const = default;
};

// The rows of ARows read into a row set of their own, in the order read.
template <typename TQuery>
void Load(TQuery& AQuery, TRowSet& ARows)
{
    // The columns come from the opened query, so the filled row set answers to the same field
    // names and stays readable once the query object is gone. An empty result leaves the columns
    // and no rows.
    AQuery.Open();
    QList<TFieldDef> fields;
    for (int field = 0; field < AQuery.FieldCount(); ++field)
        fields << AQuery.FieldDefs(field);
    ARows.SetFields(fields);
    for (; !AQuery.Eof(); AQuery.Next()) {
        QVariantList values;
        for (int field = 0; field < AQuery.FieldCount(); ++field)
            values << AQuery.FieldValue(field);
        ARows.LoadRow(values);
    }
    ARows.First();
}

// The regenerated packet lines, one row per line (Lines) and one per line and
// booking line (Rooms), kept in the order read so that row numbers stay put
// while rows are edited.
class TWorkingSet {
public:
    explicit TWorkingSet(const TGenerateArrangementParams& AParams) : FParams(AParams) {}

    // One flag decides between one row per line and one per booking line. Clearing the index name
    // keeps an edit from moving a row, which would upset the loops that hold row numbers across
    // calls of Set.
    void Load()
    {
        TArrangementUtilsMX::GetNewArrLinesForReservationDataset(FParams, false, false, &Lines);
        Lines.SetIndexName(QString());
        TArrangementUtilsMX::GetNewArrLinesForReservationDataset(FParams, true, false, &Rooms);
        Rooms.SetIndexName(QString());
    }
    void WriteBack() { TArrangementUtilsMX::UpdateModifiedArrLines(FParams, Lines); }
    // Edits live in Lines alone until they are written, so the write has to come before the load
    // or they would be lost. Row numbers obtained before a reload must not be used after it.
    void Reload()
    {
        WriteBack();
        Load();
    }

    int Count() const { return Lines.RecordCount(); }
    int LineOf(int ARow) { return Value(Lines, ARow, "ArrangementLineNumber").toInt(); }
    // ARow is a position in Lines counted from 0, as Match returns it. The Modified mark is set in
    // the same edit as the values; code that edits Lines in another way has to set it too, or the
    // write back would not know of the change.
    void Set(int ARow, const QVariantMap& AValues)
    {
        Lines.SetRecNo(ARow);
        Lines.Edit();
        for (auto value = AValues.cbegin(); value != AValues.cend(); ++value)
            Lines.SetFieldByName(value.key(), value.value());
        Lines.SetFieldByName(QStringLiteral("Modified"), 1);
        Lines.Post();
    }
    // A negative count is cut to 0: 2 pieces with a difference of -5 are stored as 0, not as -3.
    void SetPieces(int ARow, int APieces) { Set(ARow, {{QStringLiteral("Pieces"), std::max(0, APieces)}}); }
    // Takes the row out of Lines only. The stored line has to be deleted separately, and its rows
    // in Rooms stay until the next Load.
    void Drop(int ARow)
    {
        Lines.SetRecNo(ARow);
        Lines.Delete();
    }
    // The booking lines of the line in Rooms.
    QList<int> BookingLinesOf(int ALine)
    {
        // Rooms is as old as the last Load, so a link deleted since then is still listed. A line
        // without rows in Rooms gives an empty list.
        QList<int> lines;
        for (int row = 0; row < Rooms.RecordCount(); ++row)
            if (Value(Rooms, row, "ArrangementLineNumber").toInt() == ALine)
                lines << Value(Rooms, row, "LineNumber").toInt();
        return lines;
    }

    // The row matching the old row: by packet identity, then also by Time, then
    // by PacketItemNumber; -1 when none is the only one. ALevel tells which.
    int Match(TDataSet& AOld, int AOldRow, int& ALevel)
    {
        // No row is marked as taken, so two old rows can be given the same new one, and what the
        // later one sets then replaces the earlier. Test the result for -1 before using ALevel,
        // which is set even when nothing is found: 1 if there was no candidate, 3 if several could
        // not be told apart.
        const TPacketIdentity identity = TPacketIdentity::Of(AOld, AOldRow);
        QList<int> level1;
        for (int row = 0; row < Count(); ++row)
            if (TPacketIdentity::Of(Lines, row) == identity)
                level1 << row;
        ALevel = 1;
        if (level1.size() == 1)
            return level1.front();
        if (level1.isEmpty())
            return -1;
        // Each narrowing starts again from the whole level1 list. Say rows 2, 5 and 7 share the
        // identity: if 2 and 5 have the old Time, that step decides nothing, and the item number
        // is then compared in all three. If only row 5 has it, the result is 5 with ALevel 3.
        const auto narrowed = [&](const char* AName, bool AText) {
            QList<int> rows;
            for (int row : std::as_const(level1)) {
                const QVariant mine = Value(Lines, row, AName);
                const QVariant old = Value(AOld, AOldRow, AName);
                if (AText ? Text(mine) == Text(old) : mine.toInt() == old.toInt())
                    rows << row;
            }
            return rows;
        };
        ALevel = 2;
        if (const QList<int> byTime = narrowed("Time", true); byTime.size() == 1)
            return byTime.front();
        ALevel = 3;
        if (const QList<int> byItem = narrowed("PacketItemNumber", false); byItem.size() == 1)
            return byItem.front();
        return -1;
    }

    // Public because the passes read the rows directly; changes should still go through Set,
    // SetPieces or Drop.
    TRowSet Lines;
    TRowSet Rooms;

private:
    // Only a reference, so the parameters must outlive the working set.
    const TGenerateArrangementParams& FParams;
};

// Carries over the marks of rows a user had changed. The pieces difference is merely stored here;
// ApplyPiecesModifiedDiff adds it to the pieces in a later pass. Old rows without the mark are
// passed over.
void RestoreUserModifiedFlags(TWorkingSet& AWork, TRowSet& AOldRoomLinks)
{
    for (int old = 0; old < AOldRoomLinks.RecordCount(); ++old) {
        if (!Value(AOldRoomLinks, old, "IsUserModified").toBool())
            continue;
        int level = 0;
        const int row = AWork.Match(AOldRoomLinks, old, level);
        if (row < 0)
            continue;
        AWork.Set(row,
                  {{QStringLiteral("IsUserModified"), 1},
                   {QStringLiteral("IsPiecesUserModified"),
                    Value(AOldRoomLinks, old, "IsPiecesUserModified").toBool() ? 1 : 0},
                   {QStringLiteral("PiecesModifiedDiff"), Value(AOldRoomLinks, old, "PiecesModifiedDiff").toInt()}});
    }
}

// Runs for old lines with a successor whether or not a user had changed them. The packet columns
// are not written, so a row keeps its identity during the pass. Time is written, so a later old
// line that has to be narrowed by Time meets the times already restored.
void RestoreLineValues(TWorkingSet& AWork, TRowSet& AOldLines)
{
    for (int old = 0; old < AOldLines.RecordCount(); ++old) {
        int level = 0;
        const int row = AWork.Match(AOldLines, old, level);
        if (row < 0)
            continue;
        const auto oldValue = [&](const char* AName) { return Value(AOldLines, old, AName); };
        // WareHasRule is worked out from the restored ware, because the old line may carry a
        // different ware from the one just generated, and the generated flag would belong to the
        // latter.
        QVariantMap values{{QStringLiteral("Time"), oldValue("Time")},
                           {QStringLiteral("Note"), oldValue("Note")},
                           {QStringLiteral("WareNumber"), oldValue("WareNumber")},
                           {QStringLiteral("WareText"), oldValue("WareText")},
                           {QStringLiteral("PlaceText"), oldValue("PlaceText")},
                           {QStringLiteral("Price"), oldValue("Price")},
                           {QStringLiteral("WareHasRule"),
                            TWareSetupCL::WareHasRecurringRule(oldValue("WareNumber").toInt()) ? 1 : 0}};
        // An old line with a blank time leaves the generated departure time in place.
        if (!Text(oldValue("Time")).isEmpty())
            values.insert(QStringLiteral("DepartureTime"), oldValue("DepartureTime"));
        // The halls only for the line's own successor, not for one found by its time or item.
        if (level == 1)
            for (const char* hall : {"HallNumber", "FK_HallNumber", "FK_HallLineNumber"})
                if (oldValue(hall).toInt() > 0)
                    values.insert(QLatin1String(hall), oldValue(hall));
        AWork.Set(row, values);
    }
}

// Each deleted record is held against all working rows of its identity, not against one match.
// Lines and links are deleted through the state at once, whereas new piece counts wait in the
// working rows for the caller's reload.
void ReapplyUserDeletedLines(const TGenerateArrangementParams& AParams, TWorkingSet& AWork)
{
    TArrangementLinesDeletedFX query(AParams.State);
    query.SelectForUserDeletedLines(AParams.Referencenumber);
    TRowSet deleted;
    Load(query, deleted);
    for (int gone = 0; gone < deleted.RecordCount(); ++gone) {
        const TPacketIdentity identity = TPacketIdentity::Of(deleted, gone);
        const int goneBookingLine = Value(deleted, gone, "LineNumber").toInt();
        // Runs from the end because Drop shifts the rows behind the dropped one; counting upwards
        // would skip the next row.
        for (int row = AWork.Count() - 1; row >= 0; --row) {
            if (!(TPacketIdentity::Of(AWork.Lines, row) == identity))
                continue;
            const int line = AWork.LineOf(row);
            const QList<int> bookingLines = AWork.BookingLinesOf(line);
            if (bookingLines.size() == 1) {
                int found = 0;
                for (int other = 0; other < deleted.RecordCount(); ++other)
                    found += Value(deleted, other, "LineNumber").toInt() == bookingLines.front()
                             && TPacketIdentity::Of(deleted, other) == identity
                             && Value(deleted, other, "PacketItemNumber").toInt()
                                    == Value(AWork.Lines, row, "PacketItemNumber").toInt();
                if (found == 1) {
                    TArrangementLineFX::DeleteArrangementLine(AParams.State, line);
                    AWork.Drop(row);
                } else {
                    AWork.SetPieces(row, TArrangementUtilsMX::GetPiecesForArrangementLine(AParams.State, line));
                }
                continue;
            }
            // With several booking lines only the link to the deleted one goes, and the line stays
            // for the others. The link is deleted before the pieces are counted, so that it is no
            // longer there to be counted.
            TArrangementRoomXTabFX::DeleteRecord(AParams.State, goneBookingLine, line);
            AWork.SetPieces(row, TArrangementUtilsMX::GetPiecesForArrangementLine(AParams.State, line));
        }
    }
}

// Adds to the pieces already in the row, so it may run only once per loaded count; a second run
// would add the difference again. 10 pieces with a difference of -3 become 7.
void ApplyPiecesModifiedDiff(TWorkingSet& AWork)
{
    for (int row = 0; row < AWork.Count(); ++row)
        if (Value(AWork.Lines, row, "IsPiecesUserModified").toBool())
            AWork.SetPieces(row, Value(AWork.Lines, row, "Pieces").toInt()
                                     + Value(AWork.Lines, row, "PiecesModifiedDiff").toInt());
}

// Whether two rows share the date, packet item and packet identity.
bool SameItem(TDataSet& ALeft, int ALeftRow, TDataSet& ARight, int ARightRow)
{
    // Stricter than the first step of Match and without its fallbacks: a different item number is
    // enough to make two rows different items.
    return TPacketIdentity::Of(ALeft, ALeftRow) == TPacketIdentity::Of(ARight, ARightRow)
           && Value(ALeft, ALeftRow, "PacketItemNumber").toInt()
                  == Value(ARight, ARightRow, "PacketItemNumber").toInt();
}

void RestoreLineDepartments(const TGenerateArrangementParams& AParams, TWorkingSet& AWork, TRowSet& AOldDepartments)
{
    // Holds the generated links as they were before this function deletes any. The links are
    // changed through the static calls and AWork.Lines is not edited, so no write back has to
    // follow.
    TRowSet current;
    {
        TArrangementLineDepartmentXtabFX query(AParams.State);
        query.SelectForRecreateArrangement(AParams.State, AParams.Referencenumber, AParams.GuestNumber);
        Load(query, current);
    }
    // A line whose predecessor had departments gives its generated ones up for those.
    for (int row = 0; row < AWork.Count(); ++row) {
        // Example: the packet gives departments 4 and 7, the old line had 4 and 9. The links to 4
        // and 7 are deleted here and the next loop adds 4 and 9. A line without old departments
        // keeps 4 and 7.
        bool saved = false;
        for (int old = 0; old < AOldDepartments.RecordCount() && !saved; ++old)
            saved = SameItem(AOldDepartments, old, AWork.Lines, row);
        bool generated = false;
        for (int link = 0; link < current.RecordCount() && saved && !generated; ++link)
            generated = SameItem(current, link, AWork.Lines, row);
        if (saved && generated)
            TArrangementLineDepartmentXtabFX::DeleteRecords(AParams.State, AWork.LineOf(row));
    }
    for (int old = 0; old < AOldDepartments.RecordCount(); ++old) {
        QList<int> rows;
        for (int row = 0; row < AWork.Count(); ++row)
            if (SameItem(AOldDepartments, old, AWork.Lines, row))
                rows << row;
        const int department = Value(AOldDepartments, old, "FK_DepartmentNumber").toInt();
        // Added only if a single row carries the item, since otherwise the line it belongs to is
        // unclear. The Exists test prevents a second link to the same department.
        if (rows.size() == 1
            && !TArrangementLineDepartmentXtabFX::Exists(AParams.State, AWork.LineOf(rows.front()), department))
            TArrangementLineDepartmentXtabFX::Add(AParams.State, AWork.LineOf(rows.front()), department);
    }
    // The departments users took off stay off, whatever the packet gives.
    for (current.First(); !current.Eof(); current.Next()) {
        const int department = current.FieldByName(QStringLiteral("FK_DepartmentNumber")).toInt();
        // Comes after the old departments were added, so a generated department that the loop
        // above has just put back is taken off again. The check reads the identity from the row on
        // which current stands.
        if (TArrangementUtilsMX::ExistsUserDeletedArrLineDep(AParams.State, AParams.Referencenumber,
                                                             AParams.GuestNumber, current, department))
            TArrangementLineDepartmentXtabFX::Remove(
                AParams.State, current.FieldByName(QStringLiteral("FK_ArrangementLineNumber")).toInt(), department,
                &current);
    }
}

} // namespace

// Reads ADataset at its current row, so the caller must have moved to the line in question.
bool TArrangementUtilsMX::ExistsUserDeletedArrLineDep(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                      const TDataSet& ADataset, int APK_DepartmentNumber)
{
    return TArrangementLinesDepDeletedFX::CountForPacketIdentity(
               AState, AReferenceNumber, AGuestNumber, APK_DepartmentNumber,
               Text(ADataset.FieldByName(QStringLiteral("Date"))),
               ADataset.FieldByName(QStringLiteral("PacketItemNumber")).toInt(),
               ADataset.FieldByName(QStringLiteral("PacketItemWareNumber")).toInt(),
               Text(ADataset.FieldByName(QStringLiteral("PacketItemTime"))),
               ADataset.FieldByName(QStringLiteral("PacketItemPrice")).toDouble())
           == 1;
}

// Has to run before the recreation, while the old lines still exist. The sets come here as lines,
// room links, departments, but RestoreUserChangesInPasses takes room links, departments, lines.
// All are TRowSet&, so a mix-up would compile.
void TArrangementUtilsMX::TakeRecreateSnapshots(const TGenerateArrangementParams& AParams, TRowSet& ALines,
                                                TRowSet& ARoomLinks, TRowSet& ADepartments)
{
    GetNewArrLinesForReservationDataset(AParams, false, false, &ALines);
    ALines.SetIndexName(QString());
    {
        TArrangementReservationXTabFX query(AParams.State);
        query.SelectArrLinesRoomXtab(AParams.Referencenumber);
        Load(query, ARoomLinks);
    }
    // On the recreation's own state: the caller's unit may hold lines not yet committed.
    TArrangementLineDepartmentXtabFX query(AParams.State);
    query.SelectForRecreateArrangement(AParams.State, AParams.Referencenumber, AParams.GuestNumber);
    Load(query, ADepartments);
}

// With AForceRecreate the user marks, deletions, piece differences and departments are not
// restored; the line values still are. The marks must be stored first, because the later piece
// steps find their rows by IsPiecesUserModified.
void TArrangementUtilsMX::RestoreUserChangesInPasses(const TGenerateArrangementParams& AParams, TRowSet& AOldRoomLinks,
                                                     TRowSet& AOldDepartments, TRowSet& AOldLines, bool AForceRecreate)
{
    TWorkingSet work(AParams);
    work.Load();
    if (!AForceRecreate) {
        RestoreUserModifiedFlags(work, AOldRoomLinks);
        work.Reload();
    }
    RestoreLineValues(work, AOldLines);
    if (!AForceRecreate)
        ReapplyUserDeletedLines(AParams, work);
    // Stores the restored values and the new counts and reads them back, so the differences below
    // are added to the stored pieces.
    work.Reload();
    if (!AForceRecreate) {
        ApplyPiecesModifiedDiff(work);
        work.WriteBack();
    }
    DeleteZeroPiecesLines(AParams, work.Lines);
    // The difference is added to a fresh count and not to the row's Pieces, which may already
    // include it. With 10 counted and a difference of -3 this gives 7 again, not 4.
    if (AParams.StartProduct) {
        work.Load();
        for (int row = 0; row < work.Count(); ++row)
            if (Value(work.Lines, row, "IsPiecesUserModified").toBool())
                work.SetPieces(row, GetPiecesForArrangementLine(AParams.State, work.LineOf(row))
                                        + Value(work.Lines, row, "PiecesModifiedDiff").toInt());
        work.WriteBack();
    }
    if (!AForceRecreate) {
        // Rows may have been removed or changed since the last load, and the departments are
        // linked by line number, so the lines are read once more.
        work.Load();
        RestoreLineDepartments(AParams, work, AOldDepartments);
    }
    UpdateArrLinesWithPlenumHall(AParams.State, AParams.Referencenumber, AParams.GuestNumber);
}

// Gives the texts of the failed checks separated by line breaks, or an empty string. Lines without
// a rule or a departure time are passed over, and a failed check that brings no text does not show
// in the result.
QString TArrangementUtilsMX::CheckRegeneratedWareRules(const TGenerateArrangementParams& AParams)
{
    TRowSet lines;
    GetNewArrLinesForReservationDataset(AParams, false, false, &lines);
    QStringList warnings;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const auto field = [&lines](const char* AName) { return lines.FieldByName(QLatin1String(AName)); };
        if (field("WareHasRule").toInt() != 1 || Text(field("DepartureTime")).isEmpty())
            continue;
        TArrangementLineData line;
        line.State = AParams.State;
        line.ReferenceNumber = AParams.Referencenumber;
        line.GuestNumber = AParams.GuestNumber;
        line.ArrangementLineNumber = field("ArrangementLineNumber").toInt();
        line.Date = Text(field("Date"));
        line.Time = Text(field("Time"));
        line.DepartureTime = Text(field("DepartureTime"));
        line.WareNumber = field("WareNumber").toInt();
        line.Pieces = field("Pieces").toInt();
        line.WareHasRule = true;
        QString text;
        if (!TArrangementAvailability::CheckArrLineWareRuleAvailability(line, text, false) && !text.isEmpty())
            warnings << text;
    }
    return warnings.join(QStringLiteral("\r\n"));
}

// The two settings are independent and count as off when not set; with both on, both removals run.
void TArrangementUtilsMX::RemoveArrangementLineDepartments(TDbState* AState, int AReferenceNumber)
{
    if (THotelSetupTX::SettingBool(hsChargePacketDepartmentEnabled, 0))
        RemovePacketChargeDepartments(AState, AReferenceNumber);
    if (THotelSetupTX::SettingBool(hsForceExtraDepartmentOnArrangement, 0))
        RemoveExDepartments(AState, AReferenceNumber);
}

// The closing delete runs once, after all name list pairs have been updated, and also when there
// are none.
void TArrangementUtilsMX::UpdateDeletedArrangementLinesForNamelist(TDbState* AState, int AReferenceNumber)
{
    for (const auto& [guest, line] : TArrangementGenerator::NameListRoomLines(*AState, AReferenceNumber))
        TArrangementLinesDeletedFX::UpdateDeletedLinesForNamelist(AState, AReferenceNumber, guest, line);
    TArrangementLinesDeletedFX::DeleteArrDeletedLineForRoomlines(AState, AReferenceNumber, 0);
}

} // namespace vendrix
