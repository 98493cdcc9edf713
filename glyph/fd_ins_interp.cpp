// Interpolation and shifts: IP, IUP, SHP, SHC, SHZ.
#include "glyph/fd_hint.h"

namespace {

bool need(FD_InterpState* is, uint16_t zone, int64_t p) {
    if (FD_PointExists(is, zone, p)) return true;
    FD_SetError();
    return false;
}

// The reference of the shifts: rp2 in zp1 (opcode bit 0 clear) or rp1 in zp0, and how far it
// has moved along the projection vector.
struct Reference {
    uint16_t zone;
    uint16_t point;
    int32_t distance;
};

bool reference(FD_InterpState* is, Reference* ref) {
    bool useRp1 = g_fdContext.opcode & 1;
    ref->zone = useRp1 ? is->gs.zp0 : is->gs.zp1;
    ref->point = useRp1 ? is->gs.rp1 : is->gs.rp2;
    if (!need(is, ref->zone, ref->point)) return false;
    ref->distance = FD_Distance(is, ref->zone, ref->point, true, ref->zone, ref->point, false);
    return true;
}

// Shifts points the way SHP does: the first one is moved along the freedom vector and
// touched, the later ones get the same displacement and stay untouched.
class Shifter {
public:
    Shifter(FD_InterpState* is, uint16_t zone, int32_t distance)
        : is_(is), zone_(FD_Zone(is, zone, false)), zoneNumber_(zone), distance_(distance) {}

    void shift(uint32_t p) {
        if (!moved_) {
            int32_t x = zone_->pX[p], y = zone_->pY[p];
            FD_MovePoint(is_, zoneNumber_, p, distance_);
            dx_ = static_cast<int64_t>(zone_->pX[p]) - x;
            dy_ = static_cast<int64_t>(zone_->pY[p]) - y;
            moved_ = true;
            return;
        }
        zone_->pX[p] = FD_Wrap(zone_->pX[p] + dx_);
        zone_->pY[p] = FD_Wrap(zone_->pY[p] + dy_);
    }

private:
    FD_InterpState* is_;
    FD_GlyphElement* zone_;
    uint16_t zoneNumber_;
    int32_t distance_;
    bool moved_ = false;
    int64_t dx_ = 0, dy_ = 0;
};

// Every point from first to last of the zp2 zone, the reference excepted when it is there.
void shiftRange(FD_InterpState* is, const Reference& ref, int32_t first, int32_t last) {
    uint16_t zone = is->gs.zp2;
    int32_t points = FD_ZonePoints(is, zone);
    if (last >= points) last = points - 1;
    Shifter shifter(is, zone, ref.distance);
    bool sameZone = (ref.zone == 0) == (zone == 0);
    for (int32_t p = first < 0 ? 0 : first; p <= last; ++p) {
        if (sameZone && p == ref.point) continue;
        shifter.shift(static_cast<uint32_t>(p));
    }
}

}  // namespace

namespace fd_ins {

// 0x39 IP: p1 .. ploop ->.
void IP(FD_InterpState* is) {
    FD_GraphicsState& gs = is->gs;
    if (!need(is, gs.zp0, gs.rp1) || !need(is, gs.zp1, gs.rp2)) return;
    int32_t baseRange = FD_Distance(is, gs.zp0, gs.rp1, true, gs.zp1, gs.rp2, true);
    int32_t currentRange = FD_Distance(is, gs.zp0, gs.rp1, false, gs.zp1, gs.rp2, false);
    double ratio = baseRange != 0 ? static_cast<double>(currentRange) / baseRange : 0.0;
    for (uint32_t i = 0; i < gs.loop; ++i) {
        int32_t p = FD_Pop(is);
        if (FD_Failed()) return;
        if (!FD_PointExists(is, gs.zp2, p)) continue;
        if (baseRange != 0) {
            int32_t before = FD_Distance(is, gs.zp0, gs.rp1, true, gs.zp2, p, true);
            int32_t now = FD_Distance(is, gs.zp0, gs.rp1, false, gs.zp2, p, false);
            FD_MovePoint(is, gs.zp2, p, FD_RoundDouble(before * ratio - now));
        } else {
            FD_MovePoint(is, gs.zp2, p, FD_Wrap((static_cast<int64_t>(currentRange) + 1) >> 1));
        }
    }
    gs.loop = 1;
}

// 0x30 IUP[y], 0x31 IUP[x]: ->.
void IUP(FD_InterpState* is) { FD_InterpolateUntouched(is, g_fdContext.opcode & 1); }

// 0x32 SHP[rp2], 0x33 SHP[rp1]: p1 .. ploop ->.
void SHP(FD_InterpState* is) {
    Reference ref;
    if (!reference(is, &ref)) return;
    uint16_t zone = is->gs.zp2;
    Shifter shifter(is, zone, ref.distance);
    for (uint32_t i = 0; i < is->gs.loop; ++i) {
        int32_t p = FD_Pop(is);
        if (FD_Failed()) return;
        if (!FD_PointExists(is, zone, p)) {
            if (i == 0) {
                FD_SetError();
                return;
            }
            continue;
        }
        shifter.shift(static_cast<uint32_t>(p));
    }
    is->gs.loop = 1;
}

// 0x34 SHC[rp2], 0x35 SHC[rp1]: c ->.
void SHC(FD_InterpState* is) {
    int32_t c = FD_Pop(is);
    if (FD_Failed()) return;
    const FD_GlyphElement* z = FD_Zone(is, is->gs.zp2, false);
    if (c < 0 || c >= z->nContours) return;
    Reference ref;
    if (!reference(is, &ref)) return;
    shiftRange(is, ref, z->pFirst[c], z->pLast[c]);
}

// 0x36 SHZ[rp2], 0x37 SHZ[rp1]: zone ->. The zone popped is not used: zp2's is shifted.
void SHZ(FD_InterpState* is) {
    FD_Pop(is);
    if (FD_Failed()) return;
    Reference ref;
    if (!reference(is, &ref)) return;
    shiftRange(is, ref, 0, FD_ZonePoints(is, is->gs.zp2) - 1);
}

}  // namespace fd_ins
