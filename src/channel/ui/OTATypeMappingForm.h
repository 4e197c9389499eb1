#pragma once
// The grid in which the system's codes of one kind are mapped to one channel's
// codes: the local key picked from the kind's local list, its description, the
// channel code (offered from the channel's own codes when the dialog has them,
// free typing stays possible) and the kind's attribute columns. The account
// dialog hosts one per mapping page, borderless, with a controller for the
// account's requestor; Insert adds a row of the kind and requestor, Delete removes
// the focused one. A save that finds a row without channel code shows "Alias is
// required" once for each such row.

#include "channel/accounts/OTAAliasesFX.h"
#include "forms/FormChild.h"

#include <QList>
#include <QPair>
#include <memory>

class QTableView;

namespace vendrix {

class TBaseQuery;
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

    QTableView* Grid() const { return FGrid; }
    // The caption of the kind's local-list column ("Type", "Name", ...).
    static QString LookupCaption(TOTAAliasKind AKind);

private:
    void LayoutColumns();
    TOTAAliasKind FKind = oakRoomType;
    TChannelList FChannelList;
    QTableView* FGrid;
    std::unique_ptr<TRowSetModel> FModel;
    std::unique_ptr<TBaseQuery> FLocalList;
};

} // namespace vendrix
