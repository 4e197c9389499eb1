#pragma once

namespace vendrix {

// The customer register's part of the composition root: its SQL functions, the
// one hotel list that the areas below read (settings/HotelList.h) and the reload
// of its translated captions on a language change. Safe to call again.

void RegisterCustomers();

} // namespace vendrix
