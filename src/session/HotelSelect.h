#pragma once
// The multi-hotel selection of a hotel picker: a small dataset of hotels
// (HotelNumber, Name, Checked 0 or 1) that the controller keeps in step with the
// check list the user clicks. The check list is whatever the picker control shows;
// the controller only talks to it through IHotelCheckList, so the selection rules
// work (and are tested) without widgets.

#include "data/sets/DataSet.h"

#include <QString>
#include <functional>

namespace vendrix {

// The check list a picker shows: one item per hotel, carrying its hotel number.
class IHotelCheckList {
public:
    virtual ~IHotelCheckList() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString& AName, int AHotelNumber, bool AChecked) = 0;
    virtual int Count() const = 0;
    virtual int HotelNumber(int AIndex) const = 0;
    virtual bool Checked(int AIndex) const = 0;
    virtual void SetChecked(int AIndex, bool AChecked) = 0;
};

class THotelSelect {
public:
    explicit THotelSelect(QString AClassName = QStringLiteral("THotelSelect"));

    // The hotels shown; raises "<class>.GetCheckedHotels: CheckedHotels not set!"
    // before one is set. Setting a dataset of another size (or the first one)
    // fills the check list from it. The dataset belongs to the caller.
    TRowSet& CheckedHotels() const;
    void SetCheckedHotels(TRowSet* AValue);
    bool CheckedHotelsAssigned() const { return FCheckedHotels != nullptr; }
    // Raises "<class>.GetCheckListBox: CheckListBox not set!" before one is set.
    IHotelCheckList& CheckListBox() const;
    void SetCheckListBox(IHotelCheckList* AValue) { FCheckListBox = AValue; }
    // A picker stays visible only when it was and there is more than one hotel.
    bool KeepsPickerVisible(bool AWasVisible) const;

    int CheckedCount() const;
    bool AllHotelsChecked() const;
    void SetAllHotelsChecked(bool AValue);
    // The checked hotels in dataset order, "1,12"; empty without a dataset.
    QString HotelNumbersSelected() const;
    // Checks exactly the hotels of a comma list; an empty list changes nothing.
    void SetHotelNumbersSelected(const QString& AValue);
    // The same as hotel customer numbers.
    QString HotelCustomerNumbersSelected() const;
    // The selection, prefixed by "-1, " when it holds the local hotel.
    QString HotelNumbersSelectedCom() const;
    // True for the first selected hotel that lets rooms be sold inside rooms; its
    // customer number is kept in RoomInRoomHoteCustomerNumber.
    bool RoomInRoomEnabled();
    int RoomInRoomHoteCustomerNumber = 0;
    // Checks the hotels checked in ADataSet (unchecked rows there change nothing);
    // raises "<class>.MergeCheckedHotels: CheckedHotels not set!" without datasets.
    void MergeCheckedHotels(TDataSet* ADataSet);
    // Takes over the Checked value of each hotel from ASource.
    void Assign(TDataSet& ASource);
    // The user clicked the check list: the changed hotels follow it; then the
    // selection-changed handler (only when something changed) and always the
    // picker's own handler.
    void InternalHotelChanged();
    std::function<void()> SelectionChanged;
    std::function<void()> OrgChangedEvent;

    // The login hotel, which the main window passes at login.
    static void SetHotelNumberLocal(int AHotelNumber);
    static int HotelNumberLocal();

    // Whether the comma list holds the hotel number as a whole entry ("11,12" holds
    // no hotel 1).
    static bool ListContainsHotel(const QString& AHotelNumbers, int AHotelNumber);
    static QString HotelNumbersSelectedCom(const QString& AHotelNumbersSelected, int ALocalHotelNumber);

private:
    void FillCheckList();
    // Sets Checked of the current row, posting only a change; True when changed.
    bool SetRowChecked(bool AChecked);
    int ItemOf(int AHotelNumber) const;

    QString FClassName;
    TRowSet* FCheckedHotels = nullptr;
    IHotelCheckList* FCheckListBox = nullptr;
};

} // namespace vendrix
