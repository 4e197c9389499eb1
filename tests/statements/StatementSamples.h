#pragma once
// Sample compositions of the composed statements: each one calls the code that
// builds a statement when it runs (a query class's setup on the SQL composer, or
// the function that writes a text), so a sample is the text a till would send.
// Together they take each builder's main shapes (each optional criterion at
// least once, both sides of a choice), not every combination.

#include <QList>
#include <QString>
#include <functional>

namespace vendrix {

struct TStatementSample {
    // Composes the statement on the engine under test; a builder that has no
    // statement for this engine answers an empty text.
    std::function<QString()> Compose;
};

QList<TStatementSample> StatementSamples();

} // namespace vendrix
