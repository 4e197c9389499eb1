#pragma once
// The manager of the per-user UI settings: storing and reading a user's
// arrangement, and the copy and delete of arrangements between users that the
// settings editors offer. Copy and delete work in the query's rows and are
// written by ApplyData on the manager's state.

#include "data/framework/BaseMX.h"
#include "uisettings/UISettingFX.h"

#include <memory>

namespace vendrix {

class TUISettingMX : public TBaseMX {
public:
    explicit TUISettingMX(TDbState* AState = nullptr);
    ~TUISettingMX() override;
    QString ClassName() const override { return QStringLiteral("TUISettingMX"); }

    // Stores the text under (name, user) on AState: one row per name and user.
    static bool SaveSetting(TDbState* AState, const QString& AName, int AUserIdNumber, const QString& ASetting,
                            TUISettingType AType);
    // Whether the user has a row of that name and type; its text in AText.
    static bool LoadIniFile(const QString& ASettingName, int AUserIdNumber, QString& AText, TUISettingType AType);
    // The process-wide query, reopened on the rows of that type.
    static TUISettingFX& LoadSettingByType(TUISettingType AType);

    // Replaces, for every destination user, the arrangements of the kinds by the
    // source user's (removed when the source has none). An empty set copies every
    // arrangement of the source. False for a source not above 0 or an empty list.
    bool CopySetting(TUISettingKindSet AUiSettingKindSet, int AUserIdSource, const QString& AUserIdCSVDest);
    // Removes the user's arrangements of the kinds; False for an empty set or a user
    // not above 0.
    bool DeleteSetting(TUISettingKindSet AUiSettingKindSet, int AUserIdSource);

    // (Re)opens the query on every row except the "System" one.
    bool RefreshData() override;
    bool ValidateData() override { return true; }
    void ValidateRowData(TDataSet*) override {}
    void DiscardData() override {}
    // Writes the rows' changes; whether that succeeded.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override { return GetMasterDataset(); }

    TUISettingFX* Query() const { return FQuery.get(); }

private:
    TUISettingFX& EnsureQuery();
    std::unique_ptr<TUISettingFX> FQuery;
};

} // namespace vendrix
