#pragma once
// The customer's allotments of a hotel ("Customer allotments on <hotel>"): the
// hotel's current allotments, the customer's ticked. Save/Close hands the ticks
// to the card, which writes them with its save; Close hands nothing.

#include "customers/card/CardAllotments.h"
#include "forms/FormChildBase.h"

class QLabel;
class QTableWidget;

namespace vendrix {

class TfrmCustomerAllotments : public TFormChildBase {
    Q_OBJECT
public:
    // Without allotments (the form's registry) it shows an empty list.
    TfrmCustomerAllotments(QWidget* AOwner, TCardAllotments* AAllotments = nullptr, int AHotelNumber = 0,
                           const QString& AHotelName = QString(), const QString& ACaptionText = QString());

    // A tick was changed since the dialog opened.
    bool HasChanged() const { return FHasChanged; }
    int HotelNumber() const { return FHotelNumber; }
    // The ticked allotments as the grid shows them.
    QList<int> Ticked() const;

    QLabel* lblTitle;
    QTableWidget* grdCustumerAllotments;

protected:
    void DoAfterSave() override;

private:
    void Fill();
    TCardAllotments* FAllotments;
    int FHotelNumber;
    bool FHasChanged = false;
};

} // namespace vendrix
