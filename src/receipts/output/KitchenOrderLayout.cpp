/*
 * Lays out one printer's kitchen order as plain text lines from its print rows. The heading and
 * the common note come from the first row, the middle from a walk over the rows, and the wrapping
 * helper keeps long texts within the width. The caller's cursor is moved on the way.
 */
#include "receipts/output/KitchenOrderLayout.h"

#include "data/sets/DataSet.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vendrix {

namespace {

QString Text(const char* AText)
{
    return QCoreApplication::translate("vendrix::TKitchenOrderLayout", AText);
}

// A field the print rows lack reads as empty, and so as 0 through Number: a layout without
// RoomNumber simply prints no room.
QString Value(const TDataSet& ARows, const char* AName)
{
    const QString name = QLatin1String(AName);
    return ARows.FieldExists(name) ? ARows.FieldByName(name).toString().trimmed() : QString();
}

int Number(const TDataSet& ARows, const char* AName)
{
    return Value(ARows, AName).toInt();
}

// AText broken into lines of at most AWidth characters, the later ones indented
// by AIndent blanks.
QStringList Wrapped(const QString& AText, int AWidth, int AIndent)
{
    QStringList lines;
    QString rest = AText.simplified();
    QString prefix;
    while (!rest.isEmpty()) {
        // At least one character of room, so that the loop moves on even when the indent fills the
        // whole width.
        const int room = qMax(1, AWidth - int(prefix.size()));
        if (rest.size() <= room) {
            lines << prefix + rest;
            break;
        }
        // The search starts at index room, one past the last character that fits, so a line may
        // fill the room exactly: with room 10, "Fried eggs ham" has a blank at index 10 and breaks
        // into "Fried eggs" and "ham". A word longer than the room has no such blank and is cut at
        // the room.
        int cut = rest.lastIndexOf(QLatin1Char(' '), room);
        if (cut <= 0)
            cut = room;
        lines << prefix + rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
        prefix = QString(AIndent, QLatin1Char(' '));
    }
    return lines;
}

// ALeft and ARight on one line of AWidth, ARight flush right.
QString Spread(const QString& ALeft, const QString& ARight, int AWidth)
{
    // At width 24 "Order 7" (7) and a time of 16 characters leave a gap of 1.
    const int gap = AWidth - int(ALeft.size()) - int(ARight.size());
    return gap >= 1 ? ALeft + QString(gap, QLatin1Char(' ')) + ARight : ALeft + QLatin1Char(' ') + ARight;
}

} // namespace

QStringList KitchenOrderLines(TDataSet& ARows, int AWidth, const QStringList& ACallNotes, const QDateTime& AWhen)
{
    const int width = qBound(24, AWidth, 80);
    QStringList lines;
    ARows.First();
    if (ARows.Eof())
        return lines;
    QString place;
    const int table = Number(ARows, "TableNumber");
    const int chair = Number(ARows, "ChairNumber");
    const int room = Number(ARows, "RoomNumber");
    if (table > 0)
        place = chair > 0 ? Text(QT_TRANSLATE_NOOP("vendrix::TKitchenOrderLayout", "Table %1/%2")).arg(table).arg(chair)
                          : Text(QT_TRANSLATE_NOOP("vendrix::TKitchenOrderLayout", "Table no. %1")).arg(table);
    else if (room > 0)
        place = Text(QT_TRANSLATE_NOOP("vendrix::TKitchenOrderLayout", "Room %1")).arg(room);
    if (!place.isEmpty())
        lines << place;
    lines << Spread(Text(QT_TRANSLATE_NOOP("vendrix::TKitchenOrderLayout", "Order %1"))
                        .arg(Number(ARows, "KitchenStatementNumber")),
                    AWhen.toString(QStringLiteral("dd.MM.yyyy HH:mm")), width);
    const QString waiter = Value(ARows, "UserCode");
    if (!waiter.isEmpty())
        lines << Text(QT_TRANSLATE_NOOP("vendrix::TKitchenOrderLayout", "Waiter: %1")).arg(waiter);
    const QString rule(width, QLatin1Char('-'));
    lines << rule;
    const QString commonNote = Value(ARows, "StatementNote");
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        const QString text = Value(ARows, "TextOverwrite");
        const int pieces = Number(ARows, "Pieces");
        if (text.isEmpty() && pieces == 0)
            continue;
        const QString piecesText = QStringLiteral("%1 x ").arg(pieces, 3);
        lines << Wrapped(piecesText + text, width, int(piecesText.size()));
        const QString note = Value(ARows, "Note");
        if (!note.isEmpty())
            lines << Wrapped(QString(int(piecesText.size()), QLatin1Char(' ')) + QStringLiteral("> ") + note, width,
                             int(piecesText.size()) + 2);
    }
    lines << rule;
    if (!ACallNotes.isEmpty())
        lines << Wrapped(Text(QT_TRANSLATE_NOOP("vendrix::TKitchenOrderLayout", "Call: %1"))
                             .arg(ACallNotes.join(QStringLiteral(", "))),
                         width, 2);
    // Split before wrapping: Wrapped turns line breaks into blanks, which would run the note's own
    // lines together.
    if (!commonNote.isEmpty())
        for (const QString& part : commonNote.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            lines << Wrapped(part, width, 0);
    // The walk ended behind the last row; the caller gets the rows back on the first one.
    ARows.First();
    return lines;
}

} // namespace vendrix
