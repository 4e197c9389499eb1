/*
 * Turns a settlement file into Teller rows in three stages: the constructor loads the column map,
 * ReadFile splits, filters and converts the text into FRecords, and DoImport looks for repeats and
 * stores the result. The stages share state through members: FMap and FDecimalSeparator steer
 * ToRecord, while FHash, FRecordCount and FRecords carry what was read into DoImport. CSVFileName
 * must be set between construction and DoImport. Failures travel as exceptions, so a stage can
 * rely on the one before it having succeeded.
 */
#include "reports/TellerFileImport.h"

#include "cashbox/cards/CreditCard.h"
#include "core/Checksum.h"
#include "data/XState.h"
#include "uisettings/UISettingFX.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

namespace vendrix {

namespace {

// The class named in the EOrvantaExceptions thrown here. ReadFile and ToRecord give "DoImport" as
// the method, the public call they run under.
const QString kClass = QStringLiteral("TTellerFileImport");

// The context string must equal the one in the QT_TRANSLATE_NOOP marks in ToRecord, otherwise the
// words marked there are not found when refuse translates them.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TTellerFileImport", AText);
}

// The import record's fields, in order; those the import does not store are
// read all the same, so that a map may name them.
const QStringList kFields = {
    QStringLiteral("RecordType"),
    QStringLiteral("ReceivingDate"),
    QStringLiteral("BatchNumber"),
    QStringLiteral("Fieldx1"),
    QStringLiteral("Fieldx2"),
    QStringLiteral("CardNumber"),
    QStringLiteral("Currency"),
    QStringLiteral("Amount"),
    QStringLiteral("DebitCredit"),
    QStringLiteral("TransactionNumber"),
    QStringLiteral("DateTimeTransaction"),
    QStringLiteral("MessageType"),
    QStringLiteral("MessageTypeText"),
    QStringLiteral("Fieldx3"),
    QStringLiteral("TerminalNumber"),
    QStringLiteral("Merchant1"),
    QStringLiteral("Merchant2"),
    QStringLiteral("MerchantName"),
    QStringLiteral("AdviceNumber"),
    QStringLiteral("TransTypeCode"),
    QStringLiteral("MerchentReferenceNumber"),
    QStringLiteral("Fieldx4"),
    QStringLiteral("Fieldx5"),
    QStringLiteral("Fieldx6"),
};

// Compared as a number after toInt, so "0110" in the file counts as this type too.
constexpr int kTransactionRecord = 110;

// Stricter than toInt, which also takes a sign or surrounding blanks: "+5" and " 5" fail here.
// Digits of other scripts fail as well.
bool AllDigits(const QString& AText)
{
    // Without this test the loop would accept an empty text.
    if (AText.isEmpty())
        return false;
    for (const QChar c : AText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A receiving date as acquirers write it: "yyyymmdd" (else "ddmmyyyy"), "ddmmyy"
// (year 20yy), or ten characters with any one-character separators, year first
// ("2026-05-17") or last ("17.05.2026"). Invalid for anything else.
QDate ReceivingDate(const QString& AText)
{
    const QString t = AText.trimmed();
    if (t.size() == 8 && AllDigits(t)) {
        // Year first is tried first. "17052026" gives month 20 here, which is invalid, and so
        // falls through to 17 May 2026. A day-first date in a year 20yy cannot be mistaken,
        // because its "20" lands on the month.
        const QDate ymd(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
        return ymd.isValid() ? ymd : QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    }
    if (t.size() == 6 && AllDigits(t))
        return QDate(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    if (t.size() == 10) {
        // The characters at positions 4 and 7 (below, 2 and 5) are not looked at, which is what
        // admits any separator. "17.05.2026" fails here because its first four characters, "17.0",
        // are not all digits.
        if (AllDigits(t.left(4)) && AllDigits(t.mid(5, 2)) && AllDigits(t.mid(8, 2)))
            return QDate(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
        if (AllDigits(t.left(2)) && AllDigits(t.mid(3, 2)) && AllDigits(t.mid(6, 4)))
            return QDate(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    }
    return QDate();
}

// The moment of a card's use: "YYMMDDhhmmss" (year 20YY).
QDateTime TransactionMoment(const QString& AText)
{
    // "260517143005" becomes 17 May 2026, 14:30:05. A wrong length, a non-digit or an impossible
    // date or time gives an invalid QDateTime, which ToRecord refuses.
    const QString t = AText.trimmed();
    if (t.size() != 12 || !AllDigits(t))
        return QDateTime();
    const QDate day(2000 + t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
    const QTime time(t.mid(6, 2).toInt(), t.mid(8, 2).toInt(), t.mid(10, 2).toInt());
    if (!day.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(day, time);
}

} // namespace

// The message is the same for both causes; the reason, which tells a repeated file from a repeated
// batch, is kept apart so that a caller can build a question from it.
TAlreadyImportedException::TAlreadyImportedException(const QString& AReason)
    : Exception(Text("Selected Teller file already imported")), FReason(AReason)
{
}

TUINotFoundException::TUINotFoundException() : Exception(Text("Teller import ini file not found")) {}

TNothingToImportException::TNothingToImportException() : Exception(Text("Nothing to import")) {}

// The names match the map's without regard to case, since the constructor and ToRecord both
// convert to lower case. The spelling must otherwise agree with the names ToRecord asks for,
// "MerchentReferenceNumber" included.
const QStringList& TTellerFileImport::FieldNames()
{
    return kFields;
}

// Walks the text once, character by character, with quoted as its state. A quote need not open the
// field: ab"c,d" yields the single field abc,d. Blanks around a field are kept here and trimmed by
// the callers.
bool TTellerFileImport::ReadCsv(const QString& AText, QList<TCsvRecord>& ARecords, int& ALine)
{
    ARecords.clear();
    int line = 1;
    TCsvRecord record;
    QString field;
    bool quoted = false;
    // Set by a quote or a non-blank character. It tells a line holding just "" (a record with one
    // empty field) from a blank line (no record).
    bool anything = false;
    record.Line = 1;
    // Closes the last field, which no comma follows, and then the record. The reset also clears
    // Line, so the caller must set it again before the next record begins.
    const auto endRecord = [&] {
        record.Fields << field;
        // A line with nothing on it is no record.
        if (anything || record.Fields.size() > 1)
            ARecords << record;
        record = TCsvRecord{};
        field.clear();
        anything = false;
    };
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Looks one character ahead: a doubled quote adds one quote and skips the second,
                // while a single one ends the quoted part. Thus "a""b" becomes a"b.
                if (i + 1 < AText.size() && AText[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Line breaks inside quotes belong to the field but still count, so that the
                // records after it report their true line in the file.
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            anything = true;
        } else if (c == QLatin1Char(',')) {
            record.Fields << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < AText.size() && AText[i + 1] == QLatin1Char('\n')) {
            // Drops the CR of a CRLF pair, and the LF then ends the record. A CR on its own stays
            // in the field.
            continue;
        } else if (c == QLatin1Char('\n')) {
            endRecord();
            record.Line = ++line;
        } else {
            field += c;
            if (!c.isSpace())
                anything = true;
        }
    }
    if (quoted) {
        // The line on which the unfinished record starts, which may lie before the line of the
        // open quote.
        ALine = record.Line;
        return false;
    }
    // Takes in a last line without a line break. After a final line break there is nothing
    // pending, and endRecord drops the empty record.
    endRecord();
    return true;
}

// Loads the map from the first setting row named "Teller". Without one the object is still built
// and DoImport reports it, but a map with a bad separator or column number throws from here.
TTellerFileImport::TTellerFileImport()
{
    TUISettingFX settings(TXState::GetDefaultState());
    settings.SelectByType(uistTellerImport);
    settings.Open();
    QByteArray map;
    for (; !settings.Eof(); settings.Next())
        if (settings.FieldByName(QStringLiteral("Name")).toString().trimmed() == QLatin1String("Teller")) {
            map = settings.FieldByName(QStringLiteral("Setting")).toByteArray();
            FMapFound = true;
            break;
        }
    if (!FMapFound)
        return;
    // Splitting at LF is enough for CRLF text too, since trimming removes the CR.
    for (const QString& raw : QString::fromUtf8(map).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Section heads and remarks of an ini text are no map lines.
        if (line.isEmpty() || equals < 1 || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('[')))
            continue;
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (name.compare(QLatin1String("DecimalSeparator"), Qt::CaseInsensitive) == 0) {
            if (value.size() != 1)
                throw EOrvantaException(kClass, QStringLiteral("Create"),
                                        QStringLiteral("the map's decimal separator is not one character"));
            FDecimalSeparator = value[0];
            continue;
        }
        bool ok = false;
        const int column = value.toInt(&ok);
        if (!ok || column < 1)
            throw EOrvantaException(kClass, QStringLiteral("Create"),
                                    QStringLiteral("the map's column of %1 is no column number: %2").arg(name, value));
        // "Amount=8" is stored as amount → 7, the index into TCsvRecord::Fields. A field named
        // twice keeps the later column; a name that ToRecord does not ask for has no effect.
        FMap.insert(name.toLower(), column - 1);
    }
}

void TTellerFileImport::ReadFile()
{
    // Keyed by file name, so a repeat after TAlreadyImportedException uses the records already
    // read and checked, while a new CSVFileName causes a fresh read.
    if (FRead && FReadName == CSVFileName)
        return;
    QFile file(CSVFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EOrvantaException(kClass, QStringLiteral("DoImport"),
                                QStringLiteral("%1 cannot be read: %2").arg(CSVFileName, file.errorString()));
    const QByteArray content = file.readAll();
    // Taken over the raw bytes before decoding, so a file that differs just in its line ends has
    // another hash.
    FHash = Sha256Hex(content);
    QList<TCsvRecord> rows;
    int open = 0;
    if (!ReadCsv(QString::fromUtf8(content), rows, open))
        throw EOrvantaException(kClass, QStringLiteral("DoImport"),
                                Text("Line %1: a quoted field is not closed").arg(open));
    FRecords.clear();
    for (const TCsvRecord& row : rows) {
        // If the map has no RecordType, or the row is too short to reach it, ok stays false and
        // the row is skipped.
        const int column = FMap.value(QStringLiteral("recordtype"), -1);
        bool ok = false;
        const int type = column >= 0 && column < row.Fields.size() ? row.Fields[column].trimmed().toInt(&ok) : 0;
        if (ok && type == kTransactionRecord)
            FRecords << ToRecord(row);
    }
    // Counts rows of all types. A file with rows but none of type 110 therefore does not raise
    // TNothingToImportException and ends with Imported() at 0.
    FRecordCount = int(rows.size());
    FRead = true;
    FReadName = CSVFileName;
}

// Receiving date, batch number, amount and transaction moment must be readable; the first that is
// not throws, which ends the whole read. The other fields are taken as they stand and may be
// empty.
TTellerRecord TTellerFileImport::ToRecord(const TCsvRecord& ARecord) const
{
    const auto field = [&](const char* AName) {
        // An unmapped field and a row too short for its column both read as empty, so a mandatory
        // field fails its own check below.
        const int column = FMap.value(QString::fromLatin1(AName).toLower(), -1);
        return column >= 0 && column < ARecord.Fields.size() ? ARecord.Fields[column].trimmed() : QString();
    };
    // A field that is not what it must be names its line and the file's column.
    const auto refuse = [&](const char* AName, const char* AWhat) {
        const int column = FMap.value(QString::fromLatin1(AName).toLower(), -1);
        // The three texts go into one arg call, so a "%5" within the file's own text is not taken
        // for a placeholder. Column 0 in the message means that the map names no column for the
        // field.
        return EOrvantaException(kClass, QStringLiteral("DoImport"),
                                 Text("Line %1, column %2 (%3): \"%4\" is not %5")
                                     .arg(ARecord.Line)
                                     .arg(column + 1)
                                     .arg(QLatin1String(AName), field(AName), Text(AWhat)));
    };
    TTellerRecord r;
    r.ReceivingDate = ReceivingDate(field("ReceivingDate"));
    if (!r.ReceivingDate.isValid())
        throw refuse("ReceivingDate", QT_TRANSLATE_NOOP("TTellerFileImport", "a date"));
    bool ok = false;
    r.BatchNumber = field("BatchNumber").toInt(&ok);
    if (!ok)
        throw refuse("BatchNumber", QT_TRANSLATE_NOOP("TTellerFileImport", "a whole number"));
    QString amount = field("Amount");
    if (FDecimalSeparator != QLatin1Char('.')) {
        // A point in an amount of another separator is no decimal point.
        if (amount.contains(QLatin1Char('.')))
            amount.clear();
        // With "," as separator, "12,50" becomes "12.50" for FromString, whereas "1.234,50" was
        // emptied above instead of having its point misread. The message still quotes the file's
        // text, because refuse reads the field again.
        amount.replace(FDecimalSeparator, QLatin1Char('.'));
    }
    const std::optional<TCurrency> value = TCurrency::FromString(amount);
    if (!value)
        throw refuse("Amount", QT_TRANSLATE_NOOP("TTellerFileImport", "an amount"));
    r.Amount = *value;
    r.DateTimeTransaction = TransactionMoment(field("DateTimeTransaction"));
    if (!r.DateTimeTransaction.isValid())
        throw refuse("DateTimeTransaction", QT_TRANSLATE_NOOP("TTellerFileImport", "a moment (YYMMDDhhmmss)"));
    // Masked during conversion, so the full number does not get into FRecords.
    r.CardNumber = TCreditCard::MaskCardNumber(field("CardNumber"));
    r.Currency = field("Currency");
    r.DebitCredit = field("DebitCredit");
    r.TransactionNumber = field("TransactionNumber");
    r.MessageType = field("MessageType");
    r.MessageTypeText = field("MessageTypeText");
    r.TerminalNumber = field("TerminalNumber");
    r.Merchant1 = field("Merchant1");
    r.Merchant2 = field("Merchant2");
    r.MerchantName = field("MerchantName");
    r.AdviceNumber = field("AdviceNumber");
    r.TransTypeCode = field("TransTypeCode");
    r.MerchentReferenceNumber = field("MerchentReferenceNumber");
    return r;
}

// The order matters: the map is needed to read, and the hash and batch numbers are known only
// after reading. AAllowIfAlreadyImported skips both repeat checks but none of the field checks.
bool TTellerFileImport::DoImport(bool AAllowIfAlreadyImported)
{
    FImported = 0;
    if (!FMapFound)
        throw TUINotFoundException();
    ReadFile();
    if (FRecordCount == 0)
        throw TNothingToImportException();
    if (!AAllowIfAlreadyImported) {
        TDbState* state = TXState::GetDefaultState();
        if (TTellerFX::HashImported(state, FHash))
            throw TAlreadyImportedException(Text("A file with the same content has already been imported."));
        QList<int> batches;
        // Gathers each batch number once, so the query and the message do not repeat one.
        for (const TTellerRecord& record : FRecords)
            if (!batches.contains(record.BatchNumber))
                batches << record.BatchNumber;
        const QList<int> stored = TTellerFX::BatchesImported(state, batches);
        if (!stored.isEmpty()) {
            QStringList numbers;
            for (const int batch : stored)
                numbers << QString::number(batch);
            throw TAlreadyImportedException(Text("Batch %1 of the selected file has already been imported.")
                                                .arg(numbers.join(QStringLiteral(", "))));
        }
    }
    // Commit is reached only when each Insert has returned. FImported is set after it and so stays
    // 0 when storing fails.
    TXStateGuard work(QStringLiteral("TTellerFileImport.SaveToDB"));
    for (const TTellerRecord& record : FRecords)
        TTellerFX::Insert(work.State(), record, CSVFileName, FHash);
    work.Commit();
    FImported = int(FRecords.size());
    return true;
}

} // namespace vendrix
