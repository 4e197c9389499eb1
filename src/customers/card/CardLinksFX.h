#pragma once
// The statements of the card's links page and its allotments: the reception-link columns of a
// customer, the customers whose columns point at one, and the writing of a
// reception-link column at the save.

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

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
    // AColumn is one of CompanyLinkNumber, AgencyLinkNumber and AgentLinkNumber
    // (anything else is refused). With a value the column of ARow takes it;
    // without, it is cleared where it holds APartner.
    static void WriteReceptionColumn(TDbState* AState, const QString& AColumn, int ARow, std::optional<int> AValue,
                                     int APartner);
    // How many links there are between the two customers, either way round, on the state.
    static int LinksBetween(TDbState* AState, int AA, int AB);
};

// The allotments a customer may use in a hotel (CustomerAllotmentsXTab).
class TCardAllotmentsFX {
public:
    // The customer's rows of the hotel become one per allotment of AAllotments.
    static void Replace(TDbState* AState, int ACustomerNumber, int AHotelNumber, const QList<int>& AAllotments);
};

} // namespace vendrix
