/*
 * Parses ini text into an ordered list of sections, answers reads and writes on that list, and
 * turns it back into text. SetText unescapes values and Text escapes them, so the list itself
 * holds the plain values. Reads go through Find and leave the list alone, while writes go through
 * Ensure, which adds a section that does not exist yet. The integer and boolean accessors are
 * built on the string ones.
 */
#include "uisettings/IniText.h"

namespace vendrix {

namespace {

QString Escape(const QString& AValue)
{
    QString out;
    out.reserve(AValue.size());
    for (QChar c : AValue) {
        // The backslash is doubled so that a value holding a real backslash followed by "n" is not
        // read back as a line break.
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString Unescape(const QString& AValue)
{
    QString out;
    out.reserve(AValue.size());
    for (int i = 0; i < AValue.size(); ++i) {
        const QChar c = AValue.at(i);
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (c != QLatin1Char('\\') || i + 1 == AValue.size()) {
            out += c;
            continue;
        }
        const QChar next = AValue.at(++i);
        // A character other than n or r stands for itself, which turns a doubled backslash into
        // one and drops the backslash before an unknown letter.
        out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
               : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                          : next;
    }
    return out;
}

} // namespace

void TIniText::SetText(const QString& AText)
{
    FSections.clear();
    // Null until the first header, so name=value lines ahead of it are skipped.
    TSection* current = nullptr;
    for (QString line : AText.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // Taken anew at each header, because adding a section may move the list's elements. A
            // repeated header continues the earlier section.
            current = &Ensure(trimmed.mid(1, trimmed.size() - 2));
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0)
            continue;
        // Only the name is trimmed; blanks in the value count. The split is at the first "=", so
        // "a=b=c" gives the name "a" and the value "b=c". Repeated names are all kept, and lookups
        // return the first.
        current->Values.append({line.left(eq).trimmed(), Unescape(line.mid(eq + 1))});
    }
}

QString TIniText::Text() const
{
    QString out;
    for (const TSection& s : FSections) {
        out += QLatin1Char('[') + s.Name + QStringLiteral("]\n");
        for (const auto& v : s.Values)
            out += v.first + QLatin1Char('=') + Escape(v.second) + QLatin1Char('\n');
        out += QLatin1Char('\n');
    }
    return out;
}

const TIniText::TSection* TIniText::Find(const QString& ASection) const
{
    for (const TSection& s : FSections)
        if (s.Name.compare(ASection, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// The reference holds only until a section is added or removed, as either may move the elements.
TIniText::TSection& TIniText::Ensure(const QString& ASection)
{
    for (TSection& s : FSections)
        if (s.Name.compare(ASection, Qt::CaseInsensitive) == 0)
            return s;
    FSections.append({ASection, {}});
    return FSections.last();
}

bool TIniText::SectionExists(const QString& ASection) const
{
    return Find(ASection) != nullptr;
}

QStringList TIniText::Sections() const
{
    QStringList names;
    for (const TSection& s : FSections)
        names << s.Name;
    return names;
}

QStringList TIniText::ReadSectionValues(const QString& ASection) const
{
    QStringList lines;
    if (const TSection* s = Find(ASection))
        for (const auto& v : s->Values)
            lines << v.first + QLatin1Char('=') + v.second;
    return lines;
}

void TIniText::WriteSectionValues(const QString& ASection, const QStringList& ALines)
{
    // The section is created even when no line qualifies. Values are taken as they come, without
    // unescaping, to match what ReadSectionValues returns.
    TSection& s = Ensure(ASection);
    s.Values.clear();
    for (const QString& line : ALines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            s.Values.append({line.left(eq), line.mid(eq + 1)});
    }
}

void TIniText::EraseSection(const QString& ASection)
{
    for (int i = 0; i < FSections.size(); ++i)
        if (FSections[i].Name.compare(ASection, Qt::CaseInsensitive) == 0) {
            FSections.removeAt(i);
            // Leaving at once matters, since the removal has shifted the indexes.
            return;
        }
}

bool TIniText::ValueExists(const QString& ASection, const QString& AName) const
{
    if (const TSection* s = Find(ASection))
        for (const auto& v : s->Values)
            if (v.first.compare(AName, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QString TIniText::ReadString(const QString& ASection, const QString& AName, const QString& ADefault) const
{
    if (const TSection* s = Find(ASection))
        for (const auto& v : s->Values)
            if (v.first.compare(AName, Qt::CaseInsensitive) == 0)
                return v.second;
    return ADefault;
}

int TIniText::ReadInteger(const QString& ASection, const QString& AName, int ADefault) const
{
    bool ok = false;
    // A missing name reads as an empty string, which fails the conversion like any other
    // non-number and so gives the default.
    const int value = ReadString(ASection, AName).trimmed().toInt(&ok);
    return ok ? value : ADefault;
}

bool TIniText::ReadBool(const QString& ASection, const QString& AName, bool ADefault) const
{
    // Numbers decide: "2" is true and "0" is false, while a word such as "true" is no number and
    // gives the default.
    return ReadInteger(ASection, AName, ADefault ? 1 : 0) != 0;
}

void TIniText::WriteString(const QString& ASection, const QString& AName, const QString& AValue)
{
    TSection& s = Ensure(ASection);
    for (auto& v : s.Values)
        if (v.first.compare(AName, Qt::CaseInsensitive) == 0) {
            // Overwriting in place keeps the line's position and the spelling of its name.
            v.second = AValue;
            return;
        }
    s.Values.append({AName, AValue});
}

void TIniText::WriteInteger(const QString& ASection, const QString& AName, int AValue)
{
    WriteString(ASection, AName, QString::number(AValue));
}

void TIniText::WriteBool(const QString& ASection, const QString& AName, bool AValue)
{
    WriteInteger(ASection, AName, AValue ? 1 : 0);
}

} // namespace vendrix
