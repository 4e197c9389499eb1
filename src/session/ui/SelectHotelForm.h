#pragma once
// "Hotels": the user picks one hotel of the chain, for instance the hotel that
// folio lines move to. The hotels are read when the dialog is made, outside any
// unit of work, in the order hsSortHotelList gives; the hotels last chosen in a
// picker (at first the login hotel) start ticked. A tick leaves only the ticked
// hotel ticked. Both results stay -1 until OK, which takes the first ticked hotel.

#include "forms/FormOrvanta.h"

#include <memory>

class QPushButton;

namespace vendrix {

class THotelCheckListBox;
class TRowSet;
class TTitleLabel;

class TformSelectHotel : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TformSelectHotel(QWidget* AOwner = nullptr);
    ~TformSelectHotel() override;

    int SelectedHotelNumber() const { return FSelectedHotelNumber; }
    int SelectedHotelCustomerNumber() const { return FSelectedHotelCustomerNumber; }

    // Shows the dialog modally over AParent: the chosen hotel's customer number
    // after OK, else -1.
    static int ChooseHotelCustomerNumber(QWidget* AParent);

    TTitleLabel* pnlTitle = nullptr;
    THotelCheckListBox* rzclHotel = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // Closed without OK: a modal run ends as cancelled.
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void LoadHotels();
    void rzclHotelClickCheck();
    void btnOKClick();

    std::unique_ptr<TRowSet> FHotels;
    int FSelectedHotelNumber = -1;
    int FSelectedHotelCustomerNumber = -1;
};

} // namespace vendrix
