#pragma once
// The name a class goes by in stored data, logs and messages. The code lives in
// the namespace vendrix, so the meta-object answers "vendrix::TFoo"; the keys of
// user settings, window states, form lookups and log lines were written as "TFoo"
// before it had one and keep that form, so an existing installation's data is
// still found.

#include <QString>

struct QMetaObject;

namespace vendrix {

QString ClassNameKey(const QMetaObject* AMeta);
// The same for a name already spelt out (a meta-object's or a demangled type's).
QString ClassNameKey(const char* AQualifiedName);

} // namespace vendrix
