/*
 * Translates the host's C calls into calls on the module's session. Texts pass through FromHost
 * and dates through DateFromHost first, and parameters without a name are ignored. Every call that
 * reaches the session runs inside Guarded, which turns an exception into a fixed return value.
 */
#include "plugin/exports.h"

#include "base/text.h"
#include "plugin/module_session.h"

namespace {

const char kSetName[] = "OK/OM SSB (C)";

// The result is a new object, so the input built from it does not depend on the host's date after
// the call.
COleDateTime DateFromHost(const COleDateTime* date) {
    // A missing date counts as a null date.
    return date ? COleDateTime(date->m_dt, date->m_status) : COleDateTime(0.0, COleDateTime::null);
}

// AddData0 and RemoveData0 share this conversion because removal looks a record up by call, mode,
// band and date-time: the same arguments must give the same values both times.
QsoInput QsoFromHost(Text ownCall, Text call, const COleDateTime* time, unsigned int freqHz, Text mode, Text rstSent,
                     Text rstRcvd, Text exchSent, Text exchRcvd, Text prefix, Text continent, Text band) {
    QsoInput q;
    q.ownCall = FromHost(ownCall);
    q.call = FromHost(call);
    q.time = DateFromHost(time);
    q.freqHz = freqHz;
    q.mode = FromHost(mode);
    q.rstSent = FromHost(rstSent);
    q.rstRcvd = FromHost(rstRcvd);
    q.exchSent = FromHost(exchSent);
    q.exchRcvd = FromHost(exchRcvd);
    q.prefix = FromHost(prefix);
    q.continent = FromHost(continent);
    q.band = FromHost(band);
    return q;
}

// No exception may cross into the host: every export keeps its fixed result.
template <typename Result, typename Work>
Result Guarded(Result fallback, Work work) {
    // The exports call ModuleSession() inside the work they pass, so an exception thrown while the
    // session is being obtained is caught here too.
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

}  // namespace

extern "C" {

unsigned long STATS_CDECL setVersion(Text) {
    return Guarded<unsigned long>(0, [] { return ModuleSession().SetVersion(); });
}

int STATS_CDECL GetNumberOfSets() { return 1; }

// The index plays no part, as there is just one set. The text is a constant of the module, so the
// host may keep the pointer while the module is loaded but must not free it.
Text STATS_CDECL GetSetName(int) { return kSetName; }

void STATS_CDECL SetupSet0() {
    // Guarded has to return something, so the work yields a 0 that is dropped.
    Guarded<int>(0, [] {
        ModuleSession().ShowSetupMessage();
        return 0;
    });
}

int STATS_CDECL ResetStats0(Text iniPrefix, int exportRequested, Text ownCall, COleDateTime* start, COleDateTime* end,
                            Text, Text, Text, Text, Text, Text, Text, Text, Text, Text ownPrefix, int, int, int, double,
                            double, Text, Text ownContinent, Text) {
    // Success and fallback are both 1, so the host cannot tell from the result whether the reset
    // went through. The input is completed before Reset is called: if a conversion throws, the
    // session keeps its state.
    return Guarded<int>(1, [&] {
        ResetInput in;
        in.iniSearchPrefix = FromHost(iniPrefix);
        in.exportRequested = exportRequested;
        in.ownCall = FromHost(ownCall);
        in.start = DateFromHost(start);
        in.end = DateFromHost(end);
        in.ownPrefix = FromHost(ownPrefix);
        in.ownContinent = FromHost(ownContinent);
        ModuleSession().Reset(in);
        return 1;
    });
}

int STATS_CDECL AddData0(Text ownCall, Text call, COleDateTime* time, COleDateTime*, COleDateTime*, COleDateTime*,
                         unsigned int, unsigned int freqHz, Text mode, Text rstSent, Text rstRcvd, Text exchSent,
                         Text exchRcvd, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text prefix, int, int,
                         int, double, double, Text, Text continent, Text, Text band, Text) {
    // The result is 1 here as well, whether or not the QSO was taken in.
    return Guarded<int>(1, [&] {
        ModuleSession().AddQso(QsoFromHost(ownCall, call, time, freqHz, mode, rstSent, rstRcvd, exchSent, exchRcvd,
                                           prefix, continent, band));
        return 1;
    });
}

int STATS_CDECL RemoveData0(Text ownCall, Text call, COleDateTime* time, COleDateTime*, COleDateTime*, COleDateTime*,
                            unsigned int, unsigned int freqHz, Text mode, Text rstSent, Text rstRcvd, Text exchSent,
                            Text exchRcvd, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text prefix, int, int,
                            int, double, double, Text, Text continent, Text, Text band, Text) {
    // The host also gets 1 when no record matched.
    return Guarded<int>(1, [&] {
        ModuleSession().RemoveQso(QsoFromHost(ownCall, call, time, freqHz, mode, rstSent, rstRcvd, exchSent, exchRcvd,
                                              prefix, continent, band));
        return 1;
    });
}

int STATS_CDECL CheckCallFunc0(Text call, unsigned int, unsigned int, Text mode, Text, Text, Text, Text, Text, Text,
                               Text, Text, Text, Text prefix, int, int, int, double, double, Text, Text, Text, Text,
                               Text, Text band, Text band2, char* exchangeOut, char*) {
    // The texts are converted, but exchangeOut is handed on as the host's own pointer for
    // CheckCall to use. An exception gives 4.
    return Guarded<int>(4, [&] {
        CallCheckInput in;
        in.call = FromHost(call);
        in.mode = FromHost(mode);
        in.prefix = FromHost(prefix);
        in.band = FromHost(band);
        in.band2 = FromHost(band2);
        return ModuleSession().CheckCall(in, exchangeOut);
    });
}

int STATS_CDECL StatsIsValidExchg0(Text exchange, Text, Text prefix, Text, int, int, int) {
    return Guarded<int>(0, [&] { return ModuleSession().IsValidExchg(FromHost(exchange), FromHost(prefix)); });
}

// The returned pointer is read after the call has ended, so the fallback text must be static: a
// local array would be gone by then.
Text STATS_CDECL GetResult0(int* out) {
    // Even when the page could not be built the host gets a valid text.
    static const char kEmpty[] = "";
    return Guarded<Text>(kEmpty, [&] { return ModuleSession().GetResult(out); });
}

}  // extern "C"
