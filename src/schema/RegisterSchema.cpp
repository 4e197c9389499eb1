/*
 * Sets the process's table catalogue and adds the reservation reference function to the SQL
 * function registry.
 */
#include "schema/RegisterSchema.h"

#include "data/Catalogue.h"
#include "data/SqlFunctions.h"
#include "schema/OrvantaDef.h"
#include "schema/procedures/ReservationExternalReference.h"

namespace vendrix {

void RegisterSchema()
{
    SetCatalogue(&OrvantaDef());
    TSqlFunctionRegistry::Register(GetReservationExternalReferenceFunction());
}

} // namespace vendrix
