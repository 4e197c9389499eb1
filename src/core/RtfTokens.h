#pragma once
// RTF as a row of tokens over its bytes, for code that changes a few places of a
// document and must leave the rest as it was (the letter merge): every byte of the
// text belongs to exactly one token, so writing the tokens' bytes again gives the
// text back byte for byte. The QTextDocument bridge (RtfBridge.h) is for editing;
// this reader keeps what no editor shows (pictures, fields, tables, fonts).

#include <QByteArray>
#include <QString>
#include <vector>

namespace vendrix {

enum class TRtfTokenKind { GroupOpen, GroupClose, ControlWord, ControlSymbol, Text };

struct TRtfToken {
    TRtfTokenKind Kind = TRtfTokenKind::Text;
    // The token's bytes in the source: a control word with its parameter and the
    // blank that ends it, a hex character (\'e6) whole, a text run with its line
    // breaks, the binary data of \binN with the word.
    qsizetype Begin = 0;
    qsizetype Length = 0;
    QByteArray Word; // control word or symbol without the backslash
    bool HasParameter = false;
    int Parameter = 0;
    // The number of groups open before the token (the document's own group is 1).
    int Depth = 0;
};

struct TRtfTokens {
    // False when the text is no RTF document or its groups do not balance; Error says
    // where.
    bool Ok = false;
    QString Error;
    std::vector<TRtfToken> Tokens;

    QByteArray Bytes(const QByteArray& ASource, const TRtfToken& AToken) const
    {
        return ASource.mid(AToken.Begin, AToken.Length);
    }
};

class TRtfTokenReader {
public:
    static TRtfTokens Read(const QByteArray& ARtf);
};

// Writes RTF: source bytes as they were, and new text escaped (Unicode as \u).
class TRtfTokenWriter {
public:
    void AppendBytes(const QByteArray& ABytes) { FOut += ABytes; }
    void AppendSource(const QByteArray& ASource, qsizetype ABegin, qsizetype ALength)
    {
        FOut.append(ASource.constData() + ABegin, ALength);
    }
    void AppendText(const QString& AText);
    const QByteArray& Result() const { return FOut; }
    QByteArray Take() { return std::move(FOut); }

private:
    QByteArray FOut;
};

} // namespace vendrix
