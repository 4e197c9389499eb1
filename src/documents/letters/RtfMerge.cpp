/*
 * Merges an RTF template with datasets, variables and functions in three passes. Parse cuts the
 * template into raw byte ranges and marks, TRenderer::Check holds each mark against what the
 * caller supplied, and TRenderer::Render then writes the output. Raw items are just offsets into
 * the template, so the template and the item list must outlive the renderer. A scan is rendered by
 * recursion over the items between its two marks, once per row. Rendering moves the cursors of the
 * caller's datasets, although Merge itself is const; variables and functions have to be registered
 * before it runs.
 */
#include "documents/letters/RtfMerge.h"

#include "core/Currency.h"
#include "core/RtfTokens.h"
#include "data/sets/DataSet.h"
#include "documents/letters/LetterFormats.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The functions here are no QObject members, so the translation context is passed by name.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("TRtfMerge", AText);
}

// One piece of the parsed template. Raw items use Begin and Length; marks leave both at 0 and use
// the name fields instead.
struct TItem {
    enum TKind { Raw, Field, Variable, Function, ScanStart, ScanEnd };
    TKind Kind = Raw;
    // Offset into the template bytes, not into the token the piece came from.
    qsizetype Begin = 0;
    qsizetype Length = 0;
    QString Name; // dataset, variable or function
    QString FieldName;
    QString Format; // a stored pattern, or "$Variable"
    std::vector<TMergeArgument> Arguments;
    // Holds an index into the item list. With scan, raw text and endscan as items 0, 1 and 2, item
    // 0 gets 2 and item 2 gets 0.
    int Match = -1; // the other mark of a scan
};

// Splits at ASeparator outside double quotes.
QStringList SplitOutsideQuotes(const QString& AText, QChar ASeparator)
{
    // The quotes stay in the parts, so that the callers can still tell a constant from a name:
    // "a,b",$c split at the comma gives "a,b" and $c.
    QStringList out;
    QString part;
    bool quoted = false;
    for (const QChar c : AText) {
        if (c == u'"')
            quoted = !quoted;
        if (c == ASeparator && !quoted) {
            out << part;
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when empty. The result therefore has at least one entry, which
    // ParseMark relies on when it takes the first.
    out << part;
    return out;
}

// The length test keeps a single quote character from counting as both the opening and the closing
// one.
bool Quoted(const QString& AText)
{
    return AText.size() >= 2 && AText.startsWith(u'"') && AText.endsWith(u'"');
}

// Sorts an argument by its first character. A constant has its value at once; variables and fields
// get their Text in TRenderer::Call, when the current row is known.
TMergeArgument ArgumentOf(const QString& AText)
{
    TMergeArgument a;
    const QString t = AText.trimmed();
    if (t.startsWith(u'$')) {
        a.Kind = TMergeArgument::Variable;
        a.Name = t.mid(1).trimmed();
    } else if (Quoted(t)) {
        a.Kind = TMergeArgument::Constant;
        a.Name = t.mid(1, t.size() - 2);
        a.Text = a.Name;
    } else {
        a.Kind = TMergeArgument::Field;
        a.Name = t;
    }
    return a;
}

QString MarkText(const QString& AInner)
{
    return QStringLiteral("<<") + AInner + QStringLiteral(">>");
}

// Turns the text between the angle brackets into an item. The order of the tests matters: scan,
// endscan and $ are recognised first, then a call by its parentheses, and what is left must be
// Dataset.Field with an optional format.
TItem ParseMark(const QString& AInner)
{
    TItem item;
    const QString t = AInner.trimmed();
    const auto bad = [&] { return ERtfMergeError(Tr("%1 is no merge field").arg(MarkText(AInner))); };
    if (t.startsWith(QLatin1String("scan "), Qt::CaseInsensitive)) {
        item.Kind = TItem::ScanStart;
        item.Name = t.mid(5).trimmed();
        if (item.Name.isEmpty())
            throw bad();
        return item;
    }
    if (t.compare(QLatin1String("endscan"), Qt::CaseInsensitive) == 0) {
        item.Kind = TItem::ScanEnd;
        return item;
    }
    if (t.startsWith(u'$')) {
        item.Kind = TItem::Variable;
        item.Name = t.mid(1).trimmed();
        if (item.Name.isEmpty())
            throw bad();
        return item;
    }
    // A call needs a name before the parenthesis. For QRCode($QRParams) the parenthesis is at 6 of
    // 17 characters, so the arguments are the 9 characters from position 7.
    const qsizetype open = t.indexOf(u'(');
    if (open > 0 && t.endsWith(u')')) {
        item.Kind = TItem::Function;
        item.Name = t.left(open).trimmed();
        const QString args = t.mid(open + 1, t.size() - open - 2);
        // Splitting an empty list would yield one empty argument, so Name() is kept at no
        // arguments here.
        if (!args.trimmed().isEmpty())
            for (const QString& a : SplitOutsideQuotes(args, u','))
                item.Arguments.push_back(ArgumentOf(a));
        return item;
    }
    // A colon inside a quoted pattern does not split, so "hh:nn" arrives whole as the second part.
    const QStringList parts = SplitOutsideQuotes(t, u':');
    const QString field = parts.at(0).trimmed();
    const qsizetype dot = field.indexOf(u'.');
    // Both sides of the first dot must hold text, and at most one format may follow.
    if (dot <= 0 || dot == field.size() - 1 || parts.size() > 2)
        throw bad();
    item.Kind = TItem::Field;
    item.Name = field.left(dot).trimmed();
    item.FieldName = field.mid(dot + 1).trimmed();
    // A quoted pattern loses its quotes, while a variable keeps its $, by which Check and
    // FieldValue know that the pattern has to be looked up.
    if (parts.size() == 2) {
        const QString format = parts.at(1).trimmed();
        if (Quoted(format))
            item.Format = format.mid(1, format.size() - 2);
        else if (format.startsWith(u'$'))
            item.Format = format;
        else
            throw bad();
    }
    return item;
}

// Also true for empty text, which is what remains when a mark ends its run.
bool OnlyLineBreaks(const QByteArray& AText)
{
    for (const char c : AText)
        if (c != '\r' && c != '\n')
            return false;
    return true;
}

// The template as raw pieces and marks; scans are matched within their group.
std::vector<TItem> Parse(const QByteArray& ATemplate)
{
    const TRtfTokens tokens = TRtfTokenReader::Read(ATemplate);
    if (!tokens.Ok)
        throw ERtfMergeError(tokens.Error);
    std::vector<TItem> items;
    // The stack of open groups by number, 0 being the level outside them. Numbers are not reused:
    // in {a}{b} the groups are 1 and 2, so a scan opened in one cannot be closed in its neighbour,
    // which a mere depth count would allow.
    std::vector<int> groups{0};
    int nextGroup = 1;
    struct TOpen {
        int Item;
        int Group;
    };
    std::vector<TOpen> scans;
    // Set after a scan or endscan mark while the next \par still belongs to it. Other control
    // words, group braces and real text clear it.
    bool dropPar = false;
    // Joins a piece to the previous raw item when they touch in the template. A dropped \par
    // leaves a gap, so the text after it starts an item of its own and the \par is not written.
    const auto raw = [&](qsizetype ABegin, qsizetype ALength) {
        if (ALength <= 0)
            return;
        if (!items.empty() && items.back().Kind == TItem::Raw && items.back().Begin + items.back().Length == ABegin) {
            items.back().Length += ALength;
            return;
        }
        TItem r;
        r.Begin = ABegin;
        r.Length = ALength;
        items.push_back(r);
    };
    for (const TRtfToken& token : tokens.Tokens) {
        if (token.Kind == TRtfTokenKind::GroupOpen)
            groups.push_back(nextGroup++);
        else if (token.Kind == TRtfTokenKind::GroupClose)
            groups.pop_back();
        if (dropPar && token.Kind == TRtfTokenKind::ControlWord && token.Word == "par") {
            dropPar = false;
            continue;
        }
        if (token.Kind != TRtfTokenKind::Text) {
            dropPar = false;
            raw(token.Begin, token.Length);
            continue;
        }
        const QByteArray text = ATemplate.mid(token.Begin, token.Length);
        qsizetype at = 0;
        while (true) {
            const qsizetype open = text.indexOf("<<", at);
            if (open < 0)
                break;
            // The search stays inside this text token. A formatting change within a mark ends the
            // token and so leads to the error below.
            const qsizetype close = text.indexOf(">>", open + 2);
            if (close < 0)
                throw ERtfMergeError(Tr("A merge field is not closed in the same run of text: %1")
                                         .arg(QString::fromLatin1(text.mid(open))));
            raw(token.Begin + at, open - at);
            // Latin-1 gives one character per byte, and line breaks in the RTF source are no part
            // of the mark's name.
            QString inner = QString::fromLatin1(text.mid(open + 2, close - open - 2));
            inner.remove(u'\r').remove(u'\n');
            TItem item = ParseMark(inner);
            // The position the item gets when it is pushed below; both marks of a scan are linked
            // by it.
            const int index = int(items.size());
            if (item.Kind == TItem::ScanStart) {
                scans.push_back({index, groups.back()});
                dropPar = true;
            } else if (item.Kind == TItem::ScanEnd) {
                // The innermost open scan has to be closed first, and in the group it was opened
                // in. Otherwise repeating the region would repeat unbalanced braces.
                if (scans.empty() || scans.back().Group != groups.back())
                    throw ERtfMergeError(Tr("<<endscan>> has no <<scan>> in the same group"));
                item.Match = scans.back().Item;
                items[scans.back().Item].Match = index;
                scans.pop_back();
                dropPar = true;
            } else {
                dropPar = false;
            }
            items.push_back(std::move(item));
            at = close + 2;
        }
        // Line breaks after a mark do not end the wait for its \par, though they are still copied
        // as raw text. A token without marks comes here whole, since at is still 0.
        const QByteArray rest = text.mid(at);
        if (!OnlyLineBreaks(rest))
            dropPar = false;
        raw(token.Begin + at, token.Length - at);
    }
    if (!scans.empty())
        throw ERtfMergeError(
            Tr("<<scan %1>> is not closed by <<endscan>> in the same group").arg(items[scans.back().Item].Name));
    return items;
}

// Writes bytes as hex digits in lines of 128, that is 64 bytes each. 100 bytes give 200 digits, a
// line of 128 and one of 72.
QString Hex(const QByteArray& ABytes)
{
    QString out;
    const QByteArray hex = ABytes.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += QString::fromLatin1(hex.mid(i, 128)) + QStringLiteral("\r\n");
    return out;
}

// Keeps references to everything it works on, so it must not outlive the Merge call that builds
// it.
class TRenderer {
public:
    TRenderer(const TRtfMerge& AMerge, const QByteArray& ATemplate, const std::vector<TItem>& AItems,
              const std::vector<TMergeSource>& ASources, const std::map<QString, TMergeFunction>& AFunctions)
        : FMerge(AMerge), FTemplate(ATemplate), FItems(AItems), FSources(ASources), FFunctions(AFunctions)
    {
    }

    // Runs before the first byte is written and looks at the marks inside scans too, so a wrong
    // name is reported even when the dataset has no rows.
    void Check() const
    {
        for (const TItem& item : FItems) {
            if (item.Kind == TItem::Field || item.Kind == TItem::ScanStart)
                CheckSource(item);
            if (item.Kind == TItem::Variable)
                CheckVariable(item.Name);
            if (item.Kind == TItem::Field && item.Format.startsWith(u'$'))
                CheckVariable(item.Format.mid(1));
            if (item.Kind == TItem::Function)
                CheckFunction(item);
        }
    }

    // Writes the items from AFrom up to, but not including, ATo. Scan calls it again for the
    // region's body, which is how nested scans work.
    void Render(int AFrom, int ATo, TRtfTokenWriter& AOut) const
    {
        for (int i = AFrom; i < ATo; ++i) {
            const TItem& item = FItems[size_t(i)];
            switch (item.Kind) {
            case TItem::Raw:
                AOut.AppendSource(FTemplate, item.Begin, item.Length);
                break;
            case TItem::Field:
                AOut.AppendText(FieldValue(item.Name, item.FieldName, item.Format));
                break;
            case TItem::Variable:
                AOut.AppendText(FMerge.Variable(item.Name));
                break;
            case TItem::Function:
                WriteValue(Call(item), AOut);
                break;
            case TItem::ScanStart:
                Scan(item, i, AOut);
                // Scan has written the body, so the loop continues behind the endscan: with marks
                // at 3 and 7 it renders 4 to 6, and the next item here is 8.
                i = item.Match;
                break;
            case TItem::ScanEnd:
                break;
            }
        }
    }

private:
    void CheckSource(const TItem& AItem) const
    {
        const TMergeSource* source = TRtfMerge::FindSource(FSources, AItem.Name);
        if (!source)
            throw ERtfMergeError(Tr("The template names the unknown dataset %1").arg(AItem.Name));
        // Fields can be checked just on an open dataset. A null or closed one passes, and its
        // marks come out empty.
        if (AItem.Kind == TItem::Field && source->Data && source->Data->Active()
            && !source->Data->FieldExists(AItem.FieldName)) {
            (void)source->Data->FieldByName(AItem.FieldName); // raises the dataset's own "not found"
            throw ERtfMergeError(Tr("The template names the unknown field %1.%2").arg(AItem.Name, AItem.FieldName));
        }
    }

    void CheckVariable(const QString& AName) const
    {
        if (!FMerge.HasVariable(AName))
            throw ERtfMergeError(Tr("The template names the unknown variable %1").arg(AName));
    }

    void CheckFunction(const TItem& AItem) const
    {
        const auto it = FFunctions.find(AItem.Name.toLower());
        if (it == FFunctions.end())
            throw ERtfMergeError(Tr("The template calls the unknown function %1").arg(AItem.Name));
        const int count = int(AItem.Arguments.size());
        if (count < it->second.MinArguments || count > it->second.MaxArguments)
            throw ERtfMergeError(Tr("%1 takes %2 to %3 arguments, the template gives %4")
                                     .arg(AItem.Name)
                                     .arg(it->second.MinArguments)
                                     .arg(it->second.MaxArguments)
                                     .arg(count));
        for (const TMergeArgument& a : AItem.Arguments) {
            if (a.Kind == TMergeArgument::Variable)
                CheckVariable(a.Name);
        }
    }

    // Gives empty text when the dataset is absent, closed or past its last row, so a field outside
    // a scan does not fail on an empty dataset.
    QString FieldValue(const QString& ASource, const QString& AField, const QString& AFormat) const
    {
        const TMergeSource* source = TRtfMerge::FindSource(FSources, ASource);
        if (!source || !source->Data || !source->Data->Active() || source->Data->Eof())
            return {};
        const QString pattern = AFormat.startsWith(u'$') ? FMerge.Variable(AFormat.mid(1)) : AFormat;
        return FMerge.FieldText(source->Data->FieldByName(AField), pattern);
    }

    TMergeValue Call(const TItem& AItem) const
    {
        // The arguments are resolved in a copy: the parsed item stays as it was and is resolved
        // afresh for the next row of a scan.
        std::vector<TMergeArgument> arguments = AItem.Arguments;
        for (TMergeArgument& a : arguments) {
            if (a.Kind == TMergeArgument::Variable) {
                a.Text = FMerge.Variable(a.Name);
            } else if (a.Kind == TMergeArgument::Field) {
                const qsizetype dot = a.Name.indexOf(u'.');
                a.Text = dot > 0 ? FieldValue(a.Name.left(dot), a.Name.mid(dot + 1), QString()) : QString();
            }
        }
        // Check has made sure that the name is registered, so at() finds it.
        return FFunctions.at(AItem.Name.toLower()).OnCalculate(arguments);
    }

    // A picture takes precedence over text. Its size is given twice, in pixels for the bitmap and
    // in twips for the size on the page, and the image data follows as hex digits.
    static void WriteValue(const TMergeValue& AValue, TRtfTokenWriter& AOut)
    {
        if (AValue.Png.isEmpty()) {
            AOut.AppendText(AValue.Text);
            return;
        }
        AOut.AppendBytes(QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\r\n")
                             .arg(AValue.PixelSize.width())
                             .arg(AValue.PixelSize.height())
                             .arg(AValue.Twips.width())
                             .arg(AValue.Twips.height())
                             .toLatin1());
        AOut.AppendBytes(Hex(AValue.Png).toLatin1());
        AOut.AppendBytes("}");
    }

    void Scan(const TItem& AItem, int AIndex, TRtfTokenWriter& AOut) const
    {
        // Check has already refused unknown names, so the source exists here; its dataset may
        // still be null.
        TDataSet* data = TRtfMerge::FindSource(FSources, AItem.Name)->Data;
        if (!data || !data->Active())
            return;
        data->First();
        if (FMerge.OnScanBefore)
            FMerge.OnScanBefore(AItem.Name, *data);
        for (; !data->Eof(); data->Next())
            Render(AIndex + 1, AItem.Match, AOut);
        // Back to the first row, so that marks after the region read a row again instead of
        // standing at the end and coming out empty.
        data->First();
    }

    const TRtfMerge& FMerge;
    const QByteArray& FTemplate;
    const std::vector<TItem>& FItems;
    const std::vector<TMergeSource>& FSources;
    const std::map<QString, TMergeFunction>& FFunctions;
};

} // namespace

void TRtfMerge::CreateVariable(const QString& AName, const QString& AValue)
{
    FVariables[AName.toLower()] = AValue;
}

QString TRtfMerge::Variable(const QString& AName) const
{
    const auto it = FVariables.find(AName.toLower());
    return it == FVariables.end() ? QString() : it->second;
}

bool TRtfMerge::HasVariable(const QString& AName) const
{
    return FVariables.count(AName.toLower()) > 0;
}

void TRtfMerge::AddFunction(const TMergeFunction& AFunction)
{
    FFunctions[AFunction.Name.toLower()] = AFunction;
}

// The first match wins when two sources differ just in case.
const TMergeSource* TRtfMerge::FindSource(const std::vector<TMergeSource>& ASources, const QString& AName)
{
    for (const TMergeSource& source : ASources)
        if (source.Name.compare(AName, Qt::CaseInsensitive) == 0)
            return &source;
    return nullptr;
}

// Chooses the text by the value's type. Stored patterns apply to dates and times; amounts and
// floating-point numbers get two decimals, and other types take QVariant's own text, without the
// locale.
QString TRtfMerge::FieldText(const QVariant& AValue, const QString& AStoredPattern) const
{
    if (AValue.isNull())
        return {};
    // An amount to its two shown decimals, rounded once from its own four.
    if (AValue.metaType() == QMetaType::fromType<TCurrency>())
        return Locale.toString(AValue.value<TCurrency>().Round(2).ToDouble(), 'f', 2);
    switch (AValue.typeId()) {
    case QMetaType::QDate:
        return AStoredPattern.isEmpty()
                   ? Locale.toString(AValue.toDate(), QLocale::ShortFormat)
                   : LetterFormats::FormatDateTime(Locale, AValue.toDate().startOfDay(), AStoredPattern);
    case QMetaType::QDateTime: {
        const QDateTime value = AValue.toDateTime();
        if (!AStoredPattern.isEmpty())
            return LetterFormats::FormatDateTime(Locale, value, AStoredPattern);
        // A time of exactly midnight counts as no time: the date stands alone, while 14:30 would
        // be shown with it.
        if (value.time() == QTime(0, 0))
            return Locale.toString(value.date(), QLocale::ShortFormat);
        return Locale.toString(value, QLocale::ShortFormat);
    }
    case QMetaType::QTime:
        return AStoredPattern.isEmpty() ? Locale.toString(AValue.toTime(), QLocale::ShortFormat)
                                        : LetterFormats::FormatDateTime(
                                            Locale, QDateTime(QDate(2000, 1, 1), AValue.toTime()), AStoredPattern);
    case QMetaType::Double:
    case QMetaType::Float:
        return Locale.toString(AValue.toDouble(), 'f', 2);
    default:
        return AValue.toString();
    }
}

// Parse and Check raise before the writer exists, and an exception during Render discards it, so a
// caller gets a complete document or none.
QByteArray TRtfMerge::Merge(const QByteArray& ATemplate, const std::vector<TMergeSource>& ASources) const
{
    const std::vector<TItem> items = Parse(ATemplate);
    TRenderer renderer(*this, ATemplate, items, ASources, FFunctions);
    renderer.Check();
    TRtfTokenWriter out;
    renderer.Render(0, int(items.size()), out);
    return out.Take();
}

} // namespace vendrix
