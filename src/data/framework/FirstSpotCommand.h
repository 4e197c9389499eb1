#pragma once
// The guest data the internet-access interface reads of one reservation person
// (the hotspot's open, modify and close commands). A caller presents its own
// rows through a subclass; the phone number and check-out moment may be
// overridden for the one command, and read back as the person's own values while
// they are not.

#include <QDateTime>
#include <QString>

namespace vendrix {

enum TFirstSpotAction { cmOpen, cmModify, cmClose };

class TCustomFirstSpotCommand {
public:
    virtual ~TCustomFirstSpotCommand();

    virtual void SetPhoneOverwrite(const QString& AValue) = 0;
    virtual int HotelNumber() const = 0;
    virtual int ReferenceNumber() const = 0;
    virtual int GuestNumber() const = 0;
    // The room's key.
    virtual int RoomNumber() const = 0;
    // The room's number as shown.
    virtual QString Room() const = 0;
    virtual QString FirstName() const = 0;
    virtual QString LastName() const = 0;
    virtual QString Address1() const = 0;
    virtual QString Zip() const = 0;
    virtual QString City() const = 0;
    virtual QString CountryName() const = 0;
    virtual QString CountryNumber() const = 0;
    virtual QString PassportNumber() const = 0;
    virtual QString PhoneNumber() const = 0;
    virtual QDateTime CheckOutDateTime() const = 0;
    // The stored phone number, or PhoneNumber while none is stored.
    virtual QString PhoneOverwrite() const = 0;
    // The stored check-out moment, or CheckOutDateTime while none is stored.
    virtual QDateTime CheckOutDateTimeOverwrite() const = 0;
    virtual void SetCheckOutDateTimeOverwrite(const QDateTime& AValue) = 0;
};

// The overrides every presentation keeps alike.
class TFirstSpotCommandOverrides : public TCustomFirstSpotCommand {
public:
    void SetPhoneOverwrite(const QString& AValue) override { FPhoneOverwrite = AValue; }
    QString PhoneOverwrite() const override { return FPhoneOverwrite.isEmpty() ? PhoneNumber() : FPhoneOverwrite; }
    QDateTime CheckOutDateTimeOverwrite() const override
    {
        return FCheckOutDateTimeOverwrite.isValid() ? FCheckOutDateTimeOverwrite : CheckOutDateTime();
    }
    void SetCheckOutDateTimeOverwrite(const QDateTime& AValue) override { FCheckOutDateTimeOverwrite = AValue; }

private:
    QString FPhoneOverwrite;
    QDateTime FCheckOutDateTimeOverwrite;
};

} // namespace vendrix
