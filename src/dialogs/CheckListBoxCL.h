#pragma once
// Helpers for the filter panels' check lists (a QListWidget of checkable items):
// the ticked keys as a comma list for a statement, a readable summary for a
// report header, or the reverse, ticking the items from a stored list. An item's
// key is an integer in its Qt::UserRole data (a status, a hotel number) or, for
// character-keyed lists, the code of a one-letter key; the key string of such a
// list holds one character per item. No state; every helper is a class function.

#include <QString>
#include <QStringList>

class QListWidget;

namespace vendrix {

class TCheckListBoxCL {
public:
    // An item's key.
    static int Object(const QListWidget* AList, int AIndex);

    // True when no item or every item is checked.
    static bool GetAllChecked(const QListWidget* AList);
    static int GetCheckedCount(const QListWidget* AList, bool AState);
    static bool GetAnyChecked(const QListWidget* AList);
    // False without a list.
    static bool HasCheckedItems(const QListWidget* AList, bool AState);
    // True without a list and when no item is unchecked.
    static bool IsAllItemsChecked(const QListWidget* AList);
    // The texts of the items in that state (only enabled ones when asked), ", ".
    static QString GetCheckedString(const QListWidget* AList, bool AState, bool AOnlyEnabled = false);
    // The keys of the items in that state, ",".
    static QString GetCheckedObjects(const QListWidget* AList, bool AState = true);
    // Text and key of each item in that state.
    struct TItem {
        QString Text;
        int Object = 0;
        bool operator==(const TItem&) const = default;
    };
    static QList<TItem> GetCheckedItems(const QListWidget* AList, bool AState = true);
    static void SetAllChecked(QListWidget* AList, bool AState);
    // Every item goes to the opposite state, then the first item of each key in
    // the comma list to AState. With character keys an entry's first character
    // is the key and empty entries are skipped; otherwise an entry that is no
    // number counts as 0.
    static void SetCheckedObjects(QListWidget* AList, const QString& ACommaList, bool AState,
                                  bool ACharKeys = false);

    // The key characters of the items in that state, one entry each ('A', with
    // AAddQuote); true when any was added. AKeys is emptied first.
    static bool GetCheckedItemsCharKeyWithQuote(const QListWidget* AList, const QString& AKeyString,
                                                QStringList& AKeys, bool AAddQuote, bool AState = true);
    // The same as one text: ABC, or 'A','B','C' with quotes; empty when none.
    static bool GetCheckedItemsCharKeyWithQuote(const QListWidget* AList, const QString& AKeyString,
                                                QString& AText, bool AAddQuote, bool AState = true);
    static bool GetCheckedItemsCharKey(const QListWidget* AList, const QString& AKeyString, QStringList& AKeys,
                                       bool AState = true);
    static bool GetCheckedItemsCharKey(const QListWidget* AList, const QString& AKeyString, QString& AText,
                                       bool AState = true);

    // For report headers: the one ticked item's text, "All" when every item (or
    // none at all exists), otherwise "Several" (nothing ticked included); empty
    // without a list.
    static QString GetStatusCriteria(const QListWidget* AList);
    static QString GetStatusCriteriaCharKey(const QListWidget* AList, const QString& AKeyString);
    // The ticked items' texts cut to ALength characters (whole with -1), ", ".
    static QString MakeShortText(const QListWidget* AList, int ALength);

protected:
    static QString SummaryOf(const QListWidget* AList, const QString& AOnlyText);
};

// The skinned lists' variant: one key may stand on several items, all set.
class TsCheckListBoxCL : public TCheckListBoxCL {
public:
    // Every item goes to the opposite state, then every item whose key is an
    // entry of the comma list (no blanks) to AState.
    static void SetCheckedObjects(QListWidget* AList, const QString& ACommaList, bool AState);

private:
    using TCheckListBoxCL::MakeShortText;
};

} // namespace vendrix
