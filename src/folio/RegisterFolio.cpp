#include "folio/RegisterFolio.h"

#include "folio/procedures/Postering.h"

void RegisterFolio()
{
    RegisterPostingProcedures();
}
