/*
 * Turns the text of a report expression into a tree of nodes and works out its value for the row
 * printing. Parse() runs a recursive descent parser that checks grammar alone; names, fields and
 * functions are looked up later, when Evaluate() walks the tree against an IReportContext. One
 * tree can therefore be evaluated again for each row, while an unknown function raises at
 * evaluation and not at parsing. Functions come from a registry shared by the whole program, keyed
 * by lower-case name, which must be filled before an expression calling them is evaluated.
 */
#include "reports/engine/ReportExpression.h"

#include "core/OrvantaException.h"
#include "reports/engine/ReportFormat.h"

#include <QHash>
#include <QMetaType>
#include <vector>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReportExpression");

struct TFunctionEntry {
    QString Name;
    QString Signature;
    TReportFunction Function;
};

// Created on the first call, so a registration made from another file's static initialiser finds
// the table ready.
QHash<QString, TFunctionEntry>& Functions()
{
    static QHash<QString, TFunctionEntry> functions;
    return functions;
}

bool IsNumber(const QVariant& AValue)
{
    return IsReportNumber(AValue, true);
}

bool IsText(const QVariant& AValue)
{
    return AValue.typeId() == QMetaType::QString;
}

// A number, or a text holding one compared with a number (a database's exact
// numeric text).
bool AsNumber(const QVariant& AValue, const QVariant& AOther, double& ANumber)
{
    // Two texts never count as numbers here, since a text is converted only when the other side is
    // a number. The text 12.50 therefore equals the number 12.5, while the texts 10 and 9 are
    // compared letter by letter, which puts 10 first.
    if (IsNumber(AValue)) {
        ANumber = AValue.toDouble();
        return true;
    }
    bool number = false;
    if (IsText(AValue) && IsNumber(AOther))
        ANumber = AValue.toString().trimmed().toDouble(&number);
    return number;
}

// Gives a negative, zero or positive result, trying numbers first, then dates, then text. A text
// that does not parse as a number falls through to the text comparison, which is case-sensitive.
int Compare(const QVariant& AA, const QVariant& AB)
{
    double a = 0, b = 0;
    if (AsNumber(AA, AB, a) && AsNumber(AB, AA, b))
        return a < b ? -1 : (a > b ? 1 : 0);
    if (AA.typeId() == QMetaType::QDate || AA.typeId() == QMetaType::QDateTime) {
        const QDateTime a = AA.toDateTime(), b = AB.toDateTime();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    return AA.toString().compare(AB.toString());
}

} // namespace

// A unary node has one entry in Args, a binary node two, a call as many as were written; Eval
// indexes them on that basis without checking. Literals use Value alone. Nodes are shared as
// const, so a tree does not change once parsed.
struct TReportExpression::TNode {
    enum TKind { nkLiteral, nkName, nkField, nkCall, nkUnary, nkBinary } Kind = nkLiteral;
    QVariant Value;
    QString Name;   // name, pipeline of a field, function, operator
    QString Member; // field of Pipeline.Field
    std::vector<std::shared_ptr<const TNode>> Args;
};

namespace {

using TNodePtr = std::shared_ptr<const TReportExpression::TNode>;
using TNode = TReportExpression::TNode;

// Each Parse method handles one level of precedence and calls the next tighter one: or, and, not,
// comparison, sum, product, unary minus, primary. "not a = 1 or b" is thus read as (not (a = 1))
// or b. The text is held by reference and must outlive the parser.
class TParser {
public:
    explicit TParser(const QString& AText) : FText(AText) {}

    TNodePtr ParseAll()
    {
        TNodePtr node = ParseOr();
        Skip();
        // Whatever the grammar could not use is an error, so "1 2" raises instead of giving 1.
        if (FPos < FText.size())
            Fail(QStringLiteral("unexpected \"%1\"").arg(FText.mid(FPos)));
        return node;
    }

private:
    const QString& FText;
    qsizetype FPos = 0;

    [[noreturn]] void Fail(const QString& AWhat) const
    {
        throw EOrvantaException(kClass, QStringLiteral("Parse"),
                                QStringLiteral("Expression \"%1\": %2.").arg(FText, AWhat));
    }
    void Skip()
    {
        while (FPos < FText.size() && FText[FPos].isSpace())
            ++FPos;
    }
    // Moves past the token when it is next and reports whether it did; on a miss only leading
    // blanks are consumed, so callers can try one token after another.
    bool Take(const QString& AToken)
    {
        Skip();
        if (!FText.mid(FPos).startsWith(AToken, Qt::CaseInsensitive))
            return false;
        const qsizetype end = FPos + AToken.size();
        // A word token must end where the word ends, otherwise a name such as "order" would be
        // read as "or" followed by "der".
        if (AToken[0].isLetter() && end < FText.size() && (FText[end].isLetterOrNumber() || FText[end] == u'_'))
            return false;
        FPos = end;
        return true;
    }
    static TNodePtr MakeBinary(const QString& AOp, TNodePtr AL, TNodePtr AR)
    {
        auto n = std::make_shared<TNode>();
        n->Kind = TNode::nkBinary;
        n->Name = AOp;
        n->Args = {std::move(AL), std::move(AR)};
        return n;
    }
    TNodePtr ParseOr()
    {
        TNodePtr l = ParseAnd();
        // Looping with the tree so far as the left operand makes equal operators group from the
        // left; in ParseSum this makes 10 - 3 - 2 give 5, not 9.
        while (Take(QStringLiteral("or")))
            l = MakeBinary(QStringLiteral("or"), l, ParseAnd());
        return l;
    }
    TNodePtr ParseAnd()
    {
        TNodePtr l = ParseNot();
        while (Take(QStringLiteral("and")))
            l = MakeBinary(QStringLiteral("and"), l, ParseNot());
        return l;
    }
    TNodePtr ParseNot()
    {
        if (Take(QStringLiteral("not"))) {
            auto n = std::make_shared<TNode>();
            n->Kind = TNode::nkUnary;
            n->Name = QStringLiteral("not");
            n->Args = {ParseNot()};
            return n;
        }
        return ParseCompare();
    }
    TNodePtr ParseCompare()
    {
        TNodePtr l = ParseSum();
        // The two-character operators must come first: if "<" were tried before "<=", it would
        // match and leave "=" where an operand is expected. At most one comparison is taken per
        // level, so "1 < 2 < 3" raises unless parentheses are used.
        for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
            if (Take(QLatin1String(op)))
                return MakeBinary(QLatin1String(op), l, ParseSum());
        }
        return l;
    }
    TNodePtr ParseSum()
    {
        TNodePtr l = ParseProduct();
        for (;;) {
            if (Take(QStringLiteral("+")))
                l = MakeBinary(QStringLiteral("+"), l, ParseProduct());
            else if (Take(QStringLiteral("-")))
                l = MakeBinary(QStringLiteral("-"), l, ParseProduct());
            else
                return l;
        }
    }
    TNodePtr ParseProduct()
    {
        TNodePtr l = ParseUnary();
        for (;;) {
            if (Take(QStringLiteral("*")))
                l = MakeBinary(QStringLiteral("*"), l, ParseUnary());
            else if (Take(QStringLiteral("/")))
                l = MakeBinary(QStringLiteral("/"), l, ParseUnary());
            else
                return l;
        }
    }
    TNodePtr ParseUnary()
    {
        if (Take(QStringLiteral("-"))) {
            auto n = std::make_shared<TNode>();
            n->Kind = TNode::nkUnary;
            n->Name = QStringLiteral("-");
            n->Args = {ParseUnary()};
            return n;
        }
        return ParsePrimary();
    }
    TNodePtr ParsePrimary()
    {
        Skip();
        if (FPos >= FText.size())
            Fail(QStringLiteral("missing operand"));
        auto n = std::make_shared<TNode>();
        const QChar c = FText[FPos];
        if (c == u'(') {
            ++FPos;
            TNodePtr inner = ParseOr();
            if (!Take(QStringLiteral(")")))
                Fail(QStringLiteral("missing \")\""));
            // Parentheses need no node of their own; the shape of the tree already holds the
            // grouping.
            return inner;
        }
        if (c == u'\'') {
            QString text;
            // A doubled quote inside the text stands for one quote, so 'it''s' gives it's. The
            // position ends just past the closing quote.
            for (++FPos;; ++FPos) {
                if (FPos >= FText.size())
                    Fail(QStringLiteral("unterminated text"));
                if (FText[FPos] == u'\'') {
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == u'\'') {
                        text += u'\'';
                        ++FPos;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                text += FText[FPos];
            }
            n->Value = text;
            return n;
        }
        if (c.isDigit()) {
            const qsizetype start = FPos;
            while (FPos < FText.size() && (FText[FPos].isDigit() || FText[FPos] == u'.'))
                ++FPos;
            const QString digits = FText.mid(start, FPos - start);
            // Without a point the literal stays an integer, which lets "+" add whole numbers as
            // integers. A sign is not part of the literal; ParseUnary handles it.
            if (digits.contains(u'.'))
                n->Value = digits.toDouble();
            else
                n->Value = digits.toLongLong();
            return n;
        }
        if (!c.isLetter() && c != u'_')
            Fail(QStringLiteral("unexpected \"%1\"").arg(c));
        const QString name = Identifier();
        if (Take(QStringLiteral("("))) {
            n->Kind = TNode::nkCall;
            n->Name = name;
            if (!Take(QStringLiteral(")"))) {
                do
                    n->Args.push_back(ParseOr());
                while (Take(QStringLiteral(",")));
                if (!Take(QStringLiteral(")")))
                    Fail(QStringLiteral("missing \")\" after the arguments of %1").arg(name));
            }
            return n;
        }
        // The failed Take above has already skipped blanks, so a blank before the point is
        // accepted, but the field name must follow the point directly.
        if (FPos < FText.size() && FText[FPos] == u'.') {
            ++FPos;
            n->Kind = TNode::nkField;
            n->Name = name;
            n->Member = Identifier();
            return n;
        }
        // Tested after the call and field forms, so these words are constants only when they stand
        // alone.
        if (name.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            n->Value = name.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            return n;
        }
        n->Kind = TNode::nkName;
        n->Name = name;
        return n;
    }
    QString Identifier()
    {
        const qsizetype start = FPos;
        while (FPos < FText.size() && (FText[FPos].isLetterOrNumber() || FText[FPos] == u'_'))
            ++FPos;
        if (FPos == start)
            Fail(QStringLiteral("missing name"));
        return FText.mid(start, FPos - start);
    }
};

QVariant Eval(const TNode& ANode, IReportContext& AContext)
{
    switch (ANode.Kind) {
    case TNode::nkLiteral:
        return ANode.Value;
    case TNode::nkName: {
        // A variable hides a pipeline of the same name, and a pipeline hides a field. A pipeline
        // evaluates to a value carrying just its name, which functions turn into a dataset through
        // PipelineArgument().
        QVariant value;
        if (AContext.Variable(ANode.Name, value))
            return value;
        if (AContext.PipelineDataSet(ANode.Name))
            return QVariant::fromValue(TPipelineArgument{ANode.Name});
        return AContext.FieldValue(QString(), ANode.Name);
    }
    case TNode::nkField:
        return AContext.FieldValue(ANode.Name, ANode.Member);
    case TNode::nkCall: {
        // If(condition, then, else) evaluates only the branch it gives.
        if (ANode.Name.compare(QLatin1String("If"), Qt::CaseInsensitive) == 0 && ANode.Args.size() == 3)
            return Eval(*ANode.Args[ReportTruth(Eval(*ANode.Args[0], AContext)) ? 1 : 2], AContext);
        // An If with other than three arguments is looked up here like any function. An unknown
        // name raises only when the call is reached, so one in the branch If skips goes unnoticed.
        const TReportFunction* function = FindReportFunction(ANode.Name);
        if (!function)
            throw EOrvantaException(kClass, QStringLiteral("Evaluate"),
                                    QStringLiteral("Unknown function \"%1\".").arg(ANode.Name));
        QVariantList args;
        for (const auto& arg : ANode.Args)
            args << Eval(*arg, AContext);
        return (*function)(AContext, args);
    }
    case TNode::nkUnary: {
        const QVariant v = Eval(*ANode.Args[0], AContext);
        if (ANode.Name == QLatin1String("not"))
            return !ReportTruth(v);
        return -v.toDouble();
    }
    case TNode::nkBinary:
        break;
    }
    const QString& op = ANode.Name;
    // "and" and "or" are handled before both operands are evaluated below, so the right side is
    // skipped once the left one decides the result.
    if (op == QLatin1String("and"))
        return ReportTruth(Eval(*ANode.Args[0], AContext)) && ReportTruth(Eval(*ANode.Args[1], AContext));
    if (op == QLatin1String("or"))
        return ReportTruth(Eval(*ANode.Args[0], AContext)) || ReportTruth(Eval(*ANode.Args[1], AContext));
    const QVariant l = Eval(*ANode.Args[0], AContext);
    const QVariant r = Eval(*ANode.Args[1], AContext);
    if (op == QLatin1String("+")) {
        // Adds only when both sides are numbers and neither is text; otherwise it joins them as
        // text. 1 + 2 gives 3, 1 + 2.5 gives 3.5, and '5' + 1 gives the text 51.
        if (IsText(l) || IsText(r) || !IsNumber(l) || !IsNumber(r))
            return l.toString() + r.toString();
        if (l.typeId() == QMetaType::Double || r.typeId() == QMetaType::Double)
            return l.toDouble() + r.toDouble();
        return l.toLongLong() + r.toLongLong();
    }
    // The other arithmetic operators work in doubles whatever the operand types, so 7 / 2 gives
    // 3.5 and '5' * 2 gives 10.
    if (op == QLatin1String("-"))
        return l.toDouble() - r.toDouble();
    if (op == QLatin1String("*"))
        return l.toDouble() * r.toDouble();
    // A zero divisor gives 0, so a ratio over an empty total yields a plain number instead of
    // infinity.
    if (op == QLatin1String("/"))
        return r.toDouble() == 0 ? QVariant(0.0) : QVariant(l.toDouble() / r.toDouble());
    const int c = Compare(l, r);
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    return c >= 0;
}

} // namespace

// Registering a name again, in any letter case, replaces the earlier entry.
void RegisterReportFunction(const QString& AName, const QString& ASignature, TReportFunction AFunction)
{
    Functions().insert(AName.toLower(), {AName, ASignature, std::move(AFunction)});
}

// The pointer leads into the registry itself, so use it before registering anything else, which
// may move the entries.
const TReportFunction* FindReportFunction(const QString& AName)
{
    const auto it = Functions().constFind(AName.toLower());
    return it == Functions().constEnd() ? nullptr : &it->Function;
}

// An unknown name gives an empty signature.
QString ReportFunctionSignature(const QString& AName)
{
    return Functions().value(AName.toLower()).Signature;
}

QStringList ReportFunctionNames()
{
    QStringList names;
    for (const TFunctionEntry& entry : Functions())
        names << entry.Name;
    // Hash order is arbitrary; sorting gives a stable list, in the spelling used at registration.
    names.sort(Qt::CaseInsensitive);
    return names;
}

TDataSet* PipelineArgument(IReportContext& AContext, const QVariant& AArgument)
{
    // The exact type is required as well, because canConvert alone also accepts values merely
    // convertible to it. An argument that is not a bare pipeline name gives nullptr.
    if (!AArgument.canConvert<TPipelineArgument>() || AArgument.typeId() != qMetaTypeId<TPipelineArgument>())
        return nullptr;
    return AContext.PipelineDataSet(AArgument.value<TPipelineArgument>().Name);
}

std::shared_ptr<const TReportExpression> TReportExpression::Parse(const QString& AText)
{
    auto expression = std::make_shared<TReportExpression>();
    expression->FText = AText;
    // FText is set first because the parser reads it by reference. Empty or malformed text raises
    // here, so no half-built expression is returned.
    expression->FRoot = TParser(expression->FText).ParseAll();
    return expression;
}

// Expects the root that Parse() sets.
QVariant TReportExpression::Evaluate(IReportContext& AContext) const
{
    return Eval(*FRoot, AContext);
}

bool ReportTruth(const QVariant& AValue)
{
    // Text is false when empty, exactly 0, or "false" in any letter case. Numbers are true unless
    // zero, and other values, such as dates, are true when valid and not null.
    if (IsText(AValue)) {
        const QString text = AValue.toString();
        return !text.isEmpty() && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0 && text != u'0';
    }
    if (IsNumber(AValue))
        return AValue.toDouble() != 0;
    return AValue.isValid() && !AValue.isNull();
}

} // namespace vendrix
