#include "kinemo/world/program_tables.h"

#include <algorithm>

namespace {

// A count read from a file or left by a faulty caller must not walk past the table.
int clamp_count(std::int32_t count, int capacity) {
    return std::clamp<std::int32_t>(count, 0, capacity);
}

}  // namespace

void ProgramTables::init_allbl() {
    bl_table.bl[0].name = "t";
    bl_table.bl[0].note = "时间变量";
    bl_table.count = 1;
}

void ProgramTables::init_allcx() {
    cx_table.count = 1;
    for (cx& program : cx_table.cx) {
        program.line_count = 0;
    }
    cx_table.cx[0].kind = 3;
}

int ProgramTables::find_bl(const std::string& name) const {
    const int count = clamp_count(bl_table.count, kMaxBl);
    for (int i = 0; i < count; ++i) {
        const std::string& entry = bl_table.bl[i].name;
        if (entry.empty()) {
            return -1;
        }
        if (entry == name) {
            return i;
        }
    }
    return -1;
}

void ProgramTables::delete_bl(int index) {
    const int count = clamp_count(bl_table.count, kMaxBl);
    if (index < 0 || index >= count) {
        return;
    }
    // Copies, not moves: the slot left behind past the count keeps a defined content.
    std::copy(bl_table.bl + index + 1, bl_table.bl + count, bl_table.bl + index);
    bl_table.count = count - 1;
}
