/*
 * Sets the world's presence switches, each from slot 0 of its list alone, so a list whose first
 * slot is free counts as absent whatever its later slots hold.
 */
#include "kinemo/world/presence_switches.h"

void set_presence_switches(World& w) {
    w.sw_resist = w.list_Z.in_use(0);
    w.sw_masses = w.list_M.in_use(0);
    w.sw_charges = w.list_E.in_use(0);
    w.sw_efield = w.list_EA.in_use(0);
    w.sw_bfield = w.list_BA.in_use(0);
    w.sw_tracks = w.list_TB.in_use(0);
    w.sw_circles = w.list_CT.in_use(0);
    w.sw_springs = w.list_TH.in_use(0);
    w.sw_esprings = w.list_E_TH.in_use(0);
    w.sw_ropes = w.list_SH.in_use(0);
    w.sw_eropes = w.list_E_SH.in_use(0);
    w.sw_rods = w.list_GAN.in_use(0);
    w.sw_erods = w.list_E_GAN.in_use(0);
}
