#pragma once
// An object the nexus owns under a name, and the wrapper that lets it own a plain
// object.

#include <QString>
#include <memory>

namespace vendrix {

// An object owned by the nexus under a name.
class TComponent {
public:
    explicit TComponent(const QString& AName) : FName(AName) {}
    virtual ~TComponent() = default;
    const QString& Name() const { return FName; }

private:
    QString FName;
};

// Wraps a plain object so that the nexus can own it.
template <typename T>
class TObjectComponent : public TComponent {
public:
    TObjectComponent(const QString& AName, std::unique_ptr<T> AItem) : TComponent(AName), Item(std::move(AItem)) {}
    std::unique_ptr<T> Item;
};

} // namespace vendrix
