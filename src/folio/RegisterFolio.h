#pragma once
// What the folio area registers: the posting procedures.

void RegisterFolio();
