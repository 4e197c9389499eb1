/*
 * Holds the booking rows as text cells and applies the rules of entering them. An edit runs
 * through BeginEdit and EndEdit to SelectCell, which fills defaults into the row being left,
 * validates the cell being left and checks the table when the row changes; the cursor moves after
 * all of that has passed. FChanged carries the outcome of the edit from EndEdit to SelectCell.
 * Rows made from seeds or stored lines set their cells directly, without the cell validation. Each
 * handler is tested before its call, so the rows also work with handlers unset.
 */
#include "restaurant/TableRows.h"

#include "core/FormatSettings.h"
#include "core/StringFormat.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TTableRows", AText);
}

// Every row must have kColumnCount cells, because Cell and SetCell check the column against that
// constant and not against the row's own length.
QStringList BlankRow()
{
    QStringList row;
    for (int col = 0; col < TTableRows::kColumnCount; ++col)
        row << QString();
    return row;
}

// The order must follow TColumn, one title per column; the last three belong to the hidden columns
// and are not translated.
QStringList TitleRow()
{
    return {Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "St.")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "Type")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "No.")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "Arr.date")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "Time")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "Dep.date")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "Time")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "Ad.")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "C1")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "c2")),
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "Sm.")),
            QStringLiteral("Mod."),
            QStringLiteral("Id"),
            QStringLiteral("NotAvail")};
}

QString TimeText(const QTime& ATime)
{
    return ATime.toString(QStringLiteral("HH:mm"));
}

} // namespace

TTableRows::TTableRows()
{
    Clear();
}

// A position outside the rows reads as empty text, so callers can ask without checking the range
// first.
QString TTableRows::Cell(int ACol, int ARow) const
{
    if (ARow < 0 || ARow >= RowCount() || ACol < 0 || ACol >= kColumnCount)
        return QString();
    return FRows[ARow][ACol];
}

// Row 0 is refused to protect the titles. A row past the end makes the list grow: with 10 rows,
// writing to row 12 first adds rows 10, 11 and 12.
void TTableRows::SetCell(int ACol, int ARow, const QString& AText)
{
    if (ARow < 1 || ACol < 0 || ACol >= kColumnCount)
        return;
    while (ARow >= RowCount())
        AddRow();
    FRows[ARow][ACol] = AText;
}

// Sets the position as given, with none of the checks and defaults of SelectCell.
void TTableRows::SetCurrent(int ACol, int ARow)
{
    FCol = ACol;
    FRow = ARow;
}

void TTableRows::Clear()
{
    FRows.clear();
    FRows << TitleRow();
    // kStartRowCount includes the title row, so 9 blank booking rows remain.
    while (RowCount() < kStartRowCount)
        AddRow();
    FDeletedLines.clear();
    FCol = colNumber;
    FRow = 1;
}

void TTableRows::RetranslateTitles()
{
    FRows[0] = TitleRow();
}

void TTableRows::AddRow()
{
    FRows << BlankRow();
}

bool TTableRows::IsRowEmpty(int ARow) const
{
    // Rows past the end count as empty, while the title row and negative rows do not; SelectCell
    // and FirstEmptyRow can thus treat the end of the list like a blank row.
    if (ARow < 1 || ARow >= RowCount())
        return ARow >= RowCount();
    // The hidden bookkeeping columns alone do not make a row.
    for (int col = 0; col <= colSmoker; ++col)
        if (!FRows[ARow][col].trimmed().isEmpty())
            return false;
    return true;
}

// Besides the cells of ARow this needs the cursor to stand on a booking row that is not empty. Use
// HasBookingCells for a row judged apart from the cursor.
bool TTableRows::RowIsComplete(int ARow) const
{
    return FRow >= 1 && !IsRowEmpty(FRow) && HasBookingCells(ARow);
}

bool TTableRows::HasBookingCells(int ARow) const
{
    if (IsRowEmpty(ARow))
        return false;
    // The table number is not among the needed cells: a row with a type but no table yet counts as
    // bookable.
    for (int col : {colType, colArrDate, colArrTime, colDepDate, colDepTime})
        if (Cell(col, ARow).trimmed().isEmpty())
            return false;
    return true;
}

// Finds gaps too: with rows 1 and 3 filled it returns 2. When it returns the row count, the
// callers add a row, which then has exactly that index.
int TTableRows::FirstEmptyRow() const
{
    for (int row = 1; row < RowCount(); ++row)
        if (IsRowEmpty(row))
            return row;
    return RowCount();
}

QList<int> TTableRows::FilledRows() const
{
    QList<int> rows;
    for (int row = 1; row < RowCount(); ++row)
        if (!IsRowEmpty(row))
            rows << row;
    return rows;
}

void TTableRows::BeginEdit(int ACol, int ARow)
{
    FEditText = Cell(ACol, ARow);
}

void TTableRows::EndEdit(int ACol, int ARow, const QString& AText)
{
    // Compared with the text BeginEdit kept, so typing the same text again is no change and leaves
    // the modified mark alone.
    FChanged = AText != FEditText;
    SetCell(ACol, ARow, AText);
    if (FChanged)
        SetCell(colModified, ARow, QStringLiteral("1"));
}

// Falls back twice: when the setting is blank, and when QualifyTime makes nothing of it.
QString TTableRows::QualifiedDefault(const QString& ASetting, const QString& AFallback) const
{
    const QString time = TString::QualifyTime(ASetting.trimmed().isEmpty() ? AFallback : ASetting.trimmed());
    return time.isEmpty() ? AFallback : time;
}

QString TTableRows::DefaultDate(int AFromRow, int ACol) const
{
    const QString above = Cell(ACol, AFromRow).trimmed();
    if (above.isEmpty())
        return QString();
    const QDate date = DateOf(ACol, AFromRow);
    if (!date.isValid())
        return QString();
    // A day already past is raised to the system date, so a default never proposes a booking in
    // the past. An unreadable date above gives no default at all.
    return DateText(date < SystemDate ? SystemDate : date);
}

void TTableRows::FillRowDefaults(int ARow, int ATargetCol)
{
    // Row 1 has just the titles above it, and a row without a type is not yet begun, so neither
    // gets defaults.
    if (ARow < 2 || Cell(colType, ARow).trimmed().isEmpty())
        return;
    const int above = ARow - 1;
    // Writes a cell when it is blank and not beyond the target: moving to the departure date fills
    // both dates and the arrival time, but not yet the departure time. An entered value is never
    // overwritten.
    const auto fill = [&](int ACol, const QString& AText) {
        if (ATargetCol >= ACol && Cell(ACol, ARow).trimmed().isEmpty() && !AText.isEmpty())
            SetCell(ACol, ARow, AText);
    };
    // The status comes from the booking and not from the row above, which may be a stored line
    // with a status of its own.
    if (ATargetCol >= colArrDate && Cell(colStatus, ARow).trimmed().isEmpty())
        SetCell(colStatus, ARow, QString::number(Status));
    fill(colArrDate, DefaultDate(above, colArrDate));
    const QString arrival = Cell(colArrTime, above).trimmed();
    fill(colArrTime, arrival.isEmpty() ? QualifiedDefault(ArrivalTimeSetting, QStringLiteral("18:00")) : arrival);
    fill(colDepDate, DefaultDate(above, colDepDate));
    const QString departure = Cell(colDepTime, above).trimmed();
    fill(colDepTime, departure.isEmpty() ? QualifiedDefault(DepartureTimeSetting, QStringLiteral("19:00")) : departure);
    fill(colAdults, Cell(colAdults, above));
    fill(colSmoker, Cell(colSmoker, above));
}

QString TTableRows::TimeCellText(const QString& AText, bool& AOk) const
{
    // A text without a digit is no time, whatever the completion makes of it.
    const QString text = AText.trimmed();
    const QTime time = TString::ToTime(text);
    // The result has two-digit hours, which the comparisons of times as text depend on.
    AOk = time.isValid() && std::any_of(text.begin(), text.end(), [](QChar C) { return C.isDigit(); });
    return AOk ? TimeText(time) : QString();
}

bool TTableRows::ValidateTableCell(int ACol, int ARow, int ATargetCol, bool AChanged)
{
    // The departure time is checked even when unchanged, because leaving it is the point where the
    // availability check is made.
    if ((!AChanged && ACol != colDepTime) || IsRowEmpty(ARow))
        return true;
    SetCell(colModified, ARow, QStringLiteral("1"));
    const QString text = Cell(ACol, ARow).trimmed();
    switch (ACol) {
    case colType:
    case colNumber:
        if (text.isEmpty()) {
            if (CellCleared)
                CellCleared(ACol);
            break;
        }
        if (ACol == colType)
            SetCell(colType, ARow, text.toUpper());
        // The picker opens when the lookup finds nothing. Its outcome does not hold the cursor
        // back: the move is accepted either way.
        if (LookupCell && !LookupCell(ARow, ACol) && PickTable)
            PickTable(ARow);
        break;
    case colArrDate:
    case colDepDate: {
        const QDate date = DateOf(ACol, ARow);
        // An unreadable date stays as typed and does not refuse the move.
        if (!date.isValid())
            break;
        if (date < SystemDate) {
            if (Inform)
                Inform(Tr(
                    QT_TRANSLATE_NOOP("vendrix::TTableRows", "You cannot book in the past!\r\rDate reset to today!")));
            SetCell(ACol, ARow, DateText(SystemDate));
        } else {
            SetCell(ACol, ARow, DateText(date));
        }
        break;
    }
    case colArrTime: {
        bool ok = false;
        const QString arrival = TimeCellText(text, ok);
        // Written before the test, so an unreadable time is blanked and the move refused. An
        // emptied arrival time is refused too, unlike an emptied departure time.
        SetCell(colArrTime, ARow, arrival);
        if (!ok)
            return false;
        const QString departure = Cell(colDepTime, ARow).trimmed();
        // Both are "HH:mm", so comparing texts compares times. A departure not after the arrival
        // becomes arrival plus 30 minutes: 18:00 with 17:30 gives 18:30. QTime wraps at midnight,
        // so 23:45 gives 00:15.
        if (!departure.isEmpty() && departure <= arrival)
            SetCell(colDepTime, ARow, TimeText(TString::ToTime(arrival).addSecs(1800)));
        break;
    }
    case colDepTime: {
        if (text.isEmpty())
            break;
        bool ok = false;
        SetCell(colDepTime, ARow, TimeCellText(text, ok));
        if (!ok)
            return false;
        bool filled = true;
        for (int col = colArrDate; col <= colDepTime; ++col)
            filled = filled && !Cell(col, ARow).trimmed().isEmpty();
        // The table is checked here when the cursor goes on to the right with both dates and times
        // filled; a change of row has its own check in SelectCell.
        if (filled && ATargetCol > colDepTime && CheckTableAvailable && !CheckTableAvailable(ARow, true)) {
            SetCell(colNotAvail, ARow, QStringLiteral("1"));
            return false;
        }
        break;
    }
    case colAdults:
    case colChildren1:
    case colChildren2: {
        bool ok = false;
        const int number = text.toInt(&ok);
        // Text that is no number, an emptied cell included, becomes 0.
        SetCell(ACol, ARow, QString::number(ok ? number : 0));
        break;
    }
    case colSmoker:
        // Any text containing the translated "Y" in either case means yes, so "yes" becomes "Y";
        // everything else, blank included, becomes "N".
        SetCell(colSmoker, ARow, text.toUpper().contains(YesText().toUpper()) ? YesText() : NoText());
        break;
    default:
        break;
    }
    return true;
}

// The status column and the title row cannot be entered. Each refusal leaves FCol and FRow where
// they were, though defaults and normalised texts already written stay.
bool TTableRows::SelectCell(int& ACol, int& ARow)
{
    if (ACol <= colStatus || ARow < 1)
        return false;
    // The skipped column is passed in the direction of travel: from the left on to smoker, from
    // the right back to children 1.
    if (ACol == colChildren2 && !UseChild2)
        ACol = FCol < colChildren2 ? colSmoker : colChildren1;
    // Must come before the validation: a blank departure time gets its default first and is then
    // checked like an entered one.
    FillRowDefaults(FRow, ACol);
    if ((FChanged || FCol == colDepTime) && !ValidateTableCell(FCol, FRow, ACol, FChanged))
        return false;
    FChanged = false;
    if (ACol > colSmoker) {
        // Past the last column: on to the next row.
        if (!RowIsComplete(FRow))
            return false;
        ACol = colType;
        ARow = FRow + 1;
        if (ARow >= RowCount())
            AddRow();
    }
    // A row that is not complete skips the check and can be left for another row.
    if (ARow != FRow && RowIsComplete(FRow)) {
        if (CheckTableAvailable && !CheckTableAvailable(FRow, true)) {
            SetCell(colNotAvail, FRow, QStringLiteral("1"));
            return false;
        }
        SetCell(colNotAvail, FRow, QString());
    }
    // Keeps the rows without gaps: row 5 cannot be entered while row 4 is empty.
    if (ARow > 1 && IsRowEmpty(ARow - 1))
        return false;
    FCol = ACol;
    FRow = ARow;
    return true;
}

// A seed without a table number leaves that cell blank and skips the check; fewer than 1 adult
// becomes 2.
int TTableRows::AddTableRow(const TTableRowSeed& ASeed, const QDate& ADay, const QString& AStart, const QString& AEnd)
{
    const int row = FirstEmptyRow();
    if (row >= RowCount())
        AddRow();
    SetCell(colType, row, ASeed.Type);
    SetCell(colNumber, row, ASeed.ScrTableNumber >= 1 ? QString::number(ASeed.ScrTableNumber) : QString());
    SetCell(colArrDate, row, DateText(ADay));
    SetCell(colDepDate, row, DateText(ADay));
    SetCell(colArrTime, row, AStart);
    SetCell(colDepTime, row, AEnd);
    SetCell(colStatus, row, QString::number(Status));
    SetCell(colAdults, row, QString::number(ASeed.Adults >= 1 ? ASeed.Adults : 2));
    SetCell(colModified, row, QStringLiteral("1"));
    // The handler gets just the row index, so the cells must be filled before the call. The number
    // is dropped after it.
    if (!Cell(colNumber, row).isEmpty() && CheckTableAvailable && !CheckTableAvailable(row, true)) {
        SetCell(colNotAvail, row, QStringLiteral("1"));
        SetCell(colNumber, row, QString());
    }
    return row;
}

void TTableRows::AddTableRowsFromList(const QList<TTableRowSeed>& ASeeds, const QDate& ADay, const QString& AStart,
                                      const QString& AEnd)
{
    // Writes from row 1 on, over what stands there, where AddTableRow looks for the first empty
    // row.
    int row = 1;
    for (const TTableRowSeed& seed : ASeeds) {
        if (row >= RowCount())
            AddRow();
        SetCell(colType, row, seed.Type);
        SetCell(colNumber, row, QString::number(seed.ScrTableNumber));
        SetCell(colArrDate, row, DateText(ADay));
        SetCell(colDepDate, row, DateText(ADay));
        SetCell(colArrTime, row, AStart);
        SetCell(colDepTime, row, AEnd);
        SetCell(colAdults, row, QString::number(seed.Adults >= 1 ? seed.Adults : 2));
        SetCell(colStatus, row, QString::number(Status));
        SetCell(colSmoker, row, NoText());
        SetCell(colModified, row, QStringLiteral("1"));
        if (CheckTableAvailable && !CheckTableAvailable(row, false))
            SetCell(colNotAvail, row, QStringLiteral("1"));
        ++row;
    }
}

// The row starts without the modified mark and carries its line id, by which DeleteTableRow knows
// it as stored. Counts of 0 are shown blank. With a day start of 07:00, 01:30 stored on 2 May
// shows as 1 May.
int TTableRows::AddStoredRow(int AStatus, const QString& AType, int AScrTableNumber, const QDate& AArrivalDate,
                             const QString& AArrivalTime, const QDate& ADepartureDate, const QString& ADepartureTime,
                             int AAdults, int AChildren1, int AChildren2, bool ASmoker, int ALineId)
{
    const int row = FirstEmptyRow();
    if (row >= RowCount())
        AddRow();
    const auto count = [](int AValue) { return AValue > 0 ? QString::number(AValue) : QString(); };
    SetCell(colStatus, row, QString::number(AStatus));
    SetCell(colType, row, AType);
    SetCell(colNumber, row, AScrTableNumber > 0 ? QString::number(AScrTableNumber) : QString());
    SetCell(colArrDate, row, DateText(ShownDate(AArrivalDate, AArrivalTime, DayStart)));
    SetCell(colArrTime, row, AArrivalTime);
    SetCell(colDepDate, row, DateText(ShownDate(ADepartureDate, ADepartureTime, DayStart)));
    SetCell(colDepTime, row, ADepartureTime);
    SetCell(colAdults, row, count(AAdults));
    SetCell(colChildren1, row, count(AChildren1));
    SetCell(colChildren2, row, count(AChildren2));
    SetCell(colSmoker, row, ASmoker ? YesText() : NoText());
    SetCell(colModified, row, QString());
    SetCell(colLineId, row, QString::number(ALineId));
    return row;
}

bool TTableRows::InsertLine()
{
    // On an empty row there is nothing to push down, so this succeeds without adding a row.
    if (IsRowEmpty(FRow))
        return true;
    if (!RowIsComplete(FRow)) {
        if (Inform)
            Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows",
                                        "Line is not filled correctly!\r\rEither fill it correctly or delete it!")));
        return false;
    }
    // The current row moves down by one and FRow stays, so the cursor stands on the new blank row.
    FRows.insert(FRow, BlankRow());
    FCol = colType;
    return true;
}

bool TTableRows::DeleteTableRow(int ARow)
{
    if (ARow < 1 || ARow >= RowCount())
        return false;
    const int line = Cell(colLineId, ARow).toInt();
    if (line > 0) {
        // The stored status goes before the cell's, which serves when no handler is set. A status
        // of 0 to 4, or -1 for no stored line, allows the deletion.
        const int status = LineStatus ? LineStatus(line) : Cell(colStatus, ARow).toInt();
        if (status > 4) {
            if (Inform)
                Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows",
                                            "You can not delete the table line because of its status!")));
            return false;
        }
        // Rows without a line id were never stored and leave no trace here.
        FDeletedLines << line;
    }
    FRows.removeAt(ARow);
    // Makes up for the removed row, so the row count stays the same.
    AddRow();
    return true;
}

QDate TTableRows::DateOf(int ACol, int ARow) const
{
    const QString text = Cell(ACol, ARow).trimmed();
    if (text.isEmpty())
        return QDate();
    // The completed date passes through "yyyyMMdd" so that parsing it does not depend on the short
    // date format.
    return QDate::fromString(TString::QualifyDate(SystemDate, text, QStringLiteral("yyyyMMdd")),
                             QStringLiteral("yyyyMMdd"));
}

QDateTime TTableRows::Moment(int ARow, bool AEnd, bool AShift) const
{
    const int dateCol = AEnd ? colDepDate : colArrDate;
    const QString timeText = TString::QualifyTime(Cell(AEnd ? colDepTime : colArrTime, ARow).trimmed());
    const QDate date = DateOf(dateCol, ARow);
    const QTime time = TString::ToTime(timeText);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // The time is written out again as "HH:mm" because StoredDate compares texts. With day start
    // 07:00, 1 May 01:30 becomes 2 May 01:30 when shifted; 18:00 stays on 1 May.
    return QDateTime(AShift ? StoredDate(date, TimeText(time), DayStart) : date, time);
}

// Compares texts, so both times need two-digit hours: "06:30" lies before "07:00", but "6:30"
// would sort after it and not be shifted.
QDate TTableRows::StoredDate(const QDate& AShown, const QString& ATime, const QString& ADayStart)
{
    return ATime < ADayStart ? AShown.addDays(1) : AShown;
}

// Undoes StoredDate exactly, given the same time and day start.
QDate TTableRows::ShownDate(const QDate& AStored, const QString& ATime, const QString& ADayStart)
{
    return ATime < ADayStart ? AStored.addDays(-1) : AStored;
}

// An invalid date gives an empty text.
QString TTableRows::DateText(const QDate& ADate)
{
    return ADate.toString(TFormatSettings::Current().ShortDateFormat);
}

QString TTableRows::YesText()
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "Y"));
}

QString TTableRows::NoText()
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TTableRows", "N"));
}

} // namespace vendrix
