#pragma once
// Lists of texts whose items may carry a value beside their text (often a plain
// integer id, the way pick lists remember a type number), and the helpers that
// join, trim and search them, fill pick lists with folio and payment types and
// read number lists with ranges such as "1,3-5".

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QObject;

namespace vendrix {

// An ordered list of texts, each with an object slot. A slot holds an integer id
// or a QObject pointer that the list does not own (FreeObjects deletes them).
class TStringList {
public:
    struct Item {
        QString Text;
        QVariant Object;
    };

    bool CaseSensitive = false;

    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }
    int Add(const QString& AText, const QVariant& AObject = QVariant());
    const QString& Strings(int AIndex) const { return FItems.at(AIndex).Text; }
    void SetString(int AIndex, const QString& AText) { FItems[AIndex].Text = AText; }
    const QVariant& Objects(int AIndex) const { return FItems.at(AIndex).Object; }
    void SetObject(int AIndex, const QVariant& AObject) { FItems[AIndex].Object = AObject; }
    // The first item whose text equals `text` (following CaseSensitive), or -1.
    int IndexOf(const QString& AText) const;
    QStringList Texts() const;

private:
    QList<Item> FItems;
};

namespace TTStrings {

// APrefix, the items joined by ASeparator, ASuffix; empty for an empty list.
QString ToCSV(const QStringList& AStrings, const QString& ASeparator, const QString& APrefix = QString(),
              const QString& ASuffix = QString());
// Each item without leading and/or trailing blanks and control characters.
void Trim(QStringList& AS);
void TrimLeft(QStringList& AS);
void TrimRight(QStringList& AS);
// AStr occurs in AStrComp (case-sensitive), each read up to its first NUL.
bool StrInStr(const QString& AStr, const QString& AStrComp);
bool StrInStringList(const QString& AStr, const QStringList& AStringList);
// Drops the first (DirectionFwd) or last LineCount lines when there are more;
// every remaining line ends with "\r\n".
QString StripLine(const QString& AValue, int ALineCount, bool ADirectionFwd);
// The folio types a user may choose ("Sales", "Invoice", "Room", "Table"), each
// with its type number in the object slot; the list is emptied first.
void AddFolioType(TStringList& AValue);
// The payment types a user may choose, each with its type number.
void AddPaymentType(TStringList& AValue);
// The command-line parameters holding "/", without their first character; false
// when AParam is null or none was added.
bool ExtractAppParms(QStringList* AParam);
bool ExtractAppParms(QStringList* AParam, const QStringList& AArguments);
// Deletes the QObject of every slot that holds one and clears every slot.
void FreeObjects(TStringList& AStrings);
// The integer in the slot of the item whose text is AStr, or Default.
int GetIdByNameDef(const TStringList& AS, const QString& AStr, int ADefault);
// The numbers of "1, 3-5,8" (with "," and "-"): 1, 3, 4, 5, 8. Any character other
// than blanks, digits and the two delimiters gives an empty list; an empty element
// ends the list; a range that does not read or runs backwards adds nothing.
// Nothing (no list) when the reading fails.
std::optional<QStringList> GetNumbersStringList(const QString& AStr, QChar ADelimiter = QLatin1Char(','),
                                                QChar AContDelimiter = QLatin1Char('-'));
// The same joined by ","; empty when no list results.
QString GetNumbers(const QString& AStr, QChar ADelimiter = QLatin1Char(','), QChar AContDelimiter = QLatin1Char('-'));
// A comma list as whole numbers written anew, for an IN list of a statement: a
// piece that is none becomes -1, which no key has; "-1" for an empty list.
QString WholeNumbers(const QString& ACSV);

} // namespace TTStrings

// The index of the first item at or after StartIndex whose slot holds AObject,
// or -1.
int IndexOfObjectFrom(const TStringList& AStrings, const QVariant& AObject, int AStartIndex);

// The folio type names (by type number 0-7) and payment type names (0-21); fixed
// English texts.
const QStringList& FolioTypeNames();
const QStringList& PaymentTypeNames();

} // namespace vendrix
