#pragma once
// Spell checking of the letter editor by the hotel's country, through Hunspell
// and the dictionaries the system has installed (/usr/share/hunspell). Words the
// dictionary does not know are underlined as the text is typed; the marks are the
// view's own and never become part of the document.

#include <QString>
#include <QSyntaxHighlighter>
#include <memory>

class QTextDocument;

namespace vendrix {

class TLetterSpellCheck : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // The dictionary of ALanguage ("da_DK"); Available() false when it is not installed.
    TLetterSpellCheck(QTextDocument* ADocument, const QString& ALanguage);
    ~TLetterSpellCheck() override;

    bool Available() const { return FHandle != nullptr; }
    const QString& Language() const { return FLanguage; }
    bool Known(const QString& AWord) const;

    // The dictionary of the country code of the hotel's country: "DK" da_DK, "N"
    // nb_NO, "S" sv_SE, "D", "F", "I", "NL", "E" and "TR" theirs, any other
    // code Danish; without a country English (en_US).
    static QString LanguageOfCountry(const QString& ACountryCode);
    // The folder the dictionaries are read from.
    static QString DictionaryFolder();

protected:
    void highlightBlock(const QString& AText) override;

private:
    struct THandle;
    QString FLanguage;
    THandle* FHandle = nullptr;
    bool FUtf8 = true;
};

} // namespace vendrix
