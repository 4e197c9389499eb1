#include "numbers/RegisterNumbers.h"

#include "numbers/procedures/GetNextNumber.h"

void RegisterNumbers()
{
    RegisterGetNextNumber();
}
