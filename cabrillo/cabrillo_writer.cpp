#include "cabrillo/cabrillo_writer.h"
void AppendQsoLine(CabrilloHeader&, const std::string&, int, const std::string&, const COleDateTime&,
                   const std::string&, const std::string&) {}
std::string CabrilloFileText(const CabrilloHeader&, int32_t, const std::string&) { return std::string(); }
std::string WriteLog(const CabrilloHeader&, int32_t, const std::string&, FileSystem&) { return std::string(); }
void RunExportPass(SessionState&, size_t, Platform&) {}
