#pragma once
// Connects the layers below the session area to the settings store: the data
// layer's settings reader (number series, central office) answers from the store
// once these are installed at start-up.

namespace TSessionSettings {
// Installs the store as the data layer's settings reader.
void InstallDataSettingsReader();
} // namespace TSessionSettings
