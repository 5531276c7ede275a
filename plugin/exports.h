// The plug-in's face towards the host: eleven C functions with the C calling
// convention. The .def file exports each under its plain name and under the
// decorated name a C++ compiler for 32-bit Windows gives its signature.
#pragma once

#include "base/ole_date_time.h"

#if defined(_WIN32)
#define STATS_CDECL __cdecl
#else
#define STATS_CDECL
#endif

typedef const char* Text;

extern "C" {
unsigned long STATS_CDECL setVersion(Text version);
// Also exported as GetExchgCount0: one function for both.
int STATS_CDECL GetNumberOfSets();
Text STATS_CDECL GetSetName(int index);
void STATS_CDECL SetupSet0();
int STATS_CDECL ResetStats0(Text iniPrefix, int exportRequested, Text ownCall, COleDateTime* start, COleDateTime* end,
                            Text a6, Text a7, Text a8, Text a9, Text a10, Text a11, Text a12, Text a13, Text a14,
                            Text ownPrefix, int a16, int a17, int a18, double a19, double a20, Text a21,
                            Text ownContinent, Text a23);
int STATS_CDECL AddData0(Text ownCall, Text call, COleDateTime* time, COleDateTime* a4, COleDateTime* a5,
                         COleDateTime* a6, unsigned int a7, unsigned int freqHz, Text mode, Text rstSent, Text rstRcvd,
                         Text exchSent, Text exchRcvd, Text a14, Text a15, Text a16, Text a17, Text a18, Text a19,
                         Text a20, Text a21, Text a22, Text prefix, int a24, int a25, int a26, double a27, double a28,
                         Text a29, Text continent, Text a31, Text band, Text a33);
int STATS_CDECL RemoveData0(Text ownCall, Text call, COleDateTime* time, COleDateTime* a4, COleDateTime* a5,
                            COleDateTime* a6, unsigned int a7, unsigned int freqHz, Text mode, Text rstSent,
                            Text rstRcvd, Text exchSent, Text exchRcvd, Text a14, Text a15, Text a16, Text a17,
                            Text a18, Text a19, Text a20, Text a21, Text a22, Text prefix, int a24, int a25, int a26,
                            double a27, double a28, Text a29, Text continent, Text a31, Text band, Text a33);
// Exported as CheckCall0.
int STATS_CDECL CheckCallFunc0(Text call, unsigned int a2, unsigned int a3, Text mode, Text a5, Text a6, Text a7,
                               Text a8, Text a9, Text a10, Text a11, Text a12, Text a13, Text prefix, int a15, int a16,
                               int a17, double a18, double a19, Text a20, Text a21, Text a22, Text a23, Text a24,
                               Text band, Text band2, char* exchangeOut, char* a28);
// Exported as IsValidExchg0.
int STATS_CDECL StatsIsValidExchg0(Text exchange, Text a2, Text prefix, Text a4, int a5, int a6, int a7);
Text STATS_CDECL GetResult0(int* out);
}
