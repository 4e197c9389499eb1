// Naming rules read off the source text, so a name that breaks them fails here
// before review.
//
// ParametersAreNamedAValue: every named parameter of a function, method or
// constructor is A + UpperCamelCase (AValue, AFolioNumber). The scan reads the
// headers and sources of src/, tests/, bench/ and tools/ and the code the
// generators write into the build folder, with comments, strings and preprocessor
// lines blanked. It looks only at namespace and class scope (function bodies are
// skipped whole, so lambda parameters and locals are never seen), and there at
// each top-level parenthesised list that follows a name: a parameter there is
// named when it ends in an identifier after a type ("const QString& AName"). Its
// limits: a parameter list inside angle brackets (std::function<void(int)>), after
// an all-capitals name (a macro such as Q_PROPERTY or TEST, or a function named in
// capitals), of a function pointer, or of a function declared inside a function
// body is not read; a "<" comparison in a default argument can hide the rest of
// its declaration; main's argc and argv and unnamed parameters are exempt.
//
// NoUsingNamespaceInHeaders: a using-directive in a header reaches every file that
// includes it, at any scope it is written in.

#include "LayoutScan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kSourceDir = QStringLiteral(VENDRIX_SOURCE_DIR);

struct TSourceFile {
    QString Path; // shown in messages: relative to the source or build folder
    QString Text;
};

// The C++ files below AFolder whose names end in one of AEndings.
QList<TSourceFile> SourceFiles(const QString& ARoot, const QStringList& AFolders, const QStringList& AEndings)
{
    QList<TSourceFile> files;
    for (const QString& folder : AFolders) {
        QDirIterator it(ARoot + QLatin1Char('/') + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (std::none_of(AEndings.begin(), AEndings.end(),
                             [&](const QString& AEnding) { return path.endsWith(AEnding); }))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            files.append({path.mid(ARoot.size() + 1), QString::fromUtf8(file.readAll())});
        }
    }
    return files;
}

struct TToken {
    QString Text;
    int Line;
};

QList<TToken> Tokens(const QString& ACode)
{
    static const QRegularExpression token(
        QStringLiteral(R"([A-Za-z_]\w*|\d[\w.']*|::|->|\.\.\.|&&|\|\||<<=|>>=|<=|>=|==|!=|<<|[^\s\w])"));
    QList<TToken> tokens;
    int line = 1;
    qsizetype at = 0;
    auto matches = token.globalMatch(ACode);
    while (matches.hasNext()) {
        const auto m = matches.next();
        line += int(ACode.mid(at, m.capturedStart() - at).count(QLatin1Char('\n')));
        at = m.capturedStart();
        tokens.append({m.captured(), line});
    }
    return tokens;
}

bool IsIdentifier(const QString& AText)
{
    return !AText.isEmpty() && (AText[0].isLetter() || AText[0] == QLatin1Char('_'));
}

bool IsMacroName(const QString& AText)
{
    static const QRegularExpression capitals(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    return capitals.match(AText).hasMatch() && AText.size() > 1;
}

// Words that end a parameter's type rather than name it, or precede a list that
// is not a parameter list.
const QSet<QString>& Keywords()
{
    static const QSet<QString> words = {
        QStringLiteral("const"),    QStringLiteral("volatile"),      QStringLiteral("int"),
        QStringLiteral("char"),     QStringLiteral("short"),         QStringLiteral("long"),
        QStringLiteral("signed"),   QStringLiteral("unsigned"),      QStringLiteral("double"),
        QStringLiteral("float"),    QStringLiteral("bool"),          QStringLiteral("void"),
        QStringLiteral("auto"),     QStringLiteral("decltype"),      QStringLiteral("sizeof"),
        QStringLiteral("alignas"),  QStringLiteral("alignof"),       QStringLiteral("noexcept"),
        QStringLiteral("requires"), QStringLiteral("static_assert"), QStringLiteral("__attribute__"),
        QStringLiteral("explicit"), QStringLiteral("return"),        QStringLiteral("typename"),
    };
    return words;
}

struct TNameFault {
    QString Path;
    int Line;
    QString Name;
    QString Function;
};

// Reads the declarations at namespace and class scope of one file.
class TDeclarationScan {
public:
    TDeclarationScan(const TSourceFile& AFile, QList<TNameFault>& AFaults)
        : FPath(AFile.Path),
          FTokens(Tokens(vendrix::layout::CodeOnly(AFile.Text, vendrix::layout::TDirectives::Blank))), FFaults(AFaults)
    {
    }

    void Run()
    {
        while (FAt < FTokens.size())
            Scope();
    }

private:
    // One scope's declarations, up to its closing brace.
    void Scope()
    {
        QList<TToken> head;
        while (FAt < FTokens.size()) {
            const TToken& t = FTokens[FAt++];
            if (t.Text == QLatin1String("}"))
                return;
            if (t.Text == QLatin1String(";")) {
                CheckHead(head);
                head.clear();
            } else if (t.Text == QLatin1String("{")) {
                const BlockKind kind = Kind(head);
                if (kind == BlockKind::Declarations) {
                    head.clear();
                    Scope();
                } else {
                    CheckHead(head);
                    head.clear();
                    SkipBlock();
                }
            } else if (t.Text == QLatin1String(":") && !head.isEmpty() && IsAccessLabel(head.last().Text)) {
                head.clear();
            } else {
                head.append(t);
            }
        }
    }

    static bool IsAccessLabel(const QString& AWord)
    {
        static const QSet<QString> labels = {QStringLiteral("public"),    QStringLiteral("private"),
                                             QStringLiteral("protected"), QStringLiteral("signals"),
                                             QStringLiteral("slots"),     QStringLiteral("Q_SIGNALS"),
                                             QStringLiteral("Q_SLOTS")};
        return labels.contains(AWord);
    }

    enum class BlockKind { Declarations, Other };

    // A namespace, linkage block or class body holds declarations; a function body,
    // an enumeration or an initialiser does not.
    static BlockKind Kind(const QList<TToken>& AHead)
    {
        bool classKey = false;
        bool linkage = false;
        int depth = 0;
        for (const TToken& t : AHead) {
            if (t.Text == QLatin1String("enum"))
                return BlockKind::Other;
            if (t.Text == QLatin1String("namespace") || t.Text == QLatin1String("extern"))
                linkage = true;
            if (t.Text == QLatin1String("<"))
                ++depth;
            else if (t.Text == QLatin1String(">"))
                --depth;
            else if (t.Text == QLatin1String("(") || t.Text == QLatin1String("=") || t.Text == QLatin1String("["))
                if (depth <= 0)
                    return BlockKind::Other;
            if (t.Text == QLatin1String("class") || t.Text == QLatin1String("struct")
                || t.Text == QLatin1String("union"))
                classKey = classKey || depth <= 0;
        }
        return classKey || linkage ? BlockKind::Declarations : BlockKind::Other;
    }

    void SkipBlock()
    {
        int depth = 1;
        while (FAt < FTokens.size() && depth > 0) {
            const QString& text = FTokens[FAt++].Text;
            if (text == QLatin1String("{"))
                ++depth;
            else if (text == QLatin1String("}"))
                --depth;
        }
    }

    // Each top-level parenthesised list after a name in one declaration.
    void CheckHead(const QList<TToken>& AHead)
    {
        int angles = 0;
        for (qsizetype i = 0; i < AHead.size(); ++i) {
            const QString& text = AHead[i].Text;
            if (text == QLatin1String("<") && i > 0
                && (IsIdentifier(AHead[i - 1].Text) || AHead[i - 1].Text == QLatin1String(">")))
                ++angles;
            else if (text == QLatin1String(">") && angles > 0)
                --angles;
            else if (text == QLatin1String(">>") && angles > 0)
                angles = std::max(0, angles - 2);
            if (text == QLatin1String("operator")) {
                // operator() names itself with a pair of brackets; the next list is
                // its parameters.
                qsizetype open = i + 1;
                if (open + 1 < AHead.size() && AHead[open].Text == QLatin1String("(")
                    && AHead[open + 1].Text == QLatin1String(")"))
                    open += 2;
                while (open < AHead.size() && AHead[open].Text != QLatin1String("("))
                    ++open;
                if (open < AHead.size())
                    i = CheckList(AHead, open, QStringLiteral("operator"));
                continue;
            }
            if (text != QLatin1String("(")) {
                continue;
            }
            const QString before = i > 0 ? AHead[i - 1].Text : QString();
            const bool parameters = angles == 0 && IsIdentifier(before) && !IsMacroName(before)
                                    && !Keywords().contains(before) && before != QLatin1String("main");
            i = parameters ? CheckList(AHead, i, before) : Close(AHead, i);
        }
    }

    // The index of the bracket that closes the one at AOpen.
    static qsizetype Close(const QList<TToken>& AHead, qsizetype AOpen)
    {
        int depth = 0;
        for (qsizetype i = AOpen; i < AHead.size(); ++i) {
            const QString& text = AHead[i].Text;
            if (text == QLatin1String("(") || text == QLatin1String("[") || text == QLatin1String("{"))
                ++depth;
            else if (text == QLatin1String(")") || text == QLatin1String("]") || text == QLatin1String("}"))
                if (--depth == 0)
                    return i;
        }
        return AHead.size();
    }

    // Checks the parameters of the list opening at AOpen; returns where it closes.
    qsizetype CheckList(const QList<TToken>& AHead, qsizetype AOpen, const QString& AFunction)
    {
        const qsizetype close = Close(AHead, AOpen);
        QList<TToken> parameter;
        int depth = 0;
        int angles = 0;
        for (qsizetype i = AOpen + 1; i <= close && i < AHead.size(); ++i) {
            const QString& text = AHead[i].Text;
            if (depth == 0 && angles == 0 && (text == QLatin1String(",") || i == close)) {
                CheckParameter(parameter, AFunction);
                parameter.clear();
                continue;
            }
            if (text == QLatin1String("(") || text == QLatin1String("[") || text == QLatin1String("{"))
                ++depth;
            else if (text == QLatin1String(")") || text == QLatin1String("]") || text == QLatin1String("}"))
                --depth;
            else if (text == QLatin1String("<") && !parameter.isEmpty() && IsIdentifier(parameter.last().Text))
                ++angles;
            else if (text == QLatin1String(">") && angles > 0)
                --angles;
            else if (text == QLatin1String(">>") && angles > 0)
                angles = std::max(0, angles - 2);
            parameter.append(AHead[i]);
        }
        return close;
    }

    void CheckParameter(QList<TToken> AParameter, const QString& AFunction)
    {
        // The default argument and an array's bounds are no part of the name.
        for (qsizetype i = 0; i < AParameter.size(); ++i)
            if (AParameter[i].Text == QLatin1String("=")) {
                AParameter = AParameter.mid(0, i);
                break;
            }
        while (!AParameter.isEmpty() && AParameter.last().Text == QLatin1String("]")) {
            qsizetype open = AParameter.size() - 1;
            while (open > 0 && AParameter[open].Text != QLatin1String("["))
                --open;
            AParameter = AParameter.mid(0, open);
        }
        if (AParameter.size() < 2)
            return;
        const QString& name = AParameter.last().Text;
        const QString& before = AParameter[AParameter.size() - 2].Text;
        if (!IsIdentifier(name) || Keywords().contains(name))
            return;
        static const QSet<QString> typeEnds = {QStringLiteral("*"), QStringLiteral("&"),  QStringLiteral("&&"),
                                               QStringLiteral(">"), QStringLiteral(">>"), QStringLiteral("...")};
        // "new T" or "throw E" in a member initialiser is an expression.
        static const QSet<QString> expressionWords = {QStringLiteral("new"), QStringLiteral("delete"),
                                                      QStringLiteral("throw"), QStringLiteral("typeid"),
                                                      QStringLiteral("co_await")};
        if (!(IsIdentifier(before) || typeEnds.contains(before)) || expressionWords.contains(before))
            return;
        static const QRegularExpression aValue(QStringLiteral("^A[A-Z0-9][A-Za-z0-9_]*$"));
        if (!aValue.match(name).hasMatch())
            FFaults.append({FPath, AParameter.last().Line, name, AFunction});
    }

    QString FPath;
    QList<TToken> FTokens;
    qsizetype FAt = 0;
    QList<TNameFault>& FFaults;
};

QList<TNameFault> ParameterNameFaults(const QList<TSourceFile>& AFiles)
{
    QList<TNameFault> faults;
    for (const TSourceFile& file : AFiles)
        TDeclarationScan(file, faults).Run();
    return faults;
}

const QStringList kCppEndings = {QStringLiteral(".h"), QStringLiteral(".hpp"), QStringLiteral(".cpp"),
                                 QStringLiteral(".cc")};

TEST(LayoutNames, ScanFindsParametersWhereTheyAreDeclared)
{
    struct Case {
        const char* Code;
        QStringList Faults; // the names reported, in order
    };
    const Case cases[] = {
        {"void Post(int row, const QString& AText = \"a, b\");", {QStringLiteral("row")}},
        {"class T : public Q {\n    Q_OBJECT\npublic:\n    explicit T(QObject* parent = nullptr);\nsignals:\n    void "
         "Changed(int aRow);\n};",
         {QStringLiteral("parent"), QStringLiteral("aRow")}},
        {"T::T(int AValue, int other)\n    : FA{AValue}, FB(other)\n{\n    Call(int(x), y);\n}",
         {QStringLiteral("other")}},
        {"template <typename T> std::vector<T> Fill(std::map<int, T>&& values, T* const first) {}",
         {QStringLiteral("values"), QStringLiteral("first")}},
        {"bool operator()(const TLine& ALeft, const TLine& right) const;", {QStringLiteral("right")}},
        {"namespace {\nauto f = [](int row) { return row; };\n}\nint main(int argc, char** argv) { return 0; }", {}},
        {"extern \"C\" int Entry(const char* data) { return 0; }\nextern \"C\" {\nvoid Hook(int hook);\n}",
         {QStringLiteral("data"), QStringLiteral("hook")}},
        {"T::T(QWidget* AParent) : QWidget(AParent), FPanel(new QWidget), FE(throw Error) {}", {}},
        {"void Run(std::function<void(int row)> ADone, void (*callback)(int x), unsigned int, const QString&);", {}},
        {"Q_PROPERTY(QString name READ name WRITE setName)\nTEST(Suite, Name) { Foo(int a); }\nenum E { A = F(1, b) };",
         {}},
        {"// void Post(int row);\nconst char* k = \"void Post(int row);\";\n#define M(x) void Post(int x)\nvoid Ok(int "
         "A1);",
         {}},
    };
    for (const Case& c : cases) {
        QList<TNameFault> faults = ParameterNameFaults({{QStringLiteral("case.h"), QString::fromUtf8(c.Code)}});
        QStringList names;
        for (const TNameFault& f : faults)
            names << f.Name;
        EXPECT_EQ(names, c.Faults) << c.Code;
    }
}

TEST(LayoutNames, ParametersAreNamedAValue)
{
    QList<TSourceFile> files = SourceFiles(
        kSourceDir, {QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("tools")},
        kCppEndings);
    files += SourceFiles(QStringLiteral(VENDRIX_BINARY_DIR),
                         {QStringLiteral("src/schema/generated"), QStringLiteral("src/settings/generated")},
                         kCppEndings);
    ASSERT_GT(files.size(), 100) << "the sources were not found below " << kSourceDir.toStdString();

    const QList<TNameFault> faults = ParameterNameFaults(files);
    QStringList lines;
    for (const TNameFault& f : faults)
        lines << QStringLiteral("%1:%2: parameter '%3' of %4").arg(f.Path).arg(f.Line).arg(f.Name, f.Function);
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " parameters are not named A + UpperCamelCase (AValue, AFolioNumber):\n"
                                  << lines.mid(0, 50).join(QLatin1Char('\n')).toStdString();
}

TEST(LayoutNames, NoUsingNamespaceInHeaders)
{
    static const QRegularExpression directive(QStringLiteral(R"(\busing\s+namespace\b)"));
    QStringList found;
    for (const TSourceFile& file :
         SourceFiles(kSourceDir, {QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("bench")},
                     {QStringLiteral(".h"), QStringLiteral(".hpp")})) {
        const QString code = vendrix::layout::CodeOnly(file.Text, vendrix::layout::TDirectives::Blank);
        auto matches = directive.globalMatch(code);
        while (matches.hasNext()) {
            const auto m = matches.next();
            found << QStringLiteral("%1:%2").arg(file.Path).arg(code.left(m.capturedStart()).count(QLatin1Char('\n'))
                                                                + 1);
        }
    }
    EXPECT_TRUE(found.isEmpty()) << "a header says 'using namespace', which every file including it inherits:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
