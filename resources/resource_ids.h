// Resource and control ids of Stats.dll, shared by the .rc files and the
// code. Plain macros: the resource compiler understands nothing else.
// One block per dialog.
#pragma once

#define IDC_STATIC (-1)

// Cabrillo header dialog (cabrillo.rc)
#define IDD_CABRILLO 101
#define IDC_CABRILLO_SOAPBOX 1001
#define IDC_CABRILLO_ADDRESS 1002
#define IDC_CABRILLO_ADDRESS_CITY 1003
#define IDC_CABRILLO_EMAIL 1004
#define IDC_CABRILLO_CLUB 1005
#define IDC_CABRILLO_OPERATORS 1006
#define IDC_CABRILLO_NAME 1007
#define IDC_CABRILLO_CLAIMED 1008
#define IDC_CABRILLO_CONTEST 1009
#define IDC_CABRILLO_CALLSIGN 1010
#define IDC_CABRILLO_ADDRESS_STATE_PROVINCE 1011
#define IDC_CABRILLO_ADDRESS_POSTALCODE 1012
#define IDC_CABRILLO_CATEGORY_OPERATOR 1013
#define IDC_CABRILLO_CATEGORY_BAND 1014
#define IDC_CABRILLO_ADDRESS_COUNTRY 1015
#define IDC_CABRILLO_CATEGORY_ASSISTED 1016
#define IDC_CABRILLO_CATEGORY_MODE 1020
#define IDC_CABRILLO_CATEGORY_POWER 1021
#define IDC_CABRILLO_CATEGORY_TRANSMITTER 1022
#define IDC_CABRILLO_CATEGORY_OVERLAY 1023
#define IDC_CABRILLO_LOCATION 1024
#define IDC_CABRILLO_CATEGORY_STATION 1025

// The live windows (live_windows.rc)
#define IDI_STATS 113
#define IDD_SETUP 123
#define IDD_DXCC 105
#define IDD_OK_OL 104
#define IDD_OM 124
// Setup window
#define IDC_SETUP_VIEW_DXCC 1018
#define IDC_SETUP_VIEW_OK 1020
#define IDC_SETUP_ON_TOP 1021
#define IDC_SETUP_VIEW_OM 1022
#define IDC_SETUP_VIEW_LABEL 1039
// DXCC and previous-QSO window: the owner-drawn table
#define IDC_DXCC_TABLE 1016
// The district windows' check boxes carry ids 1015 to 1129; which box shows
// which code is in live/district_walls.cpp.
