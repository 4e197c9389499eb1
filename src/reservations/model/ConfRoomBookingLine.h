#pragma once
// The hall lines of a reservation (ReservationConferenceLine) as the reservation
// model keeps them: loaded with the reservation, edited in memory and written
// back with it in the caller's unit of work. Only what the model itself reads
// and writes of a hall line is here; the conference area replaces it with its
// own hall lines. Table bookings are left out unless isTableReservation is set
// before opening.

#include "reservations/model/BaseReservation.h"

#include <memory>

namespace vendrix {

class TBaseReservationConferenceLineFX;
class TBasicClient;

class TConfRoomBookingLine : public TBaseReservation {
public:
    explicit TConfRoomBookingLine(TDbState* AState = nullptr);
    ~TConfRoomBookingLine() override;
    TConfRoomBookingLine(const TConfRoomBookingLine&) = delete;
    TConfRoomBookingLine& operator=(const TConfRoomBookingLine&) = delete;

    // Taken only while closed; guest -1 (the default) loads every guest's lines.
    void SetReferenceNumber(int AValue);
    void SetGuestNumber(int AValue);
    bool isTableReservation = false;

    TDbState* XState() const override;
    // Ignored while open.
    void SetXState(TDbState* AValue) override;
    bool Modified() const override;
    bool IsBOF() const override;
    bool IsEOF() const override;
    bool Active() const override;
    // Without a reference number the lines stay closed.
    void SetActive(bool AValue) override;
    int Count() const override;
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    // New hall lines are the conference area's.
    void Insert() override {}
    void Edit() override;
    void Browse() override {}
    void Post() override;
    void Cancel() override;
    void Delete() override;
    void ApplyUpdates() override;
    void CommitUpdates() override {}
    void CancelUpdates() override;
    bool UpdatesPending() const;

    QByteArray GetBookmark() override;
    void GotoBookmark(const QByteArray& ASavePlace) override;
    void FreeBookmark(const QByteArray&) override {}
    void ConvertRowPrices(const TCurrency& AOldCurrencyRate, const TCurrency& ANewCurrencyRate) override;

    // The current line; a closed set reads no date, midnight, 0 and rsNone.
    QDate DepartureDate() const;
    QTime DepartureTime() const;
    int BookedHallTypeNumber() const;
    TReservationStatus TableStatus() const;
    // Edit or insert state only.
    void SetTableStatus(TReservationStatus AValue);
    TCurrency Price() const;
    TCurrency TotalPrice() const;

private:
    TBasicClient& Lines() const;
    bool Editing() const;
    QVariant Value(const QString& AField) const;
    void SetEditing(const QString& AField, const QVariant& AValue);

    std::unique_ptr<TBaseReservationConferenceLineFX> FLines;
    int FReferenceNumber = 0;
    int FGuestNumber = -1;
};

} // namespace vendrix
