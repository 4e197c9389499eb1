#pragma once
// What the cash box area registers: the workstation's fiscal control unit and the
// "System" cash box of a new database.

void RegisterCashbox();
