#pragma once
// Registers the windows of the wares area in the form registry. Calling it again
// changes nothing.

void RegisterWaresForms();
