// A small cty.dat with one case of each thing the lookup must honour.
#pragma once

// Each country is a header line ending in its main prefix, then an indented list closed by a
// semicolon. An equals sign marks an exact call, braces override the continent, and a star marks a
// WAE country. The CR LF line ends are part of the test: the loader must cope with them.
inline const char kSmallCty[] =
    "Czech Republic:           15:  28:  EU:   50.00:   -16.00:    -1.0:  OK:\r\n"
    "    OK,OL,=OK9DX{AF};\r\n"
    "Slovak Republic:          15:  28:  EU:   49.00:   -20.00:    -1.0:  OM:\r\n"
    "    OM;\r\n"
    "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\r\n"
    "    DA,DB,DC,DD,DJ,DK,DL,DM,=DL/OK1XX/LH;\r\n"
    "Italy:                    15:  28:  EU:   42.82:   -12.58:    -1.0:  I:\r\n"
    "    I,IK,IW;\r\n"
    "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\r\n"
    "    IT9,IW9(15)[28];\r\n"
    "European Russia:          16:  29:  EU:   53.65:   -41.37:    -4.0:  UA:\r\n"
    "    R,U,UA;\r\n"
    "Asiatic Russia:           17:  30:  AS:   55.88:   -84.08:    -7.0:  UA9:\r\n"
    "    UA9,UA0,R9{AS};\r\n"
    "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\r\n"
    "    AH6,KH6,KH7;\r\n"
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\r\n"
    "    AA,K,N,W,\r\n"
    "    =W1AW/KH6;\r\n";
