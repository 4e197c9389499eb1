#pragma once

namespace vendrix {

// The report windows' logic: the controllers of the report types built so far in
// the registry report automation reads.
void RegisterReports();

} // namespace vendrix
