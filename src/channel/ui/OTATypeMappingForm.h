#pragma once
// The grid in which the system's codes of one kind are mapped to one channel's
// codes: the local key picked from the kind's local list, its description, the
// channel code (offered from the channel's own codes when the dialog has them,
// free typing stays possible) and the kind's attribute columns. The account
// dialog hosts one per mapping page, borderless, with a controller for the
// account's requestor; Insert adds a row of the kind and requestor, Delete removes
// the focused one. A save that finds a row without channel code shows "Alias is
// required" once for each such row. On the room-type page a second grid shows
// the local room types prioritised under the focused mapping, in their order,
// with buttons of their own to add and remove one. The booking statuses are picked from the
// reservation statuses by name, and a payment type's split bill from the split
// bills, a ware's category, unit and provider and a room's house type from
// their fixed lists. The kind without local table picks its ware accounts and
// departments in their pickers.

#include "channel/accounts/OTAAliasesFX.h"
#include "forms/FormChild.h"

#include <QList>
#include <QPair>
#include <map>
#include <memory>

class QPushButton;
class QTableView;

namespace vendrix {

class TBaseQuery;
class TBasicClient;
class TRowSet;
class TOTATypeMappingXX;
class TRowSetModel;

class TOTATypeMappingForm : public TFormChild {
    Q_OBJECT
public:
    using TChannelList = QList<QPair<QString, QString>>;

    explicit TOTATypeMappingForm(QWidget* AOwner = nullptr);
    ~TOTATypeMappingForm() override;

    TOTATypeMappingXX* OTATypeMappingXX() const;
    // Takes the controller and hands it the form's invalid-data handler.
    void SetOTATypeMappingXX(TOTATypeMappingXX* AValue);
    TOTAAliasKind OTAKind() const { return FKind; }
    void SetOTAKind(TOTAAliasKind AValue) { FKind = AValue; }
    const TChannelList& ChannelList() const { return FChannelList; }
    void SetChannelList(const TChannelList& AValue) { FChannelList = AValue; }

    // Rebuilds the grid for the kind over the controller's rows.
    void Refresh();
    void bbInsertClick();
    void bbDeleteClick();
    // The messages of a failed validation, one box each once the save's unit of
    // work is over; true when there were none.
    bool ShowInvalidData();

    // The prioritised room types of the focused mapping: the detail grid bound
    // to the manager's detail, or hidden and unbound.
    void OpenDetailView();
    void CloseDetailView();
    void bbInsertPriorityClick();
    void bbDeletePriorityClick();
    // The kind without local table: the focused row's ware accounts (Aux1) and
    // departments (names in Aux2, keys in Aux6) picked in their pickers; OK writes
    // them into the row.
    void bbAccountsClick();
    void bbDepartmentsClick();

    QTableView* Grid() const { return FGrid; }
    QTableView* DetailGrid() const { return FDetailGrid; }
    QPushButton* bbInsertPriority;
    QPushButton* bbDeletePriority;
    QPushButton* bbAccounts;
    QPushButton* bbDepartments;
    // The caption of the kind's local-list column ("Type", "Name", ...).
    static QString LookupCaption(TOTAAliasKind AKind);

private:
    void LayoutColumns();
    // Shows the prioritised room types of the mapping in the focused row.
    void ShowPrioritized();
    // The focused row of the mappings for a change by a picker; null when none or
    // not editable.
    TBasicClient* FocusedRowToEdit();
    QWidget* FPickPanel;
    TOTAAliasKind FKind = oakRoomType;
    TChannelList FChannelList;
    QTableView* FGrid;
    QWidget* FDetailPanel;
    QTableView* FDetailGrid;
    std::unique_ptr<TRowSetModel> FDetailModel;
    // The PK_ID of the mapping whose prioritised room types show; -1 none.
    int FShownMapping = -1;
    std::unique_ptr<TRowSetModel> FModel;
    std::unique_ptr<TBaseQuery> FLocalList;
    // The reservation statuses a booking status maps to (Name, Type).
    std::unique_ptr<TRowSet> FStatusList;
    // The drop-down lists of the kind's attribute columns, by field, keyed as
    // the attribute keeps them, as text (Key, Name and, for split bills, Text):
    // a payment type's split bill and a room's product by number; a ware's category, unit and
    // provider and a room's house type by their place in a fixed list.
    std::map<QString, std::unique_ptr<TRowSet>> FAuxLists;
};

} // namespace vendrix
