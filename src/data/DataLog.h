#pragma once
// Log entries of the data layer. They go to the program's log once it exists;
// until then to Qt's message log under the category "vendrix.data".

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vendrix {

void DataLogError(const QString& source, const QString& text, const QString& names = QString(),
                  const QVariantList& values = {});
void DataLogWarning(const QString& source, const QString& text);
void DataLogInfo(const QString& source, const QString& text, const QString& names = QString(),
                 const QVariantList& values = {});

} // namespace vendrix
