#pragma once
// The in-house room plan: who of the hotel (or of every hotel) stays in the room
// with this visible number. A caller sets SearchRoomNumber, runs InitSearch and
// reads NumberofReservations: none, one (taken at once) or several (the caller
// shows the plan and the user picks one; a double click or OK ends it with mrOk).

#include "folio/client/TableRoomSearch.h"
#include "forms/FormSearchBasic.h"

#include <memory>

class QTableWidget;

namespace vendrix {

class TReservationFX;

class TFormRoomInhouseXP : public TFormSearchBasic {
    Q_OBJECT
public:
    explicit TFormRoomInhouseXP(QWidget* AOwner = nullptr);
    ~TFormRoomInhouseXP() override;

    int SearchRoomNumber = 0;
    int NumberofReservations() const { return FNumberofReservations; }
    // Runs the search for SearchRoomNumber; the query is made on the first run and
    // kept.
    void InitSearch();
    // The in-house guests found, in the grid's order.
    QList<TInhouseGuest> Guests() const;
    // The focused row's guest; false when there is none.
    bool FocusedGuest(TInhouseGuest& AGuest) const;
    void SetFocusedRow(int ARow);

    TReservationFX* ReservationFXComp() const { return FQuery.get(); }
    QTableWidget* dxgRoomInhouseXP() const { return FGrid; }
    bool HotelColumnShown() const;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void WriteTexts();

    QTableWidget* FGrid = nullptr;
    std::unique_ptr<TReservationFX> FQuery;
    int FNumberofReservations = 0;
    QList<TInhouseGuest> FGuests;
};

} // namespace vendrix
