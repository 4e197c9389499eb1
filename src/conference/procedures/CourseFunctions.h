#pragma once
// The database function of the course lists, on both engines:
//
// - GetGuestInstructorRoles(reference, guest): the instructor roles of the
//   customer the person's guest address links to, for the course products of the
//   person's participant rows: the texts of the customer's categories in groups
//   of the instructor kind (4), neither deleted, each once, in text order, joined
//   by ";"; "" when there are none.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& GetGuestInstructorRolesFunction();

} // namespace vendrix
