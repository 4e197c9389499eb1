#pragma once
// The program's named command-line arguments, written "/Name:Value" or "-Name:Value"
// by the suite's other modules (for example /PrinterName:Kitchen1), read by name.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vendrix {

class TCmdParamList {
public:
    // Fills the list from the program's command line.
    void Init();
    // The same from AArguments; the first is the program and is skipped.
    void Init(const QStringList& AArguments);

    // The value of the first entry with that name, ignoring case; "" when absent.
    QString Values(const QString& AName) const;
    // Sets the value of the first entry with that name or adds one; an empty value
    // removes the entry.
    void SetValues(const QString& AName, const QString& AValue);
    int Count() const { return static_cast<int>(FItems.size()); }
    QString Names(int AIndex) const { return FItems.value(AIndex).first; }

    // The entries as arguments again: "/Name:Value" each in double quotes, separated
    // by one blank.
    QString AsFileString() const;

    // The first of AArguments (none of them the program) that is not a named
    // argument "/Name" or "/Name:Value" with a name of letters, digits and "_";
    // empty when all are.
    static QString FirstForeignArgument(const QStringList& AArguments);

private:
    qsizetype IndexOfName(const QString& AName) const;

    QList<QPair<QString, QString>> FItems;
};

} // namespace vendrix
