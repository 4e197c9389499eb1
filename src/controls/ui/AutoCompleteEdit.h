#pragma once
// A text edit that completes what the user types from a lookup list filled once
// from a statement (the distinct values a column already holds), when the hotel
// allows auto-completion (hsUseAutoComplete).

#include <QLineEdit>
#include <QStringList>

class QCompleter;
class QStringListModel;

namespace vendrix {

class TcxTextEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TcxTextEdit(QWidget* AParent = nullptr);

    // The statement (lines of SQL written by the program, never typed text) whose
    // rows fill the lookup list; assigning copies.
    QStringList AutoCompleteSQL() const { return FAutoCompleteSQL; }
    void SetAutoCompleteSQL(const QStringList& AValue) { FAutoCompleteSQL = AValue; }
    // The column to read; empty for the first.
    QString AutoCompleteFieldName() const { return FAutoCompleteFieldName; }
    void SetAutoCompleteFieldName(const QString& AValue) { FAutoCompleteFieldName = AValue; }
    bool AutoCompleteDone() const { return FAutoCompleteDone; }

    // Fills the lookup list, once: nothing when it was filled before, when there is
    // no statement or when the hotel does not use auto-completion.
    void UpdateLookupItems();
    QStringList LookupItems() const;

private:
    QStringList FAutoCompleteSQL;
    QString FAutoCompleteFieldName;
    bool FAutoCompleteDone = false;
    QStringListModel* FItems;
};

} // namespace vendrix
