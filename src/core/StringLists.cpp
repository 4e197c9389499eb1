/*
 * Implements a text list whose items carry a value, and the helpers that fill, search, trim and
 * join such lists or plain Qt string lists. The pick-list fillers take names from FolioTypeNames
 * and PaymentTypeNames by position and put the type number in the slot, where GetIdByNameDef finds
 * it again by text. A typed number list passes from GetNumbers to GetNumbersStringList, which cuts
 * it into tokens, expands ranges read by StrictInt and trims the outcome. The two name lists are
 * the shared state: built on first use and constant from then on.
 */
#include "core/StringLists.h"

#include "core/StringCompare.h"
#include "core/StringTokens.h"

#include <QCoreApplication>
#include <QObject>

namespace vendrix {

// Texts may repeat. The returned index keeps naming this item until Clear, since new items go to
// the end.
int TStringList::Add(const QString& AText, const QVariant& AObject)
{
    FItems.append({AText, AObject});
    return Count() - 1;
}

int TStringList::IndexOf(const QString& AText) const
{
    const Qt::CaseSensitivity cs = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].Text.compare(AText, cs) == 0)
            return i;
    return -1;
}

QStringList TStringList::Texts() const
{
    QStringList texts;
    for (const Item& item : FItems)
        texts << item.Text;
    return texts;
}

namespace {

// Everything up to code 32 counts, so tabs, line breaks and NUL are trimmed too, while a no-break
// space (160) stays.
bool IsBlankOrControl(QChar AC)
{
    return AC.unicode() <= 32;
}

QString TrimmedLeft(const QString& AS)
{
    qsizetype i = 0;
    while (i < AS.size() && IsBlankOrControl(AS[i]))
        ++i;
    return AS.mid(i);
}

QString TrimmedRight(const QString& AS)
{
    qsizetype n = AS.size();
    while (n > 0 && IsBlankOrControl(AS[n - 1]))
        --n;
    return AS.left(n);
}

// Leading blanks are allowed, nothing else but digits.
std::optional<int> StrictInt(const QString& AText)
{
    const QString t = TrimmedLeft(AText);
    if (t.isEmpty() || !TString::IsNumeric(t))
        return std::nullopt;
    bool ok = false;
    const int value = t.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A typed range such as "1-99999999" would otherwise fill memory.
constexpr qsizetype MaxNumbersInList = 100000;

} // namespace

namespace TTStrings {

QString ToCSV(const QStringList& AStrings, const QString& ASeparator, const QString& APrefix, const QString& ASuffix)
{
    if (AStrings.isEmpty())
        return QString();
    return APrefix + AStrings.join(ASeparator) + ASuffix;
}

void Trim(QStringList& AS)
{
    for (QString& s : AS)
        s = TrimmedRight(TrimmedLeft(s));
}

void TrimLeft(QStringList& AS)
{
    for (QString& s : AS)
        s = TrimmedLeft(s);
}

void TrimRight(QStringList& AS)
{
    for (QString& s : AS)
        s = TrimmedRight(s);
}

// The needle comes first, the text searched second. An empty needle never matches, although
// contains() would accept it.
bool StrInStr(const QString& AStr, const QString& AStrComp)
{
    auto uptoNul = [](const QString& s) {
        const qsizetype nul = s.indexOf(QChar(0));
        return nul < 0 ? s : s.left(nul);
    };
    const QString needle = uptoNul(AStr);
    return !needle.isEmpty() && uptoNul(AStrComp).contains(needle);
}

bool StrInStringList(const QString& AStr, const QStringList& AStringList)
{
    for (const QString& item : AStringList)
        if (StrInStr(AStr, item))
            return true;
    return false;
}

// With one line to drop, "a\nb\nc" gives "b\r\nc\r\n" forwards and "a\r\nb\r\n" backwards. When
// ALineCount is zero, negative or not below the number of lines, no line is dropped, but the line
// ends are still rewritten.
QString StripLine(const QString& AValue, int ALineCount, bool ADirectionFwd)
{
    QString text = AValue;
    // "\r\n" must be replaced before a lone "\r"; the other way round each Windows line end would
    // become two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another.
    if (text.endsWith(QLatin1Char('\n')) || text.isEmpty())
        lines.removeLast();
    if (lines.size() > ALineCount && ALineCount > 0) {
        if (ADirectionFwd)
            lines.remove(0, ALineCount);
        else
            lines.remove(lines.size() - ALineCount, ALineCount);
    }
    QString result;
    for (const QString& line : lines)
        result += line + QLatin1String("\r\n");
    return result;
}

void AddFolioType(TStringList& AValue)
{
    AValue.Clear();
    // These numbers are positions in FolioTypeNames and are stored as the ids, so both must stay
    // in step: 5 shows "Table".
    for (int type : {1, 2, 3, 5})
        AValue.Add(FolioTypeNames().at(type), type);
}

void AddPaymentType(TStringList& AValue)
{
    AValue.Clear();
    for (int type : {1, 2, 3, 4, 5, 6, 7, 9, 12, 15, 18, 19, 20, 21})
        AValue.Add(PaymentTypeNames().at(type), type);
}

bool ExtractAppParms(QStringList* AParam)
{
    return ExtractAppParms(AParam, QCoreApplication::arguments());
}

bool ExtractAppParms(QStringList* AParam, const QStringList& AArguments)
{
    if (!AParam)
        return false;
    bool added = false;
    // Argument 0 is the program itself, so reading starts at 1.
    for (qsizetype i = 1; i < AArguments.size(); ++i) {
        if (AArguments[i].contains(QLatin1Char('/'))) {
            AParam->append(AArguments[i].mid(1));
            added = true;
        }
    }
    return added;
}

// An object may sit in one slot only, because each slot deletes what it holds. The items and their
// texts remain.
void FreeObjects(TStringList& AStrings)
{
    for (int i = 0; i < AStrings.Count(); ++i) {
        // A slot with an integer id or without a value yields a null pointer here and is merely
        // cleared.
        if (QObject* object = AStrings.Objects(i).value<QObject*>())
            delete object;
        AStrings.SetObject(i, QVariant());
    }
}

int GetIdByNameDef(const TStringList& AS, const QString& AStr, int ADefault)
{
    const int index = AS.IndexOf(AStr);
    // ADefault stands for a text that is not found; an item found without a readable integer in
    // its slot gives 0.
    return index < 0 ? ADefault : AS.Objects(index).toInt();
}

std::optional<QStringList> GetNumbersStringList(const QString& AStr, QChar ADelimiter, QChar AContDelimiter)
{
    QStringList numbers;
    TSysCharSet valid(u" 0123456789");
    valid.Add(QStringView(&ADelimiter, 1)).Add(QStringView(&AContDelimiter, 1));
    if (!TString::ValidateString(AStr, valid))
        return numbers;

    QString rest = AStr;
    // Each call cuts the token off the front of rest, so the loop ends once rest is used up.
    for (QString token = TString::ResolveNextToken(rest, ADelimiter); !token.isEmpty();
         token = TString::ResolveNextToken(rest, ADelimiter)) {
        if (!token.contains(AContDelimiter)) {
            numbers << token;
            continue;
        }
        QString range = token;
        const auto first = StrictInt(TString::ResolveNextToken(range, AContDelimiter));
        const auto last = StrictInt(TString::ResolveNextToken(range, AContDelimiter));
        if (first && last && *last >= *first) {
            // Checked before anything is added, in 64 bits so that the difference cannot overflow.
            // With an empty list "1-100000" still fits (99999 is below 100000), while "1-100001"
            // gives no list at all.
            if (static_cast<qint64>(*last) - *first >= MaxNumbersInList - numbers.size())
                return std::nullopt;
            // The 64-bit counter lets the loop end even when the range reaches the largest int.
            for (qint64 n = *first; n <= *last; ++n)
                numbers << QString::number(n);
        }
        // Whatever follows the second number is added as it stands: "1-3-7" gives 1, 2, 3, 7.
        if (!range.isEmpty())
            numbers << range;
    }
    // Single tokens were taken over with their blanks, as in "1, 8".
    Trim(numbers);
    return numbers;
}

// Every piece is read as an int and printed again, so no typed text reaches the result: "4, x,07"
// gives "4,-1,7". Empty pieces are skipped, and a number beyond the int range becomes -1 as well.
QString WholeNumbers(const QString& ACSV)
{
    QStringList numbers;
    for (const QString& piece : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = piece.trimmed().toInt(&ok);
        numbers << QString::number(ok ? n : -1);
    }
    return numbers.isEmpty() ? QStringLiteral("-1") : numbers.join(QLatin1Char(','));
}

// An empty text can mean that nothing was listed or that a range was too long; callers who must
// tell these apart use GetNumbersStringList.
QString GetNumbers(const QString& AStr, QChar ADelimiter, QChar AContDelimiter)
{
    const auto numbers = GetNumbersStringList(AStr, ADelimiter, AContDelimiter);
    return numbers ? numbers->join(QLatin1Char(',')) : QString();
}

} // namespace TTStrings

// To walk through all matches, pass the last result plus 1. A negative start counts as 0.
int IndexOfObjectFrom(const TStringList& AStrings, const QVariant& AObject, int AStartIndex)
{
    for (int i = std::max(AStartIndex, 0); i < AStrings.Count(); ++i)
        if (AStrings.Objects(i) == AObject)
            return i;
    return -1;
}

const QStringList& FolioTypeNames()
{
    static const QStringList names = {QStringLiteral("None"),    QStringLiteral("Sales"),
                                      QStringLiteral("Invoice"), QStringLiteral("Room"),
                                      QStringLiteral("Hall"),    QStringLiteral("Table"),
                                      QStringLiteral("Main"),    QStringLiteral("Invalid Reservation")};
    return names;
}

// The position of a name is its payment type number, which AddPaymentType relies on. A name
// inserted or moved would shift the meaning of the numbers after it.
const QStringList& PaymentTypeNames()
{
    static const QStringList names = {QStringLiteral("NotDefined"),
                                      QStringLiteral("Ledger"),
                                      QStringLiteral("Voucher"),
                                      QStringLiteral("Cash"),
                                      QStringLiteral("CreditCard"),
                                      QStringLiteral("Transfer"),
                                      QStringLiteral("Currency"),
                                      QStringLiteral("Other"),
                                      QStringLiteral("SMS"),
                                      QStringLiteral("Cash+"),
                                      QStringLiteral("Checkin deposit"),
                                      QStringLiteral("Wanted deposit"),
                                      QStringLiteral("Received deposit"),
                                      QStringLiteral("Expenses"),
                                      QStringLiteral("Creditor"),
                                      QStringLiteral("Gift Cert. Redeem"),
                                      QStringLiteral("Gift Cert. Cancel"),
                                      QStringLiteral("Gift Cert. Issue"),
                                      QStringLiteral("Orvanta Payment Card"),
                                      QStringLiteral("Acc. Receivable"),
                                      QStringLiteral("No credit"),
                                      QStringLiteral("Bonus")};
    return names;
}

} // namespace vendrix
