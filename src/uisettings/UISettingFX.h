#pragma once
// The statements of table UISetting: one row per user and form (Name) holding the
// whole ini text of that user's arrangement. Reading matches name, user and type;
// writing finds the row by name and user alone. User lists given as text
// ("5,7,9") are read as numbers and always bound, never written into a statement.

#include "schema/fx/BaseUISettingFX.h"
#include "uisettings/UISettingTL.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace vendrix {

class TUISettingFX : public TBaseUISettingFX {
public:
    explicit TUISettingFX(TDbState* AState = nullptr);

    // The stored text of the user's row of that name and type; none without a row.
    static std::optional<QByteArray> ReadSetting(TDbState* AState, const QString& AName, int AUserIdNumber,
                                                 TUISettingType AType);
    // Stores the text under (name, user): the one row is changed (its type too) or
    // added.
    static void WriteSetting(TDbState* AState, const QString& AName, int AUserIdNumber, const QByteArray& ASetting,
                             TUISettingType AType);

    // The kinds whose display name is one of the comma-separated entries.
    static TUISettingKindSet CSV2Set(const QString& ACSV);
    // The numbers of a comma-separated user list; raises on an entry that is no
    // number, empty entries are skipped.
    static QList<int> UserIdList(const QString& ACSV);

    // Sets the statement (the caller opens): every column of the rows of the
    // listed users.
    void SelectByUserCSV(const QString& ACSV);
    // Every setting, in the order they were stored.
    void SelectAllById();
    // Every column of the rows of one type.
    void SelectByType(TUISettingType AType);
    // The distinct names, with an empty DisplayName column for UpdateDisplayName.
    void Select4DslSettingEditor();
    // The distinct users that keep settings (UserIdNumber, UserIDCode, FirstName,
    // LastName): active, not deleted, no automatic day or night users; by name.
    void Select4UserIdList();
    // In the opened editor list: the rows of the known kinds get their display
    // names, every other row leaves the list; positioned on the first row.
    void UpdateDisplayName();

    // In the opened rows (written by ApplyUpdates): removes the listed users' rows
    // of the kind; adds one row of the kind per listed user above 0 with the text.
    void SettingDelete(TUISettingKind AKind, const QString& AUserIdCSV);
    void SettingInsert(TUISettingKind AKind, const QString& AUserIdCSVDest, const QByteArray& ASettingValue);

    // On AState: replaces every arrangement of the destination users by copies of
    // the source user's rows. The source user's own rows are never touched, also
    // when the list names it.
    static void CopyDSLAll(TDbState* AState, int AUserIdSource, const QString& AUserIdDestCsv);
};

} // namespace vendrix
