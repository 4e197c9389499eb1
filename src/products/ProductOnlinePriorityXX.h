#pragma once
// The online priority of the rate products, as its dialog edits it: the products
// with a priority form the ordered high-priority list, the others the default
// list (shown by name). Moves change only the two lists; Save writes the changed
// positions (0 for the default list, 1, 2, ... down the high-priority list) in one
// unit of work.

#include <QList>
#include <QString>

namespace vendrix {

class TProductOnlinePriorityXX {
public:
    struct TListItem {
        int ProductNumber = 0;
        QString ProductName;
        QString Description;
        // As read; unchanged while the lists are edited.
        int OnlineSortNumber = 0;
    };

    // Whether the user may move and save (read-write on the management's
    // "Products"); otherwise the lists are only shown.
    bool CanEdit = false;
    // The signed-in user's right to edit (management function 4, read-write).
    static bool UserMayEdit();

    // Reads the products with an extension row that are not deleted.
    void Load();
    const QList<TListItem>& DefaultList() const { return FDefault; }
    const QList<TListItem>& HighList() const { return FHigh; }

    // Each answers the row of the moved item in the list it lands in, -1 when
    // nothing moved. Add: the default row ADefaultRow goes below the focused
    // high-priority row AHighRow (appended without one or from the last row).
    int Add(int ADefaultRow, int AHighRow);
    // The high-priority row goes back to the default list.
    int Remove(int AHighRow);
    int Up(int AHighRow);
    int Down(int AHighRow);

    // The products whose position changed, with their new positions.
    QList<std::pair<int, int>> Changes() const;
    // Writes the changes in one unit of work; false with AError when it failed,
    // and then nothing is written and the lists stay as they are. Nothing to
    // write takes no unit of work.
    bool Save(QString& AError);

private:
    void SortDefault();
    QList<TListItem> FDefault;
    QList<TListItem> FHigh;
};

} // namespace vendrix
