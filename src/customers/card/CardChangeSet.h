#pragma once
// The edits of a customer card waiting for its save: nothing is written while the
// card is open, so a card closed without saving leaves the database as it was.
// Each edit is kept under the name of the value it changes, the last one winning.

#include <QMap>
#include <QString>
#include <QVariant>

namespace vendrix {

class TCardChangeSet {
public:
    void Set(const QString& AName, const QVariant& AValue) { FValues.insert(AName, AValue); }
    bool Contains(const QString& AName) const { return FValues.contains(AName); }
    QVariant Value(const QString& AName) const { return FValues.value(AName); }
    bool IsEmpty() const { return FValues.isEmpty(); }
    QStringList Names() const { return FValues.keys(); }
    void Clear() { FValues.clear(); }

private:
    QMap<QString, QVariant> FValues;
};

} // namespace vendrix
