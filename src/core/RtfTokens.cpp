/*
 * Splits RTF bytes into a flat run of tokens in one pass, then checks that the groups balance and
 * that the first one starts with \rtf. Tokens follow each other without gaps, each with its
 * offset, length and group depth, so a caller can cut any stretch of the source back out. Meaning
 * is not interpreted here. The writer's text goes through the bridge's escaping.
 */
#include "core/RtfTokens.h"

#include "core/RtfBridge.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

bool IsLetter(char AC)
{
    return (AC >= 'a' && AC <= 'z') || (AC >= 'A' && AC <= 'Z');
}

bool IsDigit(char AC)
{
    return AC >= '0' && AC <= '9';
}

QString Unbalanced(qsizetype AOffset)
{
    return QCoreApplication::translate("TRtfTokenReader", "The RTF groups do not balance at byte %1").arg(AOffset);
}

} // namespace

TRtfTokens TRtfTokenReader::Read(const QByteArray& ARtf)
{
    TRtfTokens out;
    const qsizetype n = ARtf.size();
    const char* s = ARtf.constData();
    int depth = 0;
    qsizetype i = 0;
    while (i < n) {
        TRtfToken t;
        t.Begin = i;
        t.Depth = depth;
        const char c = s[i];
        if (c == '{') {
            t.Kind = TRtfTokenKind::GroupOpen;
            ++depth;
            ++i;
        } else if (c == '}') {
            t.Kind = TRtfTokenKind::GroupClose;
            if (depth == 0) {
                out.Error = Unbalanced(i);
                return out;
            }
            --depth;
            // The closing brace gets the depth of its opening brace: in "{\b x}" both braces have
            // 0, and the word and text between them 1.
            t.Depth = depth;
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i < n && IsLetter(s[i])) {
                t.Kind = TRtfTokenKind::ControlWord;
                const qsizetype w = i;
                while (i < n && IsLetter(s[i]))
                    ++i;
                t.Word = ARtf.mid(w, i - w);
                const qsizetype p = i;
                if (i < n && (s[i] == '-' || IsDigit(s[i]))) {
                    ++i;
                    while (i < n && IsDigit(s[i]))
                        ++i;
                    bool ok = false;
                    // Digits too large for an int leave HasParameter false, yet still belong to
                    // this token.
                    t.Parameter = ARtf.mid(p, i - p).toInt(&ok);
                    t.HasParameter = ok;
                }
                // One space ends the word and is part of it, so "\b x" gives a token of length 3
                // and the text "x".
                if (i < n && s[i] == ' ')
                    ++i;
                // The bytes after \binN are raw and may hold braces or backslashes, so they are
                // skipped unread, at most to the end of the input.
                if (t.Word == "bin" && t.HasParameter && t.Parameter > 0)
                    i = std::min(n, i + t.Parameter);
            } else if (i < n) {
                t.Kind = TRtfTokenKind::ControlSymbol;
                t.Word = QByteArray(1, s[i]);
                ++i;
                // The two characters after \' stay in the token undecoded: \'e4 has length 4.
                if (t.Word == "'")
                    i = std::min(n, i + 2);
            } else {
                t.Kind = TRtfTokenKind::ControlSymbol;
            }
        } else {
            t.Kind = TRtfTokenKind::Text;
            while (i < n && s[i] != '{' && s[i] != '}' && s[i] != '\\')
                ++i;
        }
        t.Length = i - t.Begin;
        out.Tokens.push_back(std::move(t));
    }
    if (depth != 0) {
        out.Error = Unbalanced(n);
        return out;
    }
    // The document is one group that starts with \rtf (blanks and line breaks may
    // surround it).
    const auto& tokens = out.Tokens;
    qsizetype first = 0;
    while (first < qsizetype(tokens.size()) && tokens[first].Kind == TRtfTokenKind::Text
           && ARtf.mid(tokens[first].Begin, tokens[first].Length).trimmed().isEmpty())
        ++first;
    if (first + 1 >= qsizetype(tokens.size()) || tokens[first].Kind != TRtfTokenKind::GroupOpen
        || tokens[first + 1].Kind != TRtfTokenKind::ControlWord || tokens[first + 1].Word != "rtf") {
        out.Error = QCoreApplication::translate("TRtfTokenReader", "The text is no RTF document");
        return out;
    }
    out.Ok = true;
    return out;
}

void TRtfTokenWriter::AppendText(const QString& AText)
{
    // Escaped text is pure ASCII, so the conversion to Latin-1 loses nothing.
    FOut += TRtfBridge::EscapeText(AText).toLatin1();
}

} // namespace vendrix
