// The Cabrillo header values, the file-name stem and the prepared QSO lines.
// One instance lives in the session; the header dialog edits it.
#pragma once

#include <string>
#include <vector>

// How a file written by another program on the same writer differs from
// the plug-in's own; the plug-in leaves every field as it is.
struct CabrilloWriterOptions {
    std::string createdBy;       // the CREATED-BY value; empty: "Quor " and the host's version
    bool loggedReports = false;  // the QSO's own reports in its line instead of 59
    std::string fileName;        // empty: the stem and ".cbr"
};

class CabrilloHeader {
public:
    std::string m_callsign;
    std::string m_name;
    std::string m_address;
    std::string m_addressCity;
    std::string m_addressStateProvince;
    std::string m_addressPostalCode;
    std::string m_addressCountry;
    std::string m_claimed;
    std::string m_contest;
    std::string m_email;
    std::string m_club;
    std::string m_soapbox;
    std::string m_operators;
    std::string m_categoryOperator;
    std::string m_categoryStation;
    std::string m_categoryOverlay;
    std::string m_categoryMode;
    std::string m_categoryBand;
    std::string m_categoryAssisted;
    std::string m_categoryTransmitter;
    std::string m_categoryPower;
    std::string m_location;
    std::string m_fileStem;
    std::vector<std::string> m_qsoLines;  // each ends in CR LF
    CabrilloWriterOptions m_writerOptions;
};
