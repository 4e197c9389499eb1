#pragma once
// The text of an arrangement: sections of name=value lines, as an ini file holds
// them, kept in memory. Sections and keys keep the order they were written in;
// names compare without regard to case. Values may hold line breaks: they are
// written escaped ("\n", "\r", "\\") and read back whole.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vendrix {

class TIniText {
public:
    TIniText() = default;
    explicit TIniText(const QString& AText) { SetText(AText); }

    void SetText(const QString& AText);
    QString Text() const;
    bool IsEmpty() const { return FSections.isEmpty(); }
    void Clear() { FSections.clear(); }

    bool SectionExists(const QString& ASection) const;
    QStringList Sections() const;
    // The section's lines as name=value (unescaped), in order.
    QStringList ReadSectionValues(const QString& ASection) const;
    // Replaces the section by the name=value lines (lines without "=" are skipped).
    void WriteSectionValues(const QString& ASection, const QStringList& ALines);
    void EraseSection(const QString& ASection);

    bool ValueExists(const QString& ASection, const QString& AName) const;
    QString ReadString(const QString& ASection, const QString& AName, const QString& ADefault = QString()) const;
    int ReadInteger(const QString& ASection, const QString& AName, int ADefault) const;
    bool ReadBool(const QString& ASection, const QString& AName, bool ADefault) const;
    void WriteString(const QString& ASection, const QString& AName, const QString& AValue);
    void WriteInteger(const QString& ASection, const QString& AName, int AValue);
    void WriteBool(const QString& ASection, const QString& AName, bool AValue);

private:
    struct TSection {
        QString Name;
        QList<QPair<QString, QString>> Values;
    };
    const TSection* Find(const QString& ASection) const;
    TSection& Ensure(const QString& ASection);
    QList<TSection> FSections;
};

} // namespace vendrix
