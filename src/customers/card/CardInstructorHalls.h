#pragma once
// The hall an instructor is bound to, for the card's "Courses" page: its name,
// and the removal of the binding by the card's save (in the save's unit of work).
// The halls area answers; without it there are no halls and the page hides its
// hall panel.

#include "core/ServicePoint.h"

#include <QString>

namespace vendrix {

class TDbState;

class ICardInstructorHalls {
public:
    virtual ~ICardInstructorHalls() = default;
    // Whether customers can be bound to halls at all.
    virtual bool Available() const = 0;
    // The name of the hall the customer is bound to; "" when none.
    virtual QString HallName(int ACustomerNumber) = 0;
    virtual void Remove(TDbState* AState, int ACustomerNumber) = 0;
};

class TNoCardInstructorHalls : public ICardInstructorHalls {
public:
    static constexpr const char* kServiceName = "customers card: instructor halls";
    static constexpr const char* kServiceOwner = "conference";
    bool Available() const override { return false; }
    QString HallName(int) override { return QString(); }
    void Remove(TDbState*, int) override {}
};
using TCardInstructorHalls = TServiceInterface<ICardInstructorHalls, TNoCardInstructorHalls>;

} // namespace vendrix
