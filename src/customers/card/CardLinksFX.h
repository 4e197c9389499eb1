#pragma once
// The reads of the card's links page: the reception-link columns of a customer,
// the customers whose columns point at one, and the links between two customers.

#include <QList>
#include <QSet>
#include <QString>

namespace vendrix {

class TDbState;

class TCardLinksFX {
public:
    struct TReceptionColumns {
        int Company = 0;
        int Agency = 0;
        int Agent = 0;
    };
    // As committed; all 0 for a customer without a row.
    static TReceptionColumns ReceptionColumns(int ACustomerNumber);
    // The customers whose company, agency or agent column holds ACustomerNumber.
    static QSet<int> PointingAt(int ACustomerNumber);
    // How many links there are between the two customers, either way round, on the state.
    static int LinksBetween(TDbState* AState, int AA, int AB);
};

} // namespace vendrix
