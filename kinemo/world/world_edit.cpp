// Keeping the tables consistent when a variable or an object is renamed or deleted, the
// packing of tables after deletions, and the lookups by name.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "kinemo/world/truncate.h"
#include "kinemo/world/world.h"
#include "kinemo/world/world_sinks.h"

namespace {

constexpr int kClassObject = 1;
constexpr int kClassPoint = 2;

// Field of the object index in the link lists to a fixed point.
constexpr int kLinkObj = 5;
// Fields of the two object indices in the link lists between objects.
constexpr int kLinkA = 0;
constexpr int kLinkB = 1;
constexpr int kLinkLength = 2;
constexpr int kLinkKey = 3;

// Moves the records in use to the front, keeping their order; the records left behind are
// emptied.
template <int K, typename Key>
void remove_free(ListTable<K, Key>& list) {
    int kept = 0;
    for (int i = 0; i < kListSlots; ++i) {
        if (!list.in_use(i)) {
            continue;
        }
        if (kept != i) {
            for (int f = 0; f < K; ++f) {
                list.rec[kept][f] = list.rec[i][f];
            }
            list.name[kept] = list.name[i];
        }
        ++kept;
    }
    for (int i = kept; i < kListSlots; ++i) {
        for (int f = 0; f < K; ++f) {
            list.rec[i][f] = 0.0;
        }
        list.name[i].clear();
    }
}

// Object indices that point past the removed object `n` move down one.
template <int K, typename Key>
void renumber(ListTable<K, Key>& list, std::initializer_list<int> fields, int n) {
    for (int i = 0; i < kListSlots && list.in_use(i); ++i) {
        for (int f : fields) {
            if (list.rec[i][f] >= n) {
                list.rec[i][f] -= 1.0;
            }
        }
    }
}

// The object index a link stores as a double; -1 when it names no object slot.
int link_object(double stored) {
    if (!(stored > -1.0 && stored < kMaxObj)) {
        return -1;
    }
    return static_cast<int>(stored);
}

double distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

}  // namespace

int WorldCore::find_obj(int cls, const std::string& name) const {
    if (cls == kClassObject) {
        for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0.0; ++i) {
            if (s_obj[i].name == name) {
                return i;
            }
        }
    } else if (cls == kClassPoint) {
        for (int i = 0; i < kMaxGdd && gu_ding_dian[i].used != 0; ++i) {
            if (gu_ding_dian[i].name == name) {
                return i;
            }
        }
    }
    return -1;
}

void WorldCore::rename_bl_in_du_liang(const std::string& old_name, const std::string& new_name) {
    for (int i = 0; i < kMaxDuLiang && du_liang[i].kind != 0; ++i) {
        if (du_liang[i].var_name == old_name) {
            du_liang[i].var_name = new_name;
        }
    }
}

void WorldCore::rename_bl_in_gu_ding_dian(const std::string& old_name,
                                          const std::string& new_name) {
    for (int i = 0; i < kMaxGdd && gu_ding_dian[i].used != 0; ++i) {
        GU_DING_DIAN& p = gu_ding_dian[i];
        if (p.x_bind == old_name) {
            p.x_bind = new_name;
        }
        if (p.y_bind == old_name) {
            p.y_bind = new_name;
        }
    }
}

void WorldCore::rename_obj_in_du_liang(const std::string& old_name, const std::string& new_name) {
    for (int i = 0; i < kMaxDuLiang && du_liang[i].kind != 0; ++i) {
        DU_LIANG& d = du_liang[i];
        for (std::string* name : {&d.name1, &d.name2, &d.name3}) {
            if (*name == old_name) {
                *name = new_name;
            }
        }
    }
}

// The variable goes with its record here, while the record still names it: a freed record
// keeps no texts, so no stale name can reach a variable that was made later.
void WorldCore::free_du_liang(int index) {
    if (index < 0 || index >= kMaxDuLiang) {
        return;
    }
    DU_LIANG& d = du_liang[index];
    if (!d.var_name.empty()) {
        delete_bl(find_bl(d.var_name));
    }
    clear_du_liang(d);
}

void WorldCore::clean_du_liang() {
    for (;;) {
        // 1. Close the gap of the first free record; its variable went when it was freed.
        int f = 0;
        while (f < kMaxDuLiang && du_liang[f].kind != 0) {
            ++f;
        }
        if (f < kMaxDuLiang) {
            for (int i = f; i + 1 < kMaxDuLiang; ++i) {
                du_liang[i] = du_liang[i + 1];
            }
            clear_du_liang(du_liang[kMaxDuLiang - 1]);
        }

        // 2. A measurement of a thing that no longer exists goes, and the pass starts again.
        bool freed = false;
        for (int i = 0; i < kMaxDuLiang && du_liang[i].kind != 0 && !freed; ++i) {
            const DU_LIANG& d = du_liang[i];
            const std::pair<int, const std::string*> operands[] = {
                {d.class1, &d.name1}, {d.class2, &d.name2}, {d.class3, &d.name3}};
            for (const auto& [cls, name] : operands) {
                if (!name->empty() && find_obj(cls, *name) == -1) {
                    free_du_liang(i);
                    freed = true;
                    break;
                }
            }
        }
        if (!freed) {
            break;
        }
    }

    // 3. Point vectors bound to variables that are gone become unbound.
    for (int i = 0; i < kMaxGdd && gu_ding_dian[i].used != 0; ++i) {
        GU_DING_DIAN& p = gu_ding_dian[i];
        if (find_bl(p.x_bind) == -1) {
            p.x_bind = "0";
        }
        if (find_bl(p.y_bind) == -1) {
            p.y_bind = "0";
        }
    }
}

void WorldCore::delete_du_liang_of_bl(const std::string& name) {
    int i = 0;
    while (i < kMaxDuLiang && du_liang[i].kind != 0) {
        if (du_liang[i].var_name == name) {
            // The next record moves into slot i: look at it again.
            free_du_liang(i);
            clean_du_liang();
        } else {
            ++i;
        }
    }
}

void WorldCore::pack_obj() {
    int d = 0;
    while (d < kMaxObj - 1 && s_obj[d].rest_mass != 0.0) {
        ++d;
    }
    if (d == kMaxObj - 1) {
        return;
    }
    if (live_obj == d) {
        live_obj = -1;
    } else if (live_obj > d) {
        --live_obj;
    }
    for (int i = d; i + 1 < kMaxObj; ++i) {
        s_obj[i] = s_obj[i + 1];
    }
    if (image_sink != nullptr) {
        image_sink->move_images_down(d);
    }
    S_OBJ& last = s_obj[kMaxObj - 1];
    last = S_OBJ{};
    last.flash_period = 1.0;
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0.0; ++i) {
        if (s_obj[i].kind == obj_kind::kBlock && s_obj[i].support >= d) {
            --s_obj[i].support;
        }
    }
}

void WorldCore::pack_TH() {
    remove_free(list_TH);
    renumber(list_TH, {kLinkObj}, object_count_in_use());
}

void WorldCore::pack_E_TH() {
    remove_free(list_E_TH);
    renumber(list_E_TH, {kLinkA, kLinkB}, object_count_in_use());
}

void WorldCore::pack_SH() {
    remove_free(list_SH);
    renumber(list_SH, {kLinkObj}, object_count_in_use());
}

void WorldCore::pack_E_SH() {
    remove_free(list_E_SH);
    renumber(list_E_SH, {kLinkA, kLinkB}, object_count_in_use());
}

void WorldCore::pack_GAN() {
    remove_free(list_GAN);
    renumber(list_GAN, {kLinkObj}, object_count_in_use());
}

void WorldCore::pack_E_GAN() {
    remove_free(list_E_GAN);
    renumber(list_E_GAN, {kLinkA, kLinkB}, object_count_in_use());
}

void WorldCore::pack_TB() { remove_free(list_TB); }

// Single precision throughout, as the old hit test computed it.
std::int32_t WorldCore::hit_CT(int i, int x, int y) const {
    if (i < 0 || i >= kListSlots) {
        return 0;
    }
    const double* t = list_CT.rec[i];
    const float cx = static_cast<float>(t[0]);
    const float cy = static_cast<float>(t[1]);
    const float a_from = static_cast<float>(t[2]);
    const float a_to = static_cast<float>(t[3]);
    const float radius = static_cast<float>(t[4]);
    const float m = static_cast<float>(m_per_px);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);

    const float pcx = static_cast<float>(origin_x) + cx / m;
    const float pcy = static_cast<float>(origin_y) - cy / m;
    const float d = std::sqrt((fx - pcx) * (fx - pcx) + (fy - pcy) * (fy - pcy));
    if (std::fabs(d - radius / m) > 3.0f) {
        return 0;
    }
    const float wx = (fx - static_cast<float>(origin_x)) * m;
    const float wy = (static_cast<float>(origin_y) - fy) * m;
    const float dx = wx - cx;
    const float dy = wy - cy;
    const float big_d = std::sqrt(dx * dx + dy * dy);
    if (big_d < 1e-10f) {
        return 0;
    }
    constexpr float kPi = std::numbers::pi_v<float>;
    float theta = std::asin(dy / big_d);
    if (dx < 0) {
        theta = kPi - theta;
    }
    if (theta < 0) {
        theta = theta + 2 * kPi;
    }
    if ((a_from <= theta && theta <= a_to) ||
        (a_from + 2 * kPi <= theta && theta <= a_to + 2 * kPi)) {
        return 1;
    }
    return 0;
}

void WorldCore::init_SH_GAN_len() {
    auto to_point = [this](auto& list) {
        for (int i = 0; i < kListSlots && list.in_use(i); ++i) {
            double* r = list.rec[i];
            const int k = link_object(r[kLinkObj]);
            if (k < 0) {
                continue;  // a link to no object has no length to take
            }
            r[kLinkLength] = distance(s_obj[k].x_init - r[0], s_obj[k].y_init - r[1]);
            r[kLinkKey] = 1.0;
        }
    };
    auto between = [this](auto& list) {
        for (int i = 0; i < kListSlots && list.in_use(i); ++i) {
            double* r = list.rec[i];
            const int a = link_object(r[kLinkA]);
            const int b = link_object(r[kLinkB]);
            if (a < 0 || b < 0) {
                continue;
            }
            r[kLinkLength] =
                distance(s_obj[a].x_init - s_obj[b].x_init, s_obj[a].y_init - s_obj[b].y_init);
            r[kLinkKey] = 1.0;
        }
    };
    to_point(list_SH);
    to_point(list_GAN);
    between(list_E_SH);
    between(list_E_GAN);
}

void WorldCore::prepar_run() {
    sw_masses = list_M.in_use(0);
    sw_charges = list_E.in_use(0);
    sw_efield = list_EA.in_use(0);
    sw_bfield = list_BA.in_use(0);
    sw_tracks = list_TB.in_use(0);
    sw_circles = list_CT.in_use(0);
    sw_springs = list_TH.in_use(0);
    sw_esprings = list_E_TH.in_use(0);
    for (int i = 0; i < kMaxObj && s_obj[i].rest_mass != 0.0; ++i) {
        S_OBJ& o = s_obj[i];
        o.x = o.x_init;
        o.y = o.y_init;
        o.vx = o.vx_init;
        o.vy = o.vy_init;
        o.mass = o.rest_mass;
        place_obj_pixel(i);
        // A radius the old conversion faulted on gave 0, hence the smallest ring.
        const double r = o.radius / m_per_px + 0.5;
        const int pr = truncate_to_int32(r) ? saturate_to_pixel(r) : 0;
        o.pr = pr < 3 ? 3 : pr;
    }
}
