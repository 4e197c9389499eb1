#pragma once
// The "Charge product" window's logic, without widgets: one rate product charged
// to a folio for a price date, pieces and persons, posted as one ware. The window
// (products/ui/PostProductForm.h) shows the values here and hands every change
// of a control to the matching method; the pickers and messages reach the person
// through the hooks the window sets.
//
// The posting and its follow-up run in one short unit of work at the click
// ("TPostProductForm.Post"), committed when the procedure succeeds and rolled
// back when it fails; nothing is held open while the window waits. The
// calculated total is kept, so a price counts as overwritten only when the user
// changed it; the arrival price shown is the discounted unit price, positive
// whatever the pieces.

#include "core/Currency.h"
#include "reservations/model/ProductPriceRecords.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace vendrix {

// What the window's caller asks the product picker.
struct TProductPickRequest {
    QString StartDate; // yyyymmdd
    int HotelNumber = -1;
    TDayProductsFields Kind = dfNormProduct;
};

class TPostProductXX {
public:
    enum TDateType { dtArrival, dtStay, dtDeparture };

    TPostProductXX();

    // Hooks of the window. The picker answers the chosen product (0 or less:
    // none); the room type picker the chosen type with its text; the message
    // shows a text (information with AInformation).
    std::function<int(const TProductPickRequest&)> OnPickProduct;
    std::function<bool(int AHotelNumber, int& ATypeNumber, QString& AText)> OnSelectRoomType;
    // A day product's hall type: the code of the hall chosen; false when cancelled.
    std::function<bool(int AHotelNumber, QString& AText)> OnSelectHallType;
    std::function<void(const QString& AText, bool AInformation)> OnMessage;
    // After a posting attempt, for the caller to refresh what shows the folio.
    std::function<void(bool AErrorOnCharge, TProductType ASelectedProductType)> onAfterCharge;

    // --- The caller's properties -------------------------------------------
    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    void SetHotelCustomerNumber(int AValue);
    int HotelNumber() const { return FHotelNumber; }
    QDate DefaultDate() const { return FDefaultDate; }
    void SetDefaultDate(const QDate& AValue);
    int UserIDNumber = 0;
    int FolioNumber = -1;
    QString Note;
    int ChargeDayProductFromReservationNumber = 0;
    int ChargeDayProductFromReservationGuestNumber = 0;
    double AllDiscount = 0;
    double HallDiscount = 0;
    double DaymeetingDiscount = 0;
    int SegmentNumber = 0;
    int PointOfSaleNumber = 0;
    // 0 segment, 1 point of sale, 2 room type, 3 product; above 3 by ExcludeVAT.
    int BookkeepingReportType = 2;
    bool DayProductsButtonVisible = false;

    int ProductNumber() const { return FProductNumber; }
    void SetProductNumber(int AValue) { FProductNumber = AValue; }
    int TypeNumber() const { return FTypeNumber; }
    bool Dayproduct() const { return DayProductChecked; }
    QDate ProductDate() const { return PriceDate; }
    TDateType DateType() const { return FDateType; }
    int PostAsWareNumber() const;
    int Pieces() const { return PiecesText.trimmed().toInt(); }
    int NumberOfAdults() const { return AdultsText.trimmed().toInt(); }
    int NumberOfChildren1() const { return Children1Text.trimmed().toInt(); }
    int NumberOfChildren2() const { return Children2Text.trimmed().toInt(); }
    int PackageNumberArrival() const { return PackageNumber(0); }
    int PackageNumberStay() const { return PackageNumber(1); }
    int PackageNumberDeparture() const { return PackageNumber(2); }
    // The total, to 4 decimals.
    TCurrency ProductPrice() const { return TotalPrice; }
    bool PriceOverWritten() const { return TotalPrice != FCalcedPrice; }
    QString WareText() const { return BillText; }
    double TotalDiscount() const { return FTotalDiscount; }
    bool FixedProduct() const { return FFixedProduct; }

    // --- What the controls show ------------------------------------------------
    bool OvernightChecked = false;
    bool DayProductChecked = true;
    bool OvernightEnabled = true;
    bool DayProductEnabled = true;
    QList<QPair<QString, int>> Hotels;
    int HotelIndex = -1;
    bool HotelVisible = false;
    QString ProductName;
    QString TypeText;
    bool TypeEnabled = false;
    QDate PriceDate;
    bool DateTypeEnabled = false;
    bool DateTypeVisible = true;
    bool PackagesVisible = false;
    bool PackageChecked[3] = {true, false, false};
    QList<QPair<QString, int>> PostAsWares;
    int PostAsIndex = -1;
    QString PiecesText = QStringLiteral("1");
    QString AdultsText = QStringLiteral("1");
    QString Children1Text = QStringLiteral("0");
    QString Children2Text = QStringLiteral("0");
    TCurrency ArrivalPrice;
    TCurrency TotalPrice;
    QString BillText;
    bool CalcEnabled = false;
    bool ChargeEnabled = false;
    // "Room type:" or "Hall type:", untranslated.
    const char* TypeLabel() const;

    // --- The controls' events ------------------------------------------------
    // Fills the controls as the main window does before each showing.
    void ResetForShowing();
    void FormShow();
    void SetSelectedProductType(TProductType AProductType);
    // A click on "Overnight" (true) or "Day product" (false).
    void ChooseKind(bool AOvernight);
    void ChooseHotel(int AIndex);
    // Typing in the product name.
    void ProductNameTyped(const QString& AText);
    // The product name left, or "....." pressed.
    void ChooseProduct();
    void ChooseType();
    void SetDateType(TDateType AType);
    void SetPackageChecked(int AIndex, bool AChecked);
    void PersonsOrPiecesChanged();
    void NegatePieces();
    void Calc() { CalcPrice(true); }
    void ArrivalPriceEdited(TCurrency AValue);
    void TotalPriceEdited(TCurrency AValue);
    void LoadPostAsWares();

    // "Charge product": true when the window closes with OK. Errors of the
    // posting are shown and answer false.
    bool Post();
    // "Charge d.pro. from res": the reservation guest's day products for today.
    bool ChargeDayProducts();

private:
    int PackageNumber(int AIndex) const;
    void CalcPrice(bool AByUser);
    void ChooseDefaultPostAsWare();
    void UpdateChargeButton();
    void NameOrTypeChanged();
    void ReadPackets();
    void WriteFollowUp(class TDbState* AState);
    TCurrency Period(const QDate& ARa, const QDate& ARd, const QDate& ACa, const QDate& ACd, bool AOnlyAddon,
                     bool AInclAddon) const;
    void Message(const QString& AText, bool AInformation = false) const;

    int FTypeNumber = 0;
    QDate FDefaultDate;
    int FProductNumber = 0;
    int FPackets[3] = {0, 0, 0};
    TCurrency FCalcedPrice;
    TCurrency FUnitPrice;
    int FHotelCustomerNumber = -1;
    int FHotelNumber = -1;
    double FTotalDiscount = 0;
    bool FManuallyTypeProduct = true;
    bool FFixedProduct = false;
    bool FExcludeVAT = false;
    TDateType FDateType = dtArrival;
};

} // namespace vendrix
