#pragma once
// Helpers for the filter panels' check combo boxes: a QComboBox over a
// QStandardItemModel whose items are checkable (three states). An item carries
// its description (display text), a short description and an integer tag, the
// key. No state; every helper is a class function and takes no combo box
// kindly (an empty or zero answer).

#include "data/sets/DataSetHelpers.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

namespace vendrix {

class TDataSet;

class TcxCheckComboBoxCL {
public:
    static constexpr int TagRole = Qt::UserRole;
    static constexpr int ShortDescriptionRole = Qt::UserRole + 1;

    // Gives the combo a checkable item model when it has none yet.
    static void Prepare(QComboBox* ACombo);
    static void AddItem(QComboBox* ACombo, const QString& AText, const QString& AShortText, int ATag,
                        Qt::CheckState AState);
    struct TAddItemsParams {
        TDataSet* DataSet = nullptr;
        QString KeyField;
        QString ResultField;
        bool FromFirst = true;
        bool Clear = true;
        bool CharKey = false;
        QString SortField;
        QString ResultField2;
        Qt::CheckState State = Qt::Unchecked;
        QList<TExtQueryAsStringsType> Types;
    };
    // Fills from an open data set: the pseudo entries asked for (tag 0), then one
    // item per row ("  7. " before the text with a sort field, " " and the second
    // result after it); the tag is the key field's value unless keys are letters.
    static void AddItems(QComboBox* ACombo, const TAddItemsParams& AParams);

    // True when no item or every item is checked.
    static bool GetAllChecked(const QComboBox* ACombo);
    static int GetCheckedCount(const QComboBox* ACombo, Qt::CheckState AState);
    static QString GetCheckedIdx(const QComboBox* ACombo, Qt::CheckState AState = Qt::Checked);
    static QString GetCheckedItems(const QComboBox* ACombo, Qt::CheckState AState = Qt::Checked,
                                   const QString& ADelimiter = QStringLiteral(","));
    static QString GetCheckedItemObjectString(const QComboBox* ACombo, Qt::CheckState AState = Qt::Checked,
                                              const QString& ADelimiter = QStringLiteral(","));
    static QStringList GetCheckedItemObjectList(const QComboBox* ACombo, Qt::CheckState AState = Qt::Checked);
    // The first item with that tag; -1 when none.
    static int IndexOfObject(const QComboBox* ACombo, int ATag);
    // Every item to AState, then the item at AIndexToCheck (when valid) checked.
    static void SetAllCheckedStatus(QComboBox* ACombo, Qt::CheckState AState, int AIndexToCheck = -1);
    // Every item to checked (AState unchecked) or unchecked (otherwise), then the
    // first item of each tag of the comma list to AState. An entry that is no
    // number raises.
    static void SetCheckedObjects(QComboBox* ACombo, const QString& ACommaList, Qt::CheckState AState);

    // The checked items' descriptions, each with its tag, into another combo box
    // or list box (whose width then fits its longest text in columns of
    // AItemsPerColumn items).
    static void FillComboBoxBasedOnCheckedItems(const QComboBox* ASource, QComboBox* ADestination);
    static void FillListBoxBasedOnCheckedItems(const QComboBox* ASource, QListWidget* ADestination,
                                               int AItemsPerColumn);

    static QString Description(const QComboBox* ACombo, int AIndex);
    static int Tag(const QComboBox* ACombo, int AIndex);
    static Qt::CheckState State(const QComboBox* ACombo, int AIndex);
    static void SetState(QComboBox* ACombo, int AIndex, Qt::CheckState AState);

private:
    static QList<int> CheckedIndexes(const QComboBox* ACombo, Qt::CheckState AState);
};

} // namespace vendrix
