#pragma once
// A check list of the chain's hotels: one item per hotel, carrying its hotel
// number, kept in step with its hotel selection (THotelSelect, made on first use).
// A tick the user sets or clears goes to the selection, which then calls its
// OrgChangedEvent; ticks the selection sets itself go nowhere.

#include "controls/ui/OrvantaCheckListBox.h"

#include <memory>

namespace vendrix {

class IHotelCheckList;
class THotelSelect;

class THotelCheckListBox : public TOrvantaCheckListBox {
    Q_OBJECT
public:
    explicit THotelCheckListBox(QWidget* AParent = nullptr);
    ~THotelCheckListBox() override;

    THotelSelect& Controller();
    // The item whose tick the user changed last; -1 before any.
    int ClickedItem() const { return FClickedItem; }
    // The hotel number item AIndex carries; -1 when there is no such item.
    int HotelNumber(int AIndex) const;

private:
    class TItems;
    void ItemChanged(QListWidgetItem* AItem);

    std::unique_ptr<TItems> FItems;
    std::unique_ptr<THotelSelect> FController;
    bool FUpdating = false; // the selection is setting ticks itself
    int FClickedItem = -1;
};

} // namespace vendrix
