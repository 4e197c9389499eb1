#pragma once
// The booking sections of a reservation letter: the hall lines (Hall, Meeting,
// their discount and sub-total rows, the participants in NLHalls), the room lines
// (Room, one row per group of equal lines, with RoomDiscount, RoomSubtotal,
// RoomSubtype and the rate products in Product) and the arrangement lines (the
// seven views of them, ArrangementDate and Notes). Each section empties its
// datasets and fills them from the reservation row it is given; the Master row
// (when the letter has one) takes the VAT, net and person sums as the lines come.
//
// The sections also tie the datasets together for nested template regions: a Room
// row shows its own products and sub-types, an arrangement row its own note, and
// an ArrangementDate row the lines of its day. Those ties act once the letter's
// ArrangementReady is set (by Fill), so they never move a dataset being filled.

#include "core/Currency.h"

#include <QString>

namespace vendrix {

class TDataSet;
class TLetterBase;
class TRowSet;

class TLetterSections {
public:
    // AReservation: the letter's reservation row (ReferenceNumber, GuestNumber and,
    // for a person, the person's own stay and prices).
    TLetterSections(TLetterBase& ALetter, TDataSet& AReservation);

    // The three sections in their order, then the ties between the datasets.
    void Fill();
    void InitHallData();
    void InitRoomData();
    void InitArrangementData();
    // After Fill: the hall and meeting discounts get their amounts and the two
    // sections their sub-total rows (as the rooms have theirs), and Master the
    // three section sums the letter's totals are made from.
    void PutTotals();
    // Makes the after-scroll ties of the letter's datasets (Fill does it).
    static void TieDataSets(TLetterBase& ALetter);

    // Names and products in this country's language (0: their own).
    int Country = 0;

    // The section sums the letter's totals are made from.
    TCurrency HallsResultPrice;
    TCurrency MeetingsResultPrice;
    TCurrency RoomsResultPrice;
    TCurrency RoomsResultPriceNoVat;
    TCurrency ExtrasResultPrice;
    TCurrency ExtrasNoTechnicResultPrice;
    TCurrency TechnicResultPrice;
    // Whether a section's discount is taken off its line prices.
    bool CalculateHallDiscount = false;
    bool CalculateMeetingDiscount = false;
    bool CalculateRoomDiscount = false;

private:
    struct THallSection;
    // Master's current row gets AValue added to AField (nothing without Master).
    void AddToMaster(const QString& AField, TCurrency AValue);
    TCurrency MasterValue(const QString& AField) const;
    void SetMaster(const QString& AField, const QVariant& AValue);
    TRowSet& Emptied(const QString& AName);
    // A section's discount row gets its amount off ASum and the section a sub-total
    // row (without the discount only for more than one line and a sum above 0).
    static void DiscountAndSubtotal(TRowSet& ADiscount, TRowSet& ASubtotal, TRowSet& ALines, TCurrency ASum,
                                    const TCurrency* ASumNoVat, bool ACalculate);

    TLetterBase& FLetter;
    TDataSet& FReservation;
};

} // namespace vendrix
