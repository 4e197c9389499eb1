#pragma once
// The colour list of a hotel, edited: the colours with their own colour values,
// the hotel's online colour and description of each, new and deleted colours; a
// colour that is an automatic or a yield colour is not deleted (error 27000 in the
// validation list). New rows carry provisional keys that become the database's
// identities in the rows that refer to them; the three tables are written in one
// unit of work (new rows: values, colours, online colours; deletions the other way
// round), and a failure writes nothing, keeps every change and reaches the caller.
//
// The colour questions asked without a colour list: the colour value of a colour,
// the colour of a colour value, the lists of colours and their yield texts, the
// automatic colour of a number of vacant rooms, and the day colour of a date. A
// colour value of 0 is no colour; an id that does not exist answers -1 or 0.

#include "data/framework/BaseMX.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <memory>

namespace vendrix {

class TRowSet;
class TColorFX;
class TColorRGBFX;
class TColorHotelXTABFX;

// The validation error of a colour that may not be deleted.
constexpr int kColorInUseError = 27000;

class TColorMX : public TBaseMX {
public:
    explicit TColorMX(TDbState* AState = nullptr);
    ~TColorMX() override;
    QString ClassName() const override { return QStringLiteral("TColorMX"); }

    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    void SetHotelCustomerNumber(int AValue) { FHotelCustomerNumber = AValue; }
    // The current colour's id (-1 while closed), colour value (0 without one) and
    // yield text.
    int ColorID() const;
    int Color() const;
    QString Yieldtext() const;
    TColorFX& Colors() const { return *FColorFX; }
    TColorRGBFX& ColorValues() const { return *FColorRGBFX; }
    TColorHotelXTABFX& OnlineColors() const { return *FColorHotelXTABFX; }

    void DiscardData() override {}
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override;
    std::vector<TBasicClient*> Clients() override;
    // Reads the colours with the hotel's online colours again (limited to the
    // colours of the hotel SetColorFilter named); true when there are any, and
    // only then are the value and online colour rows read again.
    bool RefreshData() override;
    void ValidateDeleteRow() override;

    // The colours of a hotel (every colour for 0 or below), then only the yield
    // colours when yield is on, else the automatic ones.
    void SetColorFilter(int ANewColorHotelCustomerNumber);
    void SetAutoDayColorFilter();
    // A new colour with a new empty colour value row of its own; the colour row is
    // left being edited.
    void Append(int AHotelCustomerNumber);
    void Insert(int AHotelCustomerNumber);
    // Deletes the current colour with its value row and the hotel's online colour.
    void Delete(int AHotelCustomerNumber);
    // The value of a colour among the rows read (the cursor moves to it); 0 when
    // it is not among them.
    int GetColorByID(int AColorID);
    void SetViewColor(int AColor);
    void SetOnlineColor(int AColor);
    // Writes the components into the current colour's own value row (kind 1) or
    // its online colour row (kind 2).
    void UpdateColor(int AKind, int ARed, int AGreen, int ABlue);
    void CopyColorToOnline();
    void InsertOnlineColor(int AHotelCustomerNumber);
    void RemoveOnlineColor(int AHotelCustomerNumber);
    void UpdateDescription(int AHotelCustomerNumber);
    // True when no colour shown (the current filter holds) has the value AColor;
    // false when one has and while the list is closed. The cursor stays.
    bool CheckforDuplicateColor(int AColor) const;

    // The value of the colour's own colour value row; 0 without one.
    static int GetColorByColorID(int AColorID);
    // The colour (kind 1) or the hotel colour row's colour (kind 2) whose value row
    // holds AColor first; -1 for none and for any other kind.
    static int GetColorIDByColor(int AColor, int AKind);
    // Every colour's value by its id.
    static QHash<int, int> GetColorsAsList();
    // Every colour value's yield text (a later colour of the same value replaces
    // an earlier one).
    static QHash<int, QString> GetColorTextsAsList();
    static QString GetYieldTextByColor(int AColor);
    // The colour of the hotel's availability band for AAvailability vacant rooms:
    // the band with the most vacant rooms not above AAvailability (below 1 only a
    // band of 0); 0 without one, and for a hotel whose bands are all of 0.
    static int GetAutoDayColor(int AHotelCustomerNumber, int AAvailability);
    // The colour of the date: its yield filter's colour, else the colour stored
    // for the day, else the automatic colour (AIsAutoDayColor then true when there
    // is one); 0 for none.
    static int GetDayColor(int AHotelCustomerNumber, const QDate& ADate, int AAvailability, bool& AIsAutoDayColor);
    // The day colours of the dates from AStartDate to AEndDate, a row for each
    // day of the hotel's vacancy: DateStamp, YieldFilterNumber, Color,
    // IsAutoDayColor, SalesNote, NumberOfVacantRooms and, with
    // ARoomBedNumberOfRooms, NumberOfVacantRoomType and NumberOfVacantBedType; the
    // vacancy, the yield rows and the bands are each read once.
    static std::unique_ptr<TRowSet> GetDayColor(int AHotelCustomerNumber, const QDate& AStartDate,
                                                const QDate& AEndDate, bool ARoomBedNumberOfRooms);

private:
    void NewColorRow(bool AInsert);
    void NewValueKey(qint64 ATempKey, qint64 ANewKey);
    void NewColorKey(qint64 ATempKey, qint64 ANewKey);

    std::unique_ptr<TColorFX> FColorFX;
    std::unique_ptr<TColorRGBFX> FColorRGBFX;
    std::unique_ptr<TColorHotelXTABFX> FColorHotelXTABFX;
    int FHotelCustomerNumber = 0;
    int FNewColorHotelCustomerNumber = 0;
    // The order of writing: new rows before the rows that refer to them, or
    // deletions of the referring rows first.
    TApplyMode FDBState = amInsert;
};

} // namespace vendrix
