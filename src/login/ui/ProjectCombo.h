#pragma once
// The project combo box of the login: "No project" first, then one item per
// project code, each painted in its project's colour with its name in the
// contrasting colour.

#include <QStyle>
#include <QStyledItemDelegate>

class QComboBox;
class QPainter;

namespace vendrix {

class TProjectComboCL {
public:
    // Item data: the project's key, its name and its colour (the item's text is the
    // colour written as a number; "No project" has no key).
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int NameRole = Qt::UserRole + 1;

    // Empties the combo and fills it with "No project" and every project code.
    static void SetupProjectCombo(QComboBox* ACombobox);
    // Paints item Index of the combo into ARect: a white frame, the item's colour
    // (white for an item whose text is no number) and its project name (or "No
    // project") in the contrasting colour, at AFontSize.
    static void ProjectComboBoxDrawItem(const QComboBox* AControl, int AIndex, QPainter* APainter, const QRect& ARect,
                                        QStyle::State AState, int AFontSize);
    // The key of the chosen project; 0 for "No project" or none chosen.
    static int ChosenKey(const QComboBox* ACombobox);
    // Makes the combo paint its items (list and closed box) at AFontSize.
    static void InstallPainter(QComboBox* ACombobox, int AFontSize);
};

} // namespace vendrix
