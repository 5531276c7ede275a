/*
 * Ties each check box of the two district windows to its district and works out which boxes to
 * tick. The tables pair a code with a control id; a wall looks its codes up once, when it is
 * built, and keeps the indexes by box position. MarkDistricts then needs only those indexes and
 * the worked set, with no string comparison.
 */
#include "windows/district_walls.h"

#include "log/district_codes.h"

namespace {
// Code and check box of every district, in the order of g_DistrictCodes,
// which is also the order of the walls: region by region, as the boxes of
// each region are laid out in live_windows.rc.
const DistrictBox kOkOlBoxes[kOkDistrictCount] = {
    {"APA", 1015}, {"APB", 1016}, {"APC", 1017}, {"APD", 1018}, {"APE", 1019}, {"APF", 1020},
    {"APG", 1021}, {"APH", 1022}, {"API", 1023}, {"APJ", 1024}, {"BBE", 1025}, {"BBN", 1026},
    {"BKD", 1027}, {"BKO", 1028}, {"BKH", 1029}, {"BMB", 1030}, {"BME", 1035}, {"BNY", 1031},
    {"BPB", 1032}, {"BPV", 1033}, {"BPZ", 1034}, {"BRA", 1036}, {"CBU", 1037}, {"CCK", 1038},
    {"CJH", 1039}, {"CPE", 1040}, {"CPI", 1041}, {"CPR", 1042}, {"CST", 1043}, {"CTA", 1044},
    {"DDO", 1045}, {"DCH", 1046}, {"DKL", 1047}, {"DKV", 1048}, {"DPJ", 1049}, {"DPM", 1050},
    {"DPS", 1051}, {"DRO", 1052}, {"DSO", 1053}, {"DTA", 1054}, {"ECH", 1055}, {"ECL", 1056},
    {"EDE", 1057}, {"EJA", 1058}, {"ELI", 1059}, {"ELO", 1060}, {"ELT", 1061}, {"EMO", 1062},
    {"ETE", 1063}, {"EUL", 1064}, {"FCR", 1065}, {"FJI", 1066}, {"FHB", 1067}, {"FHK", 1068},
    {"FNA", 1069}, {"FPA", 1075}, {"FRK", 1070}, {"FSE", 1071}, {"FSV", 1072}, {"FTR", 1073},
    {"FUO", 1074}, {"GBL", 1076}, {"GBM", 1077}, {"GBR", 1078}, {"GBV", 1079}, {"GJI", 1080},
    {"GHO", 1086}, {"GKR", 1088}, {"GPR", 1081}, {"GTR", 1082}, {"GUH", 1083}, {"GYV", 1084},
    {"GZL", 1085}, {"GZN", 1087}, {"GZS", 1089}, {"HBR", 1090}, {"HFM", 1091}, {"HJE", 1092},
    {"HKA", 1093}, {"HNJ", 1094}, {"HOL", 1100}, {"HOP", 1095}, {"HOS", 1096}, {"HPR", 1097},
    {"HSU", 1098}, {"HVS", 1099},
};

// The ids do not follow the table order: TNC has 1101 between 1044 and 1045, so an id cannot be
// worked out from a position. Both tables start at 1015, so an id names a district only together
// with its wall.
const DistrictBox kOmBoxes[kOmDistrictCount] = {
    {"BAA", 1015}, {"BAB", 1016}, {"BAC", 1017}, {"BAD", 1018}, {"BAE", 1019}, {"MAL", 1020},
    {"PEZ", 1021}, {"SEN", 1022}, {"DST", 1025}, {"GAL", 1026}, {"HLO", 1027}, {"PIE", 1028},
    {"SEA", 1029}, {"SKA", 1030}, {"TRN", 1035}, {"BAN", 1037}, {"ILA", 1038}, {"MYJ", 1039},
    {"NMV", 1040}, {"PAR", 1041}, {"PBY", 1042}, {"PRI", 1043}, {"PUC", 1044}, {"TNC", 1101},
    {"KOM", 1045}, {"LVC", 1046}, {"NIT", 1047}, {"NZA", 1048}, {"SAL", 1049}, {"TOP", 1050},
    {"ZMO", 1051}, {"BYT", 1055}, {"CAD", 1056}, {"DKU", 1057}, {"KNM", 1058}, {"LMI", 1059},
    {"MAR", 1060}, {"NAM", 1061}, {"RUZ", 1062}, {"TTE", 1063}, {"TVR", 1064}, {"ZIL", 1102},
    {"BBY", 1103}, {"BRE", 1104}, {"BST", 1105}, {"DET", 1106}, {"KRU", 1107}, {"LUC", 1113},
    {"POL", 1115}, {"REV", 1108}, {"RSO", 1109}, {"VKR", 1110}, {"ZAR", 1111}, {"ZIH", 1112},
    {"ZVO", 1114}, {"KEA", 1076}, {"KEB", 1077}, {"KEC", 1078}, {"KED", 1079}, {"KEO", 1080},
    {"GEL", 1086}, {"MIC", 1088}, {"ROZ", 1081}, {"SOB", 1082}, {"SNV", 1083}, {"TRE", 1084},
    {"BAR", 1117}, {"HUM", 1118}, {"KEZ", 1119}, {"LEV", 1120}, {"MED", 1121}, {"POP", 1127},
    {"PRE", 1129}, {"SAB", 1122}, {"SLU", 1123}, {"SNI", 1124}, {"STR", 1125}, {"SVI", 1126},
    {"VRT", 1128},
};
}  // namespace

// Keeps the pointer, not a copy, so the table must outlive the wall; the static tables above do.
DistrictWall::DistrictWall(const DistrictBox* boxes, int count) : boxes(boxes), count(count) {
    for (int i = 0; i < count; ++i) m_districtOfBox.push_back(static_cast<int16_t>(DistrictIndexOf(boxes[i].code)));
}

// Built at the first call, once even if threads race for it, and kept at one address, which lets
// DistrictWindow hold it by reference.
const DistrictWall& OkOlWall() {
    static const DistrictWall wall{kOkOlBoxes, kOkDistrictCount};
    return wall;
}

const DistrictWall& OmWall() {
    static const DistrictWall wall{kOmBoxes, kOmDistrictCount};
    return wall;
}

// A wall resolved to districts 4, -1, 7 with only 7 worked gives 0, 0, 1. The result has
// wall.count entries even for an empty set.
std::vector<int32_t> MarkDistricts(const DistrictWall& wall, const DistrictSet& worked) {
    std::vector<int32_t> marks(static_cast<size_t>(wall.count), 0);
    for (int box = 0; box < wall.count; ++box) {
        const int district = wall.DistrictOfBox(box);
        // The sign is tested first: -1 cast to size_t would become a huge index, far outside the
        // set.
        if (district >= 0 && worked.test(static_cast<size_t>(district))) marks[static_cast<size_t>(box)] = 1;
    }
    return marks;
}
