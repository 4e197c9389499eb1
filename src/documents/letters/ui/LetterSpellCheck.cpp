/*
 * Marks words that a Hunspell dictionary rejects while QSyntaxHighlighter passes the document
 * through block by block. The constructor opens the dictionary only when both of its files exist;
 * otherwise FHandle stays null, and the object remains usable but marks nothing. From then on
 * highlightBlock cuts a block into words and asks Known about each.
 */
#include "documents/letters/ui/LetterSpellCheck.h"

#include <hunspell/hunspell.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCharFormat>

namespace vendrix {

struct TLetterSpellCheck::THandle {
    Hunhandle* Speller = nullptr;
};

TLetterSpellCheck::TLetterSpellCheck(QTextDocument* ADocument, const QString& ALanguage)
    : QSyntaxHighlighter(ADocument), FLanguage(ALanguage)
{
    const QString base = DictionaryFolder() + QLatin1Char('/') + ALanguage;
    const QString aff = base + QStringLiteral(".aff");
    const QString dic = base + QStringLiteral(".dic");
    if (ALanguage.isEmpty() || !QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
        return;
    Hunhandle* speller = Hunspell_create(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    if (!speller)
        return;
    FHandle = new THandle{speller};
    // Decides how Known encodes a word. "UTF-8" and "utf8" both become "UTF8" and match; for
    // another encoding the words are passed as Latin-1.
    FUtf8 = QByteArray(Hunspell_get_dic_encoding(speller)).toUpper().replace('-', "") == "UTF8";
    // Must come after FHandle and FUtf8 are set, as it checks the text already in the document
    // with them.
    rehighlight();
}

TLetterSpellCheck::~TLetterSpellCheck()
{
    // THandle has no destructor of its own, so the speller is released before the struct that
    // holds it.
    if (FHandle)
        Hunspell_destroy(FHandle->Speller);
    delete FHandle;
}

QString TLetterSpellCheck::DictionaryFolder()
{
    return QStringLiteral("/usr/share/hunspell");
}

QString TLetterSpellCheck::LanguageOfCountry(const QString& ACountryCode)
{
    const QString code = ACountryCode.trimmed().toUpper();
    if (code.isEmpty())
        return QStringLiteral("en_US");
    static const std::pair<const char*, const char*> languages[] = {{"DK", "da_DK"}, {"N", "nb_NO"}, {"S", "sv_SE"},
                                                                    {"D", "de_DE"},  {"F", "fr_FR"}, {"I", "it_IT"},
                                                                    {"NL", "nl_NL"}, {"E", "es_ES"}, {"TR", "tr_TR"}};
    for (const auto& [country, language] : languages)
        if (code == QLatin1String(country))
            return QLatin1String(language);
    return QStringLiteral("da_DK");
}

bool TLetterSpellCheck::Known(const QString& AWord) const
{
    // Without a dictionary a word counts as known, so callers need not ask Available first.
    if (!FHandle)
        return true;
    const QByteArray word = FUtf8 ? AWord.toUtf8() : AWord.toLatin1();
    return Hunspell_spell(FHandle->Speller, word.constData()) != 0;
}

void TLetterSpellCheck::highlightBlock(const QString& AText)
{
    if (!FHandle)
        return;
    // A word starts with a letter and may hold apostrophes and hyphens: "it's" is checked whole,
    // while "3rd" is skipped, as no word boundary lies between the digit and the letter.
    static const QRegularExpression words(QStringLiteral("\\b[\\p{L}][\\p{L}'-]*\\b"));
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt.setUnderlineColor(Qt::red);
    for (auto it = words.globalMatch(AText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!Known(match.captured()))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), misspelt);
    }
}

} // namespace vendrix
