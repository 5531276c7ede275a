/*
 * Settles a call by the first rule that applies: input that cannot be checked, a missing prefix, a
 * call already worked on the band, then a new prefix or a new call. A second, independent test
 * holds an exchange against the form its prefix requires. Neither keeps any state.
 */
#include "log/call_check.h"

#include "base/text.h"

CallCheckResult CheckCall(const ContestLog& log, const BandModeRules& rules, const std::string& call,
                          const std::string& mode, const std::string& prefix, const std::string& band,
                          const std::string& band2) {
    CallCheckResult result;
    log.PrefetchCall(call);
    if (!EqualsIgnoreCase(band, band2) || !rules.bands.Contains(band) || !rules.modes.Contains(mode)) {
        result.code = kNotCheckable;
        return result;
    }
    result.copyExchange = true;
    // Without a prefix the log is not searched, and this kNewCall leaves the host's buffer alone,
    // unlike the one at the end.
    if (prefix.empty()) {
        result.code = kNewCall;
        result.copyExchange = false;
        return result;
    }
    // The last earlier QSO with the call gives the exchange to suggest; one
    // on this very band means the call is already worked here. The call
    // index answers both from the call's own entry.
    const int32_t bandNumber = log.Bands().Find(band);
    const ContestLog::CallOnBand found = log.FindCallOnBand(call, bandNumber);
    if (found.onBand) {
        result.code = kWorkedOnBand;
        result.copyExchange = false;
        return result;
    }
    // With no earlier exchange the suggestion stays empty, yet copyExchange is still true.
    if (found.lastExchange) result.previousExchange = *found.lastExchange;
    result.code = (log.HasBand(bandNumber) && !log.BandHasPrefix(bandNumber, prefix)) ? kNewPrefixOnBand : kNewCall;
    return result;
}

bool IsValidExchange(const std::string& exchange, const std::string& prefix) {
    auto isLetter = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    const bool okOm = IsOkOmPrefix(prefix);
    // With an OK or OM prefix "ABC" passes and "12" fails; with others "12" passes and "12345" is
    // too long. An empty exchange fails either way.
    size_t minLength = okOm ? 3 : 1, maxLength = okOm ? 3 : 4;
    if (exchange.size() < minLength || exchange.size() > maxLength) return false;
    for (unsigned char c : exchange) {
        if (okOm ? !isLetter(c) : !isDigit(c)) return false;
    }
    return true;
}
