#pragma once
// The fields of the in-memory datasets letters are merged from: names, types and
// sizes are what stored letter templates refer to. Each routine clears the list
// and adds its fields; fields that only a letter specifying VAT has are added
// only with AVatSpecified.

#include "data/FieldTypes.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace vendrix {

// "Master": five address blocks (Chosen, Guest, Company, Agency, Agent) and the
// letter's own fields.
void CreateMasterFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified);
// "Address": name-list addresses
void CreateAddressFieldDefs(QList<TFieldDef>& AFieldDefs);
// "Deposit": deposit and payment lines; the e-invoice receipt code uses the same structure for its payment lines
void CreateDepositFieldDefs(QList<TFieldDef>& AFieldDefs);
// "DiscountAll": overall discount
void CreateDiscountAllFieldDefs(QList<TFieldDef>& AFieldDefs);
// "SubRes": sub-reservations
void CreateSubResFieldDefs(QList<TFieldDef>& AFieldDefs);
// "Room": room booking lines
void CreateRoomFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified);
// "RoomDiscount": room discount
void CreateRoomDiscountFieldDefs(QList<TFieldDef>& AFieldDefs);
// "RoomSubtotal": room sub-total
void CreateRoomSubtotalFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified);
// "RoomSubtype": room sub-types
void CreateRoomSubtypeFieldDefs(QList<TFieldDef>& AFieldDefs);
// "Product": rate products of the room lines
void CreateProductFieldDefs(QList<TFieldDef>& AFieldDefs);
// "Hall": hall booking lines
void CreateHallFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified);
// "HallDiscount": hall discount
void CreateHallDiscountFieldDefs(QList<TFieldDef>& AFieldDefs);
// "HallSubtotal": hall sub-total
void CreateHallSubtotalFieldDefs(QList<TFieldDef>& AFieldDefs);
// "NLHalls": hall name list
void CreateNLHallsFieldDefs(QList<TFieldDef>& AFieldDefs);
// "Meeting": meeting lines
void CreateMeetingFieldDefs(QList<TFieldDef>& AFieldDefs, bool AVatSpecified);
// "MeetingDiscount": meeting discount
void CreateMeetingDiscountFieldDefs(QList<TFieldDef>& AFieldDefs);
// "MeetingSubtotal": meeting sub-total
void CreateMeetingSubtotalFieldDefs(QList<TFieldDef>& AFieldDefs);
// arrangement lines (named by the caller)
void CreateArrangementFieldDefs(QList<TFieldDef>& AFieldDefs);
// "Notes": notes
void CreateNotesFieldDefs(QList<TFieldDef>& AFieldDefs);
// "Payment": payments
void CreatePaymentFieldDefs(QList<TFieldDef>& AFieldDefs);
// "cdRidIzavud": hostel data
void CreateCdRidIzavudFieldDefs(QList<TFieldDef>& AFieldDefs);
// "VATSpec": VAT specification
void CreateVATSpecFieldDefs(QList<TFieldDef>& AFieldDefs);
// "BW": loyalty-programme member of the welcome letter
void CreateBWFieldDefs(QList<TFieldDef>& AFieldDefs);
// "MB": body of the GDPR consent mail
void CreateMBFieldDefs(QList<TFieldDef>& AFieldDefs);

// Every dataset by its name (empty for the arrangement lines), with its routine.
struct TMergeDataSet {
    QString Name;
    std::function<void(QList<TFieldDef>&, bool)> Define;
};
const std::vector<TMergeDataSet>& MergeDataSets();

} // namespace vendrix
