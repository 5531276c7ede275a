#include "cabrillo/header_dialog.h"
std::string ReplaceAll(const std::string& text, const std::string&, const std::string&) { return text; }
std::string MakeFileStem(const std::string& ownCall) { return ownCall; }
int RunHeaderDialog(CabrilloHeader&, const std::string&, SettingsStore&, HostUi&) { return 0; }
