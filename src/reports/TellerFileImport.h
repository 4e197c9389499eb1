#pragma once
// The import of a card acquirer's settlement file ("Teller"): a comma-separated
// text, the double quote as quote character (RFC 4180), one record per line. A
// column map decides which column of the file feeds which field of a record; it
// is the UISetting row "Teller" of type uistTellerImport (4), whoever's it is,
// whose text holds one "Field=column" line per field (columns counted from 1)
// and optionally "DecimalSeparator=," (the decimal separator of the amounts, "."
// when not given). Records of type 110 are the settled card transactions and
// are stored in Teller; records of any other type are skipped.
//
// A file is imported whole or not at all: every record is read and checked
// before anything is written, and all are written in one unit of work. A file
// counts as imported before when a file of the same content was, or when one
// of its batch numbers is stored already; card numbers are stored masked.

#include "core/OrvantaException.h"
#include "reports/TellerFX.h"

#include <QList>
#include <QString>
#include <optional>

namespace vendrix {

// The file, or one of its batches, was imported before; Reason says which.
class TAlreadyImportedException : public Exception {
public:
    explicit TAlreadyImportedException(const QString& AReason);
    const QString& Reason() const { return FReason; }

private:
    QString FReason;
};

// No column map is stored.
class TUINotFoundException : public Exception {
public:
    TUINotFoundException();
};

// The file holds no record at all.
class TNothingToImportException : public Exception {
public:
    TNothingToImportException();
};

class TTellerFileImport {
public:
    // Reads the column map; nothing is read from a file yet.
    TTellerFileImport();

    // The full path of the file to import.
    QString CSVFileName;

    // Imports the file; true when it got through, every failure is an exception:
    // TAlreadyImportedException unless AAllowIfAlreadyImported,
    // TUINotFoundException, TNothingToImportException, and EOrvantaException for
    // a field that is not what it must be (naming its line and column) or a
    // file that cannot be read. The file is read once, also when a refused
    // import is repeated with AAllowIfAlreadyImported.
    bool DoImport(bool AAllowIfAlreadyImported);

    // The records of type 110 the last DoImport stored.
    int Imported() const { return FImported; }

    // The fields of one record read by the map ("DecimalSeparator" aside), in the
    // order of the import record.
    static const QStringList& FieldNames();
    // The comma-separated records of a text: fields split at commas outside
    // double quotes, a doubled quote inside quotes standing for one, a quoted field
    // spanning line breaks; each record with the line it starts on. Blank lines
    // make no record. False when a quote is left open (ALine names its line).
    struct TCsvRecord {
        int Line = 0;
        QStringList Fields;
    };
    static bool ReadCsv(const QString& AText, QList<TCsvRecord>& ARecords, int& ALine);

private:
    void ReadFile();
    TTellerRecord ToRecord(const TCsvRecord& ARecord) const;

    bool FMapFound = false;
    // Field name (lower case) to the file's column, from 0.
    QHash<QString, int> FMap;
    QChar FDecimalSeparator = QLatin1Char('.');
    // What the file held, read once.
    bool FRead = false;
    QString FReadName;
    QString FHash;
    int FRecordCount = 0;
    QList<TTellerRecord> FRecords;
    int FImported = 0;
};

} // namespace vendrix
