#pragma once
// The statements behind the course look-ups of the name-list manager: a
// course's lines, product, instructor and place, and its participants found by
// customer, name or e-mail. A course's main reservation is the one its attendee
// reservations are linked under; the attendees still booked are those with a
// person above the head of status up to in-house. Names and addresses are bound.

#include "types/ReservationStatus.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

class TCourseFX {
public:
    // The customer of the guest address of the main reservation's first
    // participant who signs; 0 when none signs.
    static int SigningInstructor(int AMainReference);
    // The first customer with a row of a group of the kind for the product; 0
    // when none.
    static int QualifiedInstructor(int AProductNumber, int AGroupKind);
    // The product of the main reservation's first line booked with a course
    // type; false without one.
    static bool MainProduct(int AMainReference, int& AProductNumber, QString& AName, QString& ADescription);
    // The first line of the reservation's head booked with the hall type: its
    // days and product; false without one.
    static bool HeadLine(int AReference, int AHallType, QDate& AArrival, QDate& ADeparture, int& AProductNumber);
    // Of the reservation's lines booked with the hall type, the first with a
    // product, else the first; 0 when none.
    static int MainLineNumber(int AReference, int AHallType);
    // The first product of the lines booked with the hall type for exactly the
    // period; 0 when none.
    static int ProductOfPeriod(int AHallType, const QDateTime& AArrival, const QDateTime& ADeparture);
    // The product of the hall's plenary line for exactly the period; false
    // when there is no such line or its product does not exist.
    static bool PlenumProduct(int AHall, const QDateTime& AArrival, const QDateTime& ADeparture, QString& AName,
                              QString& ADescription);
    // The Type of the hotel's plenary hall type of the resource type; "" when none.
    static QString PlenumHallType(int AHotelNumber, int AResourceType);
    // The first period of the person's course lines; false without one.
    static bool CourseDates(TDbState* AState, int AReference, int AGuest, QDateTime& AArrival, QDateTime& ADeparture);
    // The COUNTRYCODE of the person's guest address; false without the address.
    static bool GuestCountryCode(int AReference, int AGuest, QString& ACode);
    // The LASTNAME of the hotel's customer row; "" when none.
    static QString HotelName(int AHotelNumber);

    // --- Participants, on AState
    // The first address linked to the customer in a reservation linked under
    // the course, the main one included (AOtherThanMain: only attendees).
    static bool PersonOfCustomer(TDbState* AState, int AMainReference, int ACustomerNumber, bool AOtherThanMain,
                                 int& AReference, int& AGuest);
    // The first person of the reservation of exactly that name.
    static bool PersonOfName(TDbState* AState, int AReference, const QString& ALastName, const QString& AFirstName,
                             int& AGuest);
    // The guest number of the first address of the course of exactly that
    // e-mail; 0 when none.
    static int GuestOfEmail(TDbState* AState, int AMainReference, const QString& AEmail);
    // The addresses of the e-mail in attendee reservations still booked other
    // than AReference.
    static int EmailCount(TDbState* AState, int AMainReference, int AReference, const QString& AEmail);
    // The guest addresses without an e-mail (none or the empty text) in attendee
    // reservations still booked.
    static int WithoutEmailCount(TDbState* AState, int AMainReference);
    // The certificates produced for the person.
    static QList<int> Certificates(TDbState* AState, int AReference, int AGuest);
};

} // namespace vendrix
