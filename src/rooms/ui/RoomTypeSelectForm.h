#pragma once
// "Select room type": the room types with their largest number of persons and
// their hotel, of one hotel (every hotel's for a negative number) and holding at
// least a number of persons. Enter or a double click chooses the current row,
// Escape or Close leaves without a choice. The room types are read once, when the
// dialog is made; the hotel and the persons apply at the next showing.

#include "forms/FormOrvanta.h"
#include "rooms/roomtypes/RoomTypeSelection.h"

class QPushButton;

namespace vendrix {

class TExtendedStringGrid;

class TRoomTypeSelectForm : public TFormOrvanta {
    Q_OBJECT
    Q_PROPERTY(int HotelNumber READ HotelNumber WRITE SetHotelNumber)
    Q_PROPERTY(int SelectedTypeNumber READ SelectedTypeNumber)
    Q_PROPERTY(QString SelectedType READ SelectedType)
public:
    explicit TRoomTypeSelectForm(QWidget* AOwner = nullptr);
    ~TRoomTypeSelectForm() override;

    int HotelNumber() const { return FRoomTypes.HotelNumber; }
    void SetHotelNumber(int AValue) { FRoomTypes.HotelNumber = AValue; }
    int Pax() const { return FRoomTypes.Pax; }
    void SetPax(int AValue) { FRoomTypes.Pax = AValue; }

    // The current row's code, number and largest number of persons; empty and 0
    // without a row.
    QString SelectedType() const;
    int SelectedTypeNumber() const;
    int SelectedMaxPax() const;

    // Whether a room type of the dialog's hotel has the typed code.
    bool TypeExists(const QString& AType) const { return FRoomTypes.TypeExists(AType); }

    // Shows the dialog for a hotel and a number of persons: true after a choice,
    // with its number and largest number of persons; false with 0 and 0.
    static bool SelectRoomType(const QString& ACaption, int AHotelNumber, int APax, int& ARoomTypeNumber, int& AMaxPax,
                               QWidget* AParent = nullptr);
    // The same over the room types of every hotel.
    static bool SelectRoomTypeAllHotels(const QString& ACaption, int& ARoomTypeNumber, QWidget* AParent = nullptr);

    // Lists the room types for the hotel and persons set now.
    void FormShow();

    TExtendedStringGrid* cxRoomTypes() const { return FGrid; }
    QPushButton* btnClose() const { return FClose; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void Choose(int AResult);
    const TRoomTypeChoice* Current() const;
    TRoomTypeSelection FRoomTypes;
    QList<TRoomTypeChoice> FShown;
    TExtendedStringGrid* FGrid;
    QPushButton* FClose;
};

} // namespace vendrix
