#pragma once
// The manager of one mapping grid: the set-up list of one alias kind for one
// requestor. A row needs a channel code (error kAliasRequired, "Alias is
// required") and, unless its kind has no local table, a local code (error
// kLookupRequired, "Local code is required"), and a channel code is mapped once per requestor and kind (error
// kAliasDuplicate, naming the code); with either nothing is written. Saving sets
// every row's requestor and, for the kind without local table, the local key 1.
//
// For room types the detail, once switched on, holds the local room types
// prioritised under each channel room type (rows whose FK_ReferenceID is the
// mapping's PK_ID, by SortOrder). A new one takes the kind and requestor and a
// generated code of its own (never a channel's code); each needs its local room
// type; the save writes them after the mappings and drops those whose mapping was
// deleted.

#include "channel/accounts/OTAAliasesFX.h"
#include "data/framework/BaseMX.h"

#include <QStringList>
#include <memory>

namespace vendrix {

class TOTATypeMappingMX : public TBaseMX {
public:
    static constexpr int kAliasRequired = 21001;
    static constexpr int kAliasDuplicate = 21002;
    static constexpr int kLookupRequired = 21003;

    explicit TOTATypeMappingMX(TDbState* AState = nullptr);
    ~TOTATypeMappingMX() override;
    QString ClassName() const override { return QStringLiteral("TOTATypeMappingMX"); }

    // Another state lets the rows read in the old one go; the next refresh reads anew.
    void SetState(TDbState* AValue) override;
    bool RefreshData(int ARequestorID, TOTAAliasKind AKind);
    bool RefreshData() override { return RefreshData(FRequestorID, FKind); }
    void DiscardData() override {}
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    // The prioritised room types; nullptr while the detail is off.
    TBasicClient* GetDetailDataset() override;
    void SetDetailEnabled(bool AValue) { FDetailEnabled = AValue; }
    bool DetailEnabled() const { return FDetailEnabled; }
    void ValidateRowData(TDataSet* ADataSet) override;
    // Each row from the last to the first; true when none breaks a rule.
    bool ValidateData() override;
    std::vector<TBasicClient*> Clients() override;

    // The messages of the last validation, one a broken rule.
    const QStringList& Messages() const { return FMessages; }
    static QString AliasRequiredText();
    static QString LookupRequiredText();
    static QString AliasDuplicateText(const QString& AAlias);

    int RequestorID() const { return FRequestorID; }
    TOTAAliasKind Kind() const { return FKind; }

private:
    int FRequestorID = -1;
    TOTAAliasKind FKind = oakRoomType;
    std::unique_ptr<TOTAAliasesFX> FMaster;
    std::unique_ptr<TqxObserver> FNewRowObserver;
    bool FDetailEnabled = false;
    std::unique_ptr<TOTAAliasesFX> FDetail;
    std::unique_ptr<TqxObserver> FNewDetailObserver;
    QStringList FMessages;
};

} // namespace vendrix
