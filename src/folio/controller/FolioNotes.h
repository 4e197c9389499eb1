#pragma once
// The notes one folio window shows together when the folio opens: the
// reservation's reception note and the folio's own note, each a section of
// lines the window may edit. The controller writes back what the user changed.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

class TFolioNotes {
public:
    struct TSection {
        QString Caption;
        QStringList Lines;
    };
    QList<TSection> Sections;
    // ',': the user may edit the notes; '.': they are shown read only.
    QChar Delimiter = QLatin1Char(',');

    // The first section with the caption; none when there is no such section.
    TSection* Find(const QString& ACaption);
    void Remove(const QString& ACaption);
};

} // namespace vendrix
