#pragma once
// The key of a pooled item: a reserved single instance (one user at a time), a
// shared single instance (any number of users), or one of a range of
// interchangeable instances.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vendrix {

class TPoolMeta {
public:
    explicit TPoolMeta(const QString& AInstanceName);
    virtual ~TPoolMeta() = default;

    bool InUse() const { return FInUse; }
    const QDateTime& StateChanged() const { return FStateChanged; }
    const QString& InstanceName() const { return FInstanceName; }
    const QString& InstanceNameOld() const { return FInstanceNameOld; }
    // name=value lines that must be equal (same lines, same order) for keys to match.
    QStringList Params;

    virtual bool Differs(const TPoolMeta& AOther) const;
    // Whether this key (of a pooled item) serves the requested key; raises when a
    // reserved key is requested while its item is in use.
    virtual bool Matches(const TPoolMeta& AOther) const;
    virtual bool NeedsUniqueCheck() const = 0;
    virtual bool IsValid() const = 0;
    virtual void SetStateChanged(const QDateTime& AWhen) { FStateChanged = AWhen; }
    void SetInUse(bool AInUse, const QString& AInstanceName);

    virtual bool IsRange() const { return false; }
    virtual bool IsSharedSingleton() const { return false; }
    virtual bool IsSingleton() const { return false; }
    virtual QString ClassName() const = 0;

protected:
    bool MatchesParams(const TPoolMeta& AOther) const;

private:
    bool FInUse = false;
    QDateTime FStateChanged;
    QString FInstanceName;
    QString FInstanceNameOld;
};

} // namespace vendrix
