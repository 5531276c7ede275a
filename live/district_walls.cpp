/*
 * Ties the check boxes of two windows to positions in g_DistrictCodes and turns a worked set into
 * one mark per box. Both walls read the same list: OK/OL takes its start and OM the run right
 * after it. An id's place in its table decides its district, so reordering a table would tick the
 * wrong boxes.
 */
#include "live/district_walls.h"

namespace {
// The check box of every district, in the order of g_DistrictCodes, which
// is also the order of the walls: region by region, as the boxes of each
// region are laid out in live_windows.rc.
const int kOkOlBoxIds[kOkDistrictCount] = {
    1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1035, 1031,
    1032, 1033, 1034, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050,
    1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068,
    1069, 1075, 1070, 1071, 1072, 1073, 1074, 1076, 1077, 1078, 1079, 1080, 1086, 1088, 1081, 1082, 1083, 1084,
    1085, 1087, 1089, 1090, 1091, 1092, 1093, 1094, 1100, 1095, 1096, 1097, 1098, 1099,
};

// Many ids, such as 1015, occur in both tables, so an id means a district only together with its
// wall.
const int kOmBoxIds[kOmDistrictCount] = {
    1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1025, 1026, 1027, 1028, 1029, 1030, 1035, 1037,
    1038, 1039, 1040, 1041, 1042, 1043, 1044, 1101, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1055,
    1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1102, 1103, 1104, 1105, 1106, 1107, 1113,
    1115, 1108, 1109, 1110, 1111, 1112, 1114, 1076, 1077, 1078, 1079, 1080, 1086, 1088, 1081, 1082,
    1083, 1084, 1117, 1118, 1119, 1120, 1121, 1127, 1129, 1122, 1123, 1124, 1125, 1126, 1128,
};
}  // namespace

const DistrictWall& OkOlWall() {
    static const DistrictWall wall{0, kOkOlBoxIds, kOkDistrictCount};
    return wall;
}

const DistrictWall& OmWall() {
    static const DistrictWall wall{kOkDistrictCount, kOmBoxIds, kOmDistrictCount};
    return wall;
}

std::vector<int32_t> MarkDistricts(const DistrictWall& wall, const DistrictSet& worked) {
    std::vector<int32_t> marks(static_cast<size_t>(wall.count), 0);
    for (int box = 0; box < wall.count; ++box) {
        // The set is indexed by district and the marks by box: box 2 of the OM wall reads district
        // 88 and sets mark 2.
        if (worked.test(static_cast<size_t>(wall.DistrictOfBox(box)))) marks[static_cast<size_t>(box)] = 1;
    }
    return marks;
}
