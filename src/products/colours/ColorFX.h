#pragma once
// The day colours: a colour (Color) with its own colour value (ColorRGB), each
// hotel's online colour and description of it (ColorHotelXTAB), and the colours a
// hotel uses (HotelColorXTab, only read). A colour value is Red + 256 x Green +
// 65,536 x Blue; 0 is no colour. A closed query answers -1 for ids, 0 for colour
// values and "" for texts, and its row operations do nothing. New rows written
// from a client report their identities through the client's OnNewKey.

#include "schema/fx/BaseColorFX.h"
#include "schema/fx/BaseColorHotelXTABFX.h"
#include "schema/fx/BaseColorRGBFX.h"

#include <QList>

namespace vendrix {

// The colour value of three components 0 to 255.
constexpr int ColorValue(int ARed, int AGreen, int ABlue)
{
    return ARed + 256 * AGreen + 65536 * ABlue;
}

class TColorFX : public TBaseColorFX {
public:
    explicit TColorFX(TDbState* AState = nullptr);

    int ColorID() const;
    QString ColorName() const;
    QString YieldText() const;
    int ColorRGBID() const;

    // Every colour with its own value (ViewColor), in sort order; the criteria stay.
    void SelectAll();
    // As SelectAll, with the hotel's online colour (ViewOnlineColor, null without
    // one), Description ("" without one), OnlineColor and ViewOnlineColorID (0
    // without one); above 0, ANewColorHotelCustomerNumber keeps only the colours
    // that hotel uses.
    void SelectAllByHotelCustomer(int AHotelCustomerNumber, int ANewColorHotelCustomerNumber);
    // SelectAll of the colours the hotel uses; every colour for a hotel of 0 or below.
    void SelectColorByHotel(int AHotelCustomerNumber);
    void SelectOnlyAutoDayColor();
    void SelectOnlyYieldColors();
    void SelectWareGroupColor();
    void SelectYieldAndAutoDayColor();
    // Every colour with each of its hotels' rows.
    void SelectDescription();
    // The hotel's yield rows of the days from AFirstDay to ALastDay: DateStamp,
    // YieldFilter, DayColor, SalesNote and FilterColor, the colour value of the
    // filter's colour (null without one).
    void SelectYieldDays(int AHotelNumber, const QDate& AFirstDay, const QDate& ALastDay);
    // The hotel's availability bands: Availability and BandColor, the value of the
    // band's colour (null without one).
    void SelectAvailabilityBands(int AHotelCustomerNumber);

    // Filters the rows read to the automatic day colours, or the yield colours.
    void OnlyAutoDayColor();
    void OnlyYieldColor();

    // New rows come last in the set-up and in display (sort orders 999).
    void Append();
    void Insert();
    // Writes the value into ViewColor (kind 1) or ViewOnlineColor (kind 2) of the
    // current row.
    void SetColor(int AColor, int AKind);

    static int GetColorIDByRGBID(int ARGBID);
    static int GetRGBIDByColorID(int AColorID);
    static QList<int> GetColorIDsAsList();
    // The shared lists of the automatic day colours and of the yield colours,
    // each opened at its first use.
    static TColorFX& GetOnlyAutoDaysColors();
    static TColorFX& GetOnlyYieldColors();

private:
    void Filter(const QString& AColumn);
    void StartSelect();
};

class TColorRGBFX : public TBaseColorRGBFX {
public:
    explicit TColorRGBFX(TDbState* AState = nullptr);

    // The current row's colour value.
    int Color() const;
    bool LocateRecord(int AID);
    // The value of the row AID among the rows read (the filter switched off).
    int ColorByID(int AID);
    void DeleteColor(int AID);
    // Writes the components into the row AID, or into a new row when none has it.
    void UpdateColor(int AID, int ARed, int AGreen, int ABlue);
    void SelectColorIDByColor(int AColor);

    static int GetColorByID(int AID);
    static int GetIDByColor(int AColor);
};

class TColorHotelXTABFX : public TBaseColorHotelXTABFX {
public:
    explicit TColorHotelXTABFX(TDbState* AState = nullptr);

    bool LocateRecord(int AColorID, int AHotelCustomerNumber);
    // A row shown online for the hotel.
    void InsertRecord(int AColorID, int AColorRGBID, int AHotelCustomerNumber);
    void DeleteRecord(int AColorID, int AHotelCustomerNumber);
    void UpdateDescription(int AColorID, int AHotelCustomerNumber, const QString& ADescription);
    void SelectHotelCustomerNumber(int AHotelCustomerNumber);

    static int GetColorIDByRGBID(int ARGBID);
};

} // namespace vendrix
