#pragma once
// The base of every search manager: the kind of search (which recently used
// objects it lists, and the key its open forms are found by), the settings name
// under which the result grid keeps each user's layout, the result fields the
// open grid shows, and the criteria object of the concrete search. A concrete
// manager runs its query in RefreshData (true when the result has a row) and
// selects only the fields VisibleFieldNames names (empty: all).

#include "data/framework/BaseCriteria.h"
#include "data/framework/BaseMX.h"
#include "session/SystemConstants.h"

#include <QString>
#include <memory>

namespace vendrix {

class TRecentlyUsedObjectFX;

class TBaseSearchMX : public TBaseMX {
public:
    // ARecentObjectSubType: for a customer search the customer kind whose recent
    // customers are listed, -1 for none.
    TBaseSearchMX(TDbState* AState, const QString& APropSaverName, TRecentlyUsedObjectTypes ARecentObjectType,
                  int ARecentObjectSubType);
    // Without names: no settings name, the kind recentAll.
    explicit TBaseSearchMX(TDbState* AState = nullptr);
    ~TBaseSearchMX() override;

    QString ClassName() const override { return QStringLiteral("TBaseSearchMX"); }

    TRecentlyUsedObjectTypes ObjectType() const { return FObjectType; }
    int RecentObjectSubType() const { return FRecentObjectSubType; }
    const QString& PropSaverName() const { return FPropSaverName; }

    // The user's recently used objects of the kind; the list is made and filled
    // on the first call.
    TRecentlyUsedObjectFX* RecentObject();
    // Reads the list again for the signed-in user; nothing before RecentObject.
    void RefreshRecent();

    // The fields the open result grid shows (";A;B;"), set by the result form
    // before each reload and cleared when it closes.
    void SetVisibleFieldNames(const QString& AVisibleFieldNames) { FVisibleFieldNames = AVisibleFieldNames; }
    // The fields to select: those of the open grid, else those of the user's
    // saved layout ASettingsName (or of the hotel's default-settings user); empty
    // (every field) without either, without a signed-in user or without a
    // settings name. The saved layout is read each time, never kept.
    virtual QString VisibleFieldNames(const QString& ASettingsName);

    // The concrete search's criteria object, owned by the manager.
    virtual TBaseCriteria* Criteria() = 0;

private:
    TRecentlyUsedObjectTypes FObjectType = recentAll;
    int FRecentObjectSubType = -1;
    QString FVisibleFieldNames;
    QString FPropSaverName;
    std::unique_ptr<TRecentlyUsedObjectFX> FRecentObject;
};

} // namespace vendrix
