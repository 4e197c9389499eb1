#pragma once
// Log entries of the data layer. They go to the program's log once it exists;
// until then to Qt's message log under the category "vendrix.data".

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vendrix {

void DataLogError(const QString& ASource, const QString& AText, const QString& ANames = QString(),
                  const QVariantList& AValues = {});
void DataLogWarning(const QString& ASource, const QString& AText);
void DataLogInfo(const QString& ASource, const QString& AText, const QString& ANames = QString(),
                 const QVariantList& AValues = {});

} // namespace vendrix
