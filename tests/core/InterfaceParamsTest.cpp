/*
 * Sets each field of four parameter records to something other than its default, calls Clear and
 * compares the fields with the expected defaults. The records are handled one after another in a
 * single test and share just the time stamp and the QObject declared at its top. Since fields are
 * named one by one, a field added to a record is covered once it appears both in the filling and
 * in the checking half.
 */
#include "core/InterfaceParams.h"

#include <gtest/gtest.h>

namespace vendrix {

// Each record is filled with values unlike its starting ones and cleared; every
// field must be back at its starting value.
TEST(InterfaceParamsTest, ClearPutsEveryFieldToItsStartingValue)
{
    // A valid time is needed here: a default QDateTime is invalid, so isValid() turning false
    // shows that Clear really replaced the value.
    const QDateTime someTime(QDate(2024, 5, 17), QTime(12, 0));
    // Only the address of this object is used, as a non-null pointer for the handle fields. It is
    // declared before the records and so outlives them.
    QObject form;

    TInternetAccessInfo access;
    access.Password = QStringLiteral("x");
    access.Status = 9;
    access.CheckOutDateTime = someTime;
    access.Clear();
    EXPECT_TRUE(access.Password.isEmpty());
    EXPECT_EQ(access.Status, 1);
    EXPECT_FALSE(access.CheckOutDateTime.isValid());

    TMakeKeyParams key;
    key.Status = rsInhouse;
    // 5 is neither of the two values these numbers go back to, 0 and -1, so a field that Clear
    // skips is noticed either way.
    key.ExtraParam = key.HotelNumber = key.KeyType = key.GuestNumber = key.Adults = key.ReferenceNumber = 5;
    key.Children1 = key.Children2 = 5;
    // Silent and KeyNeeded go back to true, so they are filled with false; the three flags after
    // them go the other way.
    key.Silent = key.KeyNeeded = false;
    key.AddToQueue = key.RemoveKey = key.KeyGenerated = true;
    key.Name = key.RoomNumber = key.RogerKeyCode = QStringLiteral("x");
    key.PaxSetting = mkpOne;
    key.Expires = key.ArrivalDateTime = someTime;
    key.LibHandle = &form;
    key.Clear();
    EXPECT_EQ(key.Status, rsNone);
    EXPECT_EQ(key.ExtraParam, -1);
    EXPECT_EQ(key.HotelNumber, -1) << "no hotel chosen";
    EXPECT_TRUE(key.Silent);
    EXPECT_TRUE(key.KeyNeeded) << "a key is wanted";
    EXPECT_FALSE(key.AddToQueue || key.RemoveKey || key.KeyGenerated);
    // Six counters with a default of 0 are checked as one sum. A single leftover 5 makes the sum
    // 5, but the failure does not tell which field held it.
    EXPECT_EQ(key.KeyType + key.GuestNumber + key.Adults + key.ReferenceNumber + key.Children1 + key.Children2, 0);
    EXPECT_TRUE(key.Name.isEmpty() && key.RoomNumber.isEmpty() && key.RogerKeyCode.isEmpty());
    EXPECT_EQ(key.PaxSetting, mkpAdults);
    EXPECT_FALSE(key.Expires.isValid() || key.ArrivalDateTime.isValid());
    EXPECT_EQ(key.LibHandle, nullptr);

    TMakeTimeloxKeyParams timelox;
    timelox.RoomID = timelox.ReferenceNumber = timelox.GuestNumber = timelox.KeyType = 5;
    timelox.HotelNumber = timelox.HotelCustomerNumber = timelox.ErrorCode = 5;
    timelox.NoGUI = timelox.KeyGenerated = timelox.Success = true;
    timelox.RoomNumber = timelox.FirstName = timelox.LastName = timelox.KeyCode = timelox.UserIDPath = QStringLiteral("x");
    timelox.AddOns = timelox.ErrorMessage = timelox.PinCode = timelox.TerminalName = QStringLiteral("x");
    timelox.ArrivalDate = timelox.DepartureDate = someTime;
    timelox.Clear();
    EXPECT_EQ(timelox.RoomID, 0);
    // The defaults differ between records: ReferenceNumber, GuestNumber and KeyType are -1 here
    // but 0 in TMakeKeyParams.
    EXPECT_EQ(timelox.ReferenceNumber, -1);
    EXPECT_EQ(timelox.GuestNumber, -1);
    EXPECT_EQ(timelox.KeyType, -1);
    EXPECT_EQ(timelox.HotelNumber, -1);
    EXPECT_EQ(timelox.HotelCustomerNumber, 0);
    EXPECT_EQ(timelox.ErrorCode, 1) << "a failure until a driver reports";
    EXPECT_FALSE(timelox.Success || timelox.KeyGenerated || timelox.NoGUI);
    for (const QString* text : {&timelox.RoomNumber, &timelox.FirstName, &timelox.LastName, &timelox.KeyCode,
                                &timelox.UserIDPath, &timelox.AddOns, &timelox.ErrorMessage, &timelox.PinCode,
                                &timelox.TerminalName})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_FALSE(timelox.ArrivalDate.isValid() || timelox.DepartureDate.isValid());

    TInterfaceParams params;
    params.Form = &form;
    params.IsCopy = params.KeyCreated = true;
    params.KeyNeeded = params.CreateKey = false;
    params.Status = rsCancelled;
    params.ReferenceNumber = params.GuestNumber = params.HotelNumber = params.ExtraParam = 5;
    params.LineNumber = params.Adults = params.Children1 = params.Children2 = 5;
    params.PaxSetting = mkpAdultsChildren12;
    params.SetInterfaceAction = iaMoveRoom;
    params.OldRoomNumber = params.NewRoomNumber = params.FirstName = params.Lastname = params.Description = QStringLiteral("x");
    params.ToBeExecuted = params.Expires = someTime;
    // The cast just supplies a non-null address. The test compares the pointer with nullptr and
    // does not read through it.
    params.State = reinterpret_cast<TDbState*>(&form);
    params.Clear();
    EXPECT_EQ(params.Form, nullptr);
    EXPECT_EQ(params.State, nullptr);
    EXPECT_FALSE(params.IsCopy || params.KeyCreated);
    // Flags expected to be true are joined with &&, those expected to be false with ||, so one
    // wrong flag is enough to fail the check.
    EXPECT_TRUE(params.KeyNeeded && params.CreateKey);
    EXPECT_EQ(params.Status, rsNone);
    EXPECT_EQ(params.ReferenceNumber, -1);
    EXPECT_EQ(params.GuestNumber, -1);
    EXPECT_EQ(params.HotelNumber, -1);
    EXPECT_EQ(params.ExtraParam, -1);
    EXPECT_EQ(params.LineNumber + params.Adults + params.Children1 + params.Children2, 0);
    EXPECT_EQ(params.PaxSetting, mkpAdults);
    EXPECT_EQ(params.SetInterfaceAction, iaCheckIn);
    EXPECT_TRUE(params.OldRoomNumber.isEmpty() && params.NewRoomNumber.isEmpty() && params.FirstName.isEmpty()
                && params.Lastname.isEmpty() && params.Description.isEmpty());
    EXPECT_FALSE(params.ToBeExecuted.isValid() || params.Expires.isValid());
}

} // namespace vendrix
