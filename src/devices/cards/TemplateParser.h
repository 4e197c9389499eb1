#pragma once
// Card templates: a regular expression, optionally opened by a header
// "<<template flags=...>>" whose expression may name its groups ("<<CardNumber>>(...)"),
// matched against a card string to learn its parts. A template text compiles once
// per process, whoever parses with it.

#include "core/OrvantaException.h"

#include <QList>
#include <QString>

namespace vendrix {

// One part of a match: the group's number (0 the whole match), its name and the
// text it took (empty for a group that did not take part).
struct TTemplateTag {
    int Number = 0;
    QString Name;
    QString Value;
};

using TTemplateTagArray = QList<TTemplateTag>;

// Walks over a copy of a tag array; starts before the first tag.
class TTemplateTagIterator {
public:
    explicit TTemplateTagIterator(TTemplateTagArray ATags) : FTags(std::move(ATags)) {}
    bool MoveNext() { return ++FIndex < FTags.size(); }
    const TTemplateTag& Current() const { return FTags.at(FIndex); }

private:
    TTemplateTagArray FTags;
    qsizetype FIndex = -1;
};

class TTemplateParser {
public:
    static constexpr const char* kFullMatch = "Full Match";

    const QString& Template() const { return FTemplate; }
    void SetTemplate(const QString& ATemplate) { FTemplate = ATemplate; }
    // The expression the last Parse ran: the header and the part names taken out.
    const QString& ParsedRegEx() const { return FParsedRegEx; }

    // Runs the template against the subject; the number of tags, 0 when nothing
    // matched (a template with a header but no group never matches). Raises
    // ETemplateError for a template that does not compile.
    int Parse(const QString& ASubject);
    int Parse(const QString& ASubject, const QString& ATemplate);

    // Forgets the tags of the last Parse.
    void Clear() { FTags.clear(); }
    int Count() const { return static_cast<int>(FTags.size()); }
    // The tag at the position, or an empty tag outside the array.
    TTemplateTag GetTag(int AIndex) const;
    // The first tag of that name, letter case aside, or an empty tag.
    TTemplateTag GetTagByName(const QString& AName) const;
    QString GetValue(int AIndex) const { return GetTag(AIndex).Value; }
    QString GetValueByName(const QString& AName) const { return GetTagByName(AName).Value; }
    const TTemplateTagArray& Tags() const { return FTags; }
    TTemplateTagIterator GetEnumerator() const { return TTemplateTagIterator(FTags); }

    // The first magnetic-stripe track of a reader's output ("%" track 1, ";" track
    // 2, "+" track 3, each closed by "?"); an empty leading track is passed over.
    static QString ExtractFirstTrack(const QString& ACardString);
    // A typed card number as the locater compares it: leading blanks, control
    // characters and zeros dropped (never the last character), then only digits.
    static QString NormalizeCardNumber(const QString& ACardNumber);

private:
    QString FTemplate;
    QString FParsedRegEx;
    TTemplateTagArray FTags;
};

// A template that does not compile: the template and the engine's reason.
class ETemplateError : public EOrvantaException {
public:
    ETemplateError(const QString& ATemplate, const QString& AReason);
    const QString& Template() const { return FTemplate; }

private:
    QString FTemplate;
};

} // namespace vendrix
