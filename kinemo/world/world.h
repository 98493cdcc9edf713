// The world of an experiment: fixed-capacity tables, the thirteen lists, the world scalars and
// the window state beside the main form, and the reset that empties it.
//
// Every table is filled from the front and a record is in use while its key is non-zero; every
// scan starts at index 0 and stops at the first free record, so a record after a free one is
// invisible. Texts are GBK byte strings. Colours are red + 256 * green + 65536 * blue.
//
// The plain part of each stored record is a block of its own, laid out as the experiment file
// stores it (reserved bytes included), so the reader can map the bytes one to one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kinemo/world/program_tables.h"

constexpr int kMaxObj = 50;       // s_obj, force_vectors, per-object arrays
constexpr int kMaxGdd = 100;      // gu_ding_dian
constexpr int kMaxDuLiang = 100;  // du_liang, du_liang_last
constexpr int kMaxZhuShi = 100;   // zhu_shi
constexpr int kMaxZhuShiS = 100;  // zhu_shi_s
constexpr int kListSlots = 20;    // entries of each of the thirteen lists
constexpr int kFlashOptions = 27;
constexpr int kShowOptions = 17;
constexpr int kForceColors = 11;

constexpr std::int32_t kColorBlack = 0x000000;
constexpr std::int32_t kColorWhite = 0xFFFFFF;
constexpr std::int32_t kColorRed = 0x0000FF;
constexpr std::int32_t kColorYellow = 0x00FFFF;

// Indices into S_OBJ::flash_opt, in the order of the flash-photo options dialog's switches.
// 19 to 22 are reserved.
enum FlashOption : int {
    kFlashX = 0,          // "X 分量值"
    kFlashY = 1,          // "Y 分量值"
    kFlashSpeed = 2,      // "速度绝对值"
    kFlashVx = 3,         // "Vx 分量值"
    kFlashVy = 4,         // "Vy 分量值"
    kFlashVAngle = 5,     // "速度角"
    kFlashAccel = 6,      // "加速度绝对值"
    kFlashAx = 7,         // "ax 分量值"
    kFlashAy = 8,         // "ay 分量值"
    kFlashAAngle = 9,     // "加速度角"
    kFlashVVec = 10,      // "速度矢量"
    kFlashVxVec = 11,     // "速度 Vx 分矢量"
    kFlashVyVec = 12,     // "速度 Vy 分矢量"
    kFlashAVec = 13,      // "加速度矢量"
    kFlashAxVec = 14,     // "加速度 ax 分矢量"
    kFlashAyVec = 15,     // "加速度 ay 分矢量"
    kFlashApplied = 16,   // "显示人为外力矢量"
    kFlashTotal = 17,     // "显示合力的矢量"
    kFlashGravity = 18,   // "显示重力矢量"
    kFlashSpring = 23,    // "显示弹簧的弹力"
    kFlashSupport = 24,   // "显示支持力"
    kFlashFriction = 25,  // "显示摩擦力"
    kFlashRope = 26,      // "显示绳子和刚杆的力"
};

// Indices into S_OBJ::show_opt, the dynamic-display vector switches. 9 to 12 are reserved.
enum ShowOption : int {
    kShowV = 0,          // show_v "显示速度矢量"
    kShowVx = 1,         // show_vx
    kShowVy = 2,         // show_vy
    kShowA = 3,          // show_a
    kShowAx = 4,         // show_ax
    kShowAy = 5,         // show_ay
    kShowApplied = 6,    // show_applied
    kShowTotal = 7,      // show_total
    kShowGravity = 8,    // show_gravity
    kShowSpring = 13,    // show_spring
    kShowSupport = 14,   // show_support
    kShowFriction = 15,  // show_friction
    kShowRope = 16,      // show_rope
};

// What an object is: S_OBJ::kind as the experiment file stores it. The field stays a plain
// number because a file may hold any other; such an object is none of these.
namespace obj_kind {
enum ObjKind : std::int32_t {
    kBall = 1,     // 运动对象
    kBlock = 2,    // 木块, standing on a plate or an incline
    kPlate = 3,    // 平板
    kIncline = 4,  // 斜面
};
}  // namespace obj_kind

// Plain part of S_OBJ: the 480-byte stored block.
struct SObjBlock {
    std::int32_t kind{};  // obj_kind
    std::uint8_t reserved_4[4]{};
    double length{};  // incline: base width
    double height{};
    double mu_ground{};
    double mu_surface{};
    double reserved_40{};
    double resist{};
    double angle_left{};     // degrees
    double angle_right{};    // degrees
    std::int32_t support{};  // block: index of its plate or incline
    std::int32_t side{};     // 0 slope on the left, 1 on the right
    std::int32_t carried{};  // block: 1 while moving with its support
    std::uint8_t reserved_84[8]{};
    std::int32_t fixed{};  // block: "固定在对象上"
    double support_dx{};
    double support_dy{};
    std::uint8_t reserved_112[40]{};
    double x{};
    double y{};
    double vx{};
    double vy{};
    double ax{};
    double ay{};
    double fx{};
    double fy{};
    double mass{};  // rest or relativistic mass of the current step
    double charge{};
    double x_init{};
    double y_init{};
    double vx_init{};
    double vy_init{};
    double rest_mass{};  // in-use key
    double push_x{};
    double push_y{};
    double radius{};
    double hold_x{};
    double hold_y{};
    double vx_last{};
    double vy_last{};
    double ax_step{};
    double ay_step{};
    std::uint8_t curve_on{};
    std::uint8_t reserved_345[3]{};
    std::int32_t px{};
    std::int32_t py{};
    std::int32_t pr{};
    std::int32_t color{};
    std::int32_t red{};
    std::int32_t green{};
    std::int32_t blue{};
    std::int32_t trail{};
    std::int32_t reserved_380{};
    std::int32_t pic_mode{};  // 0 shaded ball, 1 picture
    std::int32_t img_left{};
    std::int32_t img_top{};
    std::int32_t img_right{};
    std::int32_t img_bottom{};
    std::int32_t pic_bg_color{};
    std::int32_t pic_transparent{};
    std::uint8_t flash{};
    std::uint8_t reserved_413[3]{};
    double flash_period{};
    double flash_next{};
    std::uint8_t flash_show_t{};
    std::uint8_t flash_opt[kFlashOptions]{};  // FlashOption
    std::uint8_t show_opt[kShowOptions]{};    // ShowOption
    std::uint8_t reserved_477[3]{};
};
static_assert(sizeof(SObjBlock) == 480);
static_assert(offsetof(SObjBlock, x) == 152 && offsetof(SObjBlock, px) == 348);
static_assert(offsetof(SObjBlock, flash_period) == 416 && offsetof(SObjBlock, show_opt) == 460);

// A moving object (ball), wood block, plate or incline.
struct S_OBJ : SObjBlock {
    std::string name;
    std::string pic_file;
};

// Plain part of GU_DING_DIAN: the 84-byte stored block (the struct rounds up to 88).
struct GuDingDianBlock {
    std::int32_t used{};  // in-use key
    std::int32_t reserved_4{};
    double x{};
    double y{};
    std::int32_t px{};
    std::int32_t py{};
    double v_scale{};  // vector magnitude drawn 50 pixels long
    std::int32_t color{};
    std::int32_t v_polar{};  // bound values are magnitude and angle
    std::int32_t v_show{};
    std::int32_t trail{};
    std::int32_t text_w{};  // width of the text last drawn
    std::uint8_t font_charset{};
    std::uint8_t reserved_61[3]{};
    std::int32_t font_color{};
    std::int32_t font_height{};
    std::uint8_t font_pitch{};
    std::uint8_t reserved_73[3]{};
    std::int32_t font_size{};
    std::uint8_t font_style{};
    std::uint8_t reserved_81[3]{};
};
static_assert(offsetof(GuDingDianBlock, font_style) == 80);

// A fixed (auxiliary) point, "辅助点".
struct GU_DING_DIAN : GuDingDianBlock {
    std::string name;
    std::string x_bind;  // variable of the vector's first value, "0" when unbound
    std::string y_bind;
    std::string text;
    std::string font_name;
};

// Plain part of DU_LIANG: the 64-byte stored block. The drawing fields fill 8..31 in the
// order the drawing lists them; the word at 28 is unused.
struct DuLiangBlock {
    std::int32_t kind{};      // 0 free; 1, -1 one thing; 2 distance; 3 angle
    std::int32_t run_line{};  // measurement lines also drawn while running
    std::int32_t box_x{};
    std::int32_t box_y{};
    std::int32_t text_color{};
    std::int32_t box_w{};  // extents of the text last drawn
    std::int32_t box_h{};
    std::int32_t reserved_28{};
    double value{};
    std::int32_t class1{};    // 1 moving object, 2 fixed point
    std::int32_t quantity{};  // 100..115
    std::int32_t class2{};
    std::int32_t reserved_52{};
    std::int32_t class3{};
    std::int32_t reserved_60{};
};
static_assert(sizeof(DuLiangBlock) == 64 && offsetof(DuLiangBlock, value) == 32);

// A measurement bound to a variable.
struct DU_LIANG : DuLiangBlock {
    std::string var_name;  // empty for none
    std::string desc;
    std::string value_text;
    std::string name1;
    std::string name2;
    std::string name3;
};

// Plain part of ZHU_SHI: the 44-byte stored block.
struct ZhuShiBlock {
    std::int32_t x{};
    std::int32_t y{};
    std::int32_t w{};  // width of the text last drawn
    std::int32_t reserved_12{};
    std::uint8_t font_charset{};
    std::uint8_t reserved_17[3]{};
    std::int32_t font_color{};
    std::int32_t font_height{};
    std::uint8_t font_pitch{};
    std::uint8_t reserved_29[3]{};
    std::int32_t font_size{};
    std::uint8_t font_style{};
    std::uint8_t reserved_37[3]{};
    std::int32_t border{};  // in-use key: 1 frame hidden, 2 frame shown
};
static_assert(sizeof(ZhuShiBlock) == 44);

// A clickable label; clicking label i runs program i + 1.
struct ZHU_SHI : ZhuShiBlock {
    std::string text;
    std::string font_name;
};

// Plain part of ZHU_SHI_S: the 44-byte stored block.
struct ZhuShiSBlock {
    std::int32_t used{};  // in-use key
    std::int32_t x{};
    std::int32_t y{};
    std::int32_t w{};  // extent of the block's text, for the mouse hit test
    std::int32_t h{};
    std::uint8_t font_charset{};
    std::uint8_t reserved_21[3]{};
    std::int32_t font_color{};
    std::int32_t font_height{};
    std::uint8_t font_pitch{};
    std::uint8_t reserved_33[3]{};
    std::int32_t font_size{};
    std::uint8_t font_style{};
    std::uint8_t reserved_41[3]{};
};
static_assert(sizeof(ZhuShiSBlock) == 44);

// A text block of the static scene. It owns its lines; the reset empties them.
struct ZHU_SHI_S : ZhuShiSBlock {
    std::string font_name;
    std::vector<std::string> lines;
};

// Data-curve settings. Quantity codes 0..9: t, x, y, distance, vx, vy, speed, ax, ay, |a|.
struct GRAPH_SET {
    std::string curve_name;
    double t_from{};
    double t_to{};
    std::uint8_t x_qty{};
    double x_origin{};
    double x_scale{};
    std::uint8_t y_qty{};
    double y_origin{};
    double y_scale{};
};

// One object's forces for the drawing, filled by the step and the mechanics.
struct ForceVector {
    double f_x{};
    double f_y{};
    double spring_x[kListSlots]{};  // list_TH
    double spring_y[kListSlots]{};
    double espring_x[kListSlots]{};  // list_E_TH
    double espring_y[kListSlots]{};
    double tb_x[kListSlots]{};  // straight tracks
    double tb_y[kListSlots]{};
    double ct_x[kListSlots]{};  // circular tracks
    double ct_y[kListSlots]{};
    // Slot = the supporting plate or incline's object index, which may be any object.
    double plate_x[kMaxObj]{};
    double plate_y[kMaxObj]{};
    double incl_x[kMaxObj]{};
    double incl_y[kMaxObj]{};
    double fric_x{};
    double fric_y{};
    double fric_dir{};          // radians
    std::int32_t fric_state{};  // 0 none, 1 sliding, 2 static or stopped
    double share_a_x{};
    double share_a_y{};
    double share_a_dir{};
    std::int32_t share_a_set{};
    double share_b_x{};
    double share_b_y{};
    double share_b_dir{};
    std::int32_t share_b_set{};
};

// In-use key of a list entry: the double at `Index` is non-zero.
template <int Index>
struct KeyAt {
    static bool in_use(const double* entry) { return entry[Index] != 0.0; }
};

// A straight track is in use while its line coefficient a or b is non-zero.
struct KeyLine {
    static bool in_use(const double* entry) { return entry[0] != 0.0 || entry[1] != 0.0; }
};

// One of the thirteen lists: 20 entries of K doubles, their names, and a tag that is stored
// and read by nobody.
template <int K, typename Key>
struct ListTable {
    static constexpr int kFields = K;

    double rec[kListSlots][K]{};
    std::string name[kListSlots];
    std::int32_t tag{};

    bool in_use(int i) const { return Key::in_use(rec[i]); }
    // Entries seen by a scan: up to the first free one.
    int count_in_use() const {
        int n = 0;
        while (n < kListSlots && in_use(n)) {
            ++n;
        }
        return n;
    }
    void clear() { *this = ListTable{}; }
};

using ListZ = ListTable<7, KeyAt<4>>;     // resistance regions: x1 y1 x2 y2 coef exp law
using ListM = ListTable<3, KeyAt<2>>;     // fixed masses: x y mass
using ListE = ListTable<3, KeyAt<2>>;     // fixed charges: x y charge
using ListEA = ListTable<6, KeyAt<5>>;    // electric fields: x1 y1 x2 y2 angle strength
using ListBA = ListTable<6, KeyAt<5>>;    // magnetic fields: x1 y1 x2 y2 factor1 factor2
using ListTH = ListTable<6, KeyAt<3>>;    // springs to a point: x y len k kind obj
using ListETH = ListTable<5, KeyAt<3>>;   // springs between objects: a b len k kind
using ListTB = ListTable<11, KeyLine>;    // straight tracks: a b c norm angle x1 y1 x2 y2 mu mu_s
using ListCT = ListTable<7, KeyAt<4>>;    // circular tracks: x y from to radius mu mu_s
using ListSH = ListTable<6, KeyAt<3>>;    // ropes to a point: x y len key reserved obj
using ListESH = ListTable<5, KeyAt<3>>;   // ropes between objects: a b len key reserved
using ListGAN = ListTable<6, KeyAt<3>>;   // rods to a point: x y len key reserved obj
using ListEGAN = ListTable<5, KeyAt<3>>;  // rods between objects: a b len key reserved

// One entry of a list, as OPERATE holds it.
template <int K>
struct ListEntry {
    double rec[K]{};
    std::string name;
};

// The run snapshot: taken at the first Run, restored at Stop and at a later Run.
struct PROTECT {
    S_OBJ s_obj[kMaxObj];
    GU_DING_DIAN gu_ding_dian[kMaxGdd];
};

// Kept for the stored layout; only the reset touches it.
struct OPERATE {
    double lead{};
    S_OBJ obj;
    GU_DING_DIAN gdd;
    DU_LIANG du_liang;
    ZHU_SHI zhu_shi;
    ZHU_SHI_S zhu_shi_s;
    ListEntry<7> z;
    ListEntry<3> m;
    ListEntry<3> e;
    ListEntry<6> ea;
    ListEntry<6> ba;
    ListEntry<6> th;
    ListEntry<5> e_th;
    ListEntry<11> tb;
    ListEntry<7> ct;
    ListEntry<6> sh;
    ListEntry<5> e_sh;
    ListEntry<6> gan;
    ListEntry<5> e_gan;
};

// Frees a measurement record. All its texts go too, so a freed record's stale variable name
// can never be taken for a live binding later.
void clear_du_liang(DU_LIANG& d);

// The world tables, scalars and window state. Plain data: every field is zero or empty at
// creation except the initial values written here (the settings the reset keeps).
struct World {
    // Tables.
    S_OBJ s_obj[kMaxObj];
    GU_DING_DIAN gu_ding_dian[kMaxGdd];
    DU_LIANG du_liang[kMaxDuLiang];
    DU_LIANG du_liang_last[kMaxDuLiang];  // copy taken after every measurement pass
    ZHU_SHI zhu_shi[kMaxZhuShi];
    ZHU_SHI_S zhu_shi_s[kMaxZhuShiS];
    ListZ list_Z;
    ListM list_M;
    ListE list_E;
    ListEA list_EA;
    ListBA list_BA;
    ListTH list_TH;
    ListETH list_E_TH;
    ListTB list_TB;
    ListCT list_CT;
    ListSH list_SH;
    ListESH list_E_SH;
    ListGAN list_GAN;
    ListEGAN list_E_GAN;
    ForceVector force_vectors[kMaxObj];
    PROTECT protect;
    OPERATE operate;
    GRAPH_SET graph_set;

    std::int32_t obj_count{};  // kept by the object editor
    std::int32_t gdd_tag{};
    std::uint8_t obj_marks[kMaxObj]{};
    double obj_normal[kMaxObj]{};  // block mechanics, cleared by every step
    double obj_aux[kMaxObj]{};
    double obj_along[kMaxObj]{};

    // Constants and step.
    double grav_G{};
    double coul_k{};
    double grav_g{};
    double light_c{};
    std::int32_t origin_x{};
    std::int32_t origin_y{};
    double m_per_px{};
    double sim_time{};
    double scan_dt{};
    std::int32_t pulses{};
    double pause_every{};  // kept
    std::int32_t live_obj{};

    // Display settings; all kept except show_axes.
    std::uint8_t show_axes{};
    std::uint8_t show_grid{1};
    std::uint8_t show_fine_grid{};
    std::int32_t axis_color{kColorWhite};
    std::int32_t line_width{1};
    std::int32_t bg_color{kColorBlack};
    double vscale_v{10.0};
    double vscale_a{10.0};
    double vscale_f{10.0};
    std::int32_t vcolor_v{kColorWhite};
    std::int32_t vcolor_a{kColorRed};
    std::int32_t vcolor_f[kForceColors]{kColorYellow, kColorYellow, kColorYellow, kColorYellow,
                                        kColorYellow, kColorYellow, kColorYellow, kColorYellow,
                                        kColorYellow, kColorYellow, kColorYellow};
    std::int32_t out_digits{3};

    // Switches.
    std::uint8_t sw_gravity{};
    std::uint8_t sw_grav_obj{};
    std::uint8_t sw_coul_obj{};
    std::uint8_t sw_relativity{};
    std::uint8_t sw_collide{};
    std::uint8_t sw_resist{};
    std::uint8_t sw_masses{};
    std::uint8_t sw_charges{};
    std::uint8_t sw_efield{};
    std::uint8_t sw_bfield{};
    std::uint8_t sw_springs{};
    std::uint8_t sw_esprings{};
    std::uint8_t sw_tracks{};
    std::uint8_t sw_circles{};
    std::uint8_t sw_ropes{};  // the four link switches are kept
    std::uint8_t sw_eropes{};
    std::uint8_t sw_rods{};
    std::uint8_t sw_erods{};

    std::string pause_msg;          // left by a mechanics routine that paused the run
    std::int32_t snapshot_taken{};  // 1 while protect holds a snapshot
    double coul_div{1.0};           // nothing changes it

    // Working values of the step.
    double step_dt{};
    double next_pause{};
    std::int32_t stop_obj{};
    std::int32_t on_straight{};  // set by touch_TB when the object touches a straight track
    std::int32_t on_circ{};      // set by touch_CT when the object touches a circular track
    // Track working values: the track being ridden in this pass and, for an arc, the centre
    // distance the ball had when the pass began.
    std::int32_t straight_index{};  // kept when no straight track is touched
    std::int32_t circ_index{};
    double circ_dist{};

    // Window state beside the main form.
    std::uint8_t run_flag{};
    std::uint8_t ready_flag{};
    std::int32_t pick_mode{};  // 60: the next click chooses the live-data object
    std::int32_t mouse_state{};
    std::uint8_t mouse_held{};
    std::uint8_t new_obj{};
    std::int32_t sel_index{};
    std::int32_t drag_x{};
    std::int32_t drag_y{};
    std::int32_t grab_dx{};
    std::int32_t grab_dy{};
    std::string exe_dir;  // no trailing "\"
    std::uint8_t bg_present{};
    std::string bg_file_name;

    // Records a scan sees, from index 0 up to the first free one.
    int object_count_in_use() const;
    int point_count_in_use() const;
    int measurement_count_in_use() const;
    int label_count_in_use() const;
    int text_block_count_in_use() const;
};

// The world half of the main window; TForm1 derives from it. It holds over 2 MB: always
// allocate it on the heap.
// The direction of the vector (x, y), in [0, 2 pi).
double vector_angle(double x, double y);

// How the pair terms of gravitation and Coulomb force between objects are evaluated: the
// scalar loop, or two or four pairs at a time, all bit for bit the same.
enum class PairPath : std::uint8_t { scalar, sse2, avx2 };
// The widest path this processor runs.
PairPath fastest_pair_path();
struct PairDistances;

class TrailSink;
class LiveDataSink;
class CurveSink;
class ObjectImageSink;

class WorldCore : public World, public ProgramTables {
public:
    // Makes the world a new empty experiment; the display, vector and pause settings,
    // out_digits, du_liang_last, protect and the label fonts keep their state.
    void reset_experiment();

    // Mechanics of one step, each for the object index i being stepped (kernel calls them
    // behind their switches). Each family lives in a source of its own.

    // Field forces, resistance and relativistic mass.
    void force_M(int i);
    void force_grav_obj(int i);
    void force_E(int i);
    void force_EA(int i);
    void force_coul_obj(int i);
    void force_BA(int i);
    void force_Z(int i);
    void rel_mass(int i);

    // Springs.
    void force_TH(int i);
    void force_E_TH(int i);

    // Ropes and rods.
    void rope_SH_v(int i);
    void rope_SH_x(int i);
    void rope_E_SH_v(int i);
    void rope_E_SH_x(int i);
    void rod_GAN_v(int i);
    void rod_GAN_x(int i);
    void rod_E_GAN_v(int i);
    void rod_E_GAN_x(int i);

    // Collisions: a is the ball being stepped, b the other one.
    void collide_balls(int a, int b);
    void collide_blocks(int i);

    // Straight tracks.
    void touch_TB(int i);
    std::int32_t on_TB(int i);
    void support_TB(int i);
    void hold_TB_v(int i);
    void bounce_TB(int i);
    void hold_TB_x(int i);

    // Circular tracks.
    void touch_CT(int i);
    std::int32_t on_CT(int i);
    void support_CT(int i);
    void hold_CT_v(int i);
    void bounce_CT(int i);
    void hold_CT_x(int i);

    // Blocks, plates and inclines.
    void support_block(int i);
    void support_ground(int i);

    // ---- The step, the tick advance, the measurements, editing and lookups ----

    // One predictor-corrector step of every object; returns 0.
    std::int32_t kernel();
    // The simulation work of one timer tick: `pulses` steps. 0 when all were made, 2 when an
    // object left the drawable range, 3 when an automatic pause instant was reached.
    std::int32_t movin();
    // (px, py) of object i from its position; a position that does not convert gives 0, 0.
    void place_obj_pixel(int i);

    // Evaluates every measurement, writes the bound variables and takes du_liang_last.
    void jisuan_du_liang();

    // Class 1: the first object in use named `name`; class 2: the first fixed point in use.
    // Any other class, or no match: -1.
    int find_obj(int cls, const std::string& name) const;

    void rename_bl_in_du_liang(const std::string& old_name, const std::string& new_name);
    void rename_bl_in_gu_ding_dian(const std::string& old_name, const std::string& new_name);
    void rename_obj_in_du_liang(const std::string& old_name, const std::string& new_name);
    // The only way to free a measurement: removes its bound variable, then clears the record
    // (texts included). Call clean_du_liang at once.
    void free_du_liang(int index);
    // Closes the gap of the first free measurement, frees (with their variables) those whose
    // things are gone, and unbinds point vectors from missing variables.
    void clean_du_liang();
    // Frees every measurement bound to the variable `name`.
    void delete_du_liang_of_bl(const std::string& name);

    // Removes the first free object slot, moving the later objects and their images down.
    void pack_obj();
    // Remove free link records and renumber the object indices past the first free object.
    void pack_TH();
    void pack_E_TH();
    void pack_SH();
    void pack_E_SH();
    void pack_GAN();
    void pack_E_GAN();
    // Removes free straight tracks.
    void pack_TB();

    // 1 when the pixel (x, y) lies on the arc of circular track i, within 3 pixels.
    std::int32_t hit_CT(int i, int x, int y) const;
    // Ropes and rods take the lengths of the set-up positions.
    void init_SH_GAN_len();
    // Presence switches from each list's first record, and every object at its set-up state.
    // Nothing reachable calls it.
    void prepar_run();

    // Where the tick's output goes; an unplugged (null) sink is skipped, so the core runs
    // without windows.
    TrailSink* trail_sink{};
    LiveDataSink* live_sink{};
    CurveSink* curve_sink{};
    ObjectImageSink* image_sink{};
    std::int32_t curve_open{};  // 1 while the data-curve window is open

    PairPath pair_path = fastest_pair_path();

private:
    // The forces between the n objects of a step, the gravitation pass keeping its pair
    // distances for the Coulomb pass.
    void force_grav_obj(int i, int n, PairDistances* keep);
    void force_coul_obj(int i, int n, const PairDistances* kept);
    void kernel_forces(int i);
    void kernel_step_object(int i);
    void kernel_carried_blocks();
    void show_live(const S_OBJ& o, double ax, double ay);
    void add_curve_dot(const S_OBJ& o, double ax, double ay);

    int step_objects_{};          // objects in use, counted once a step: no step adds or frees one
    std::uint64_t step_balls_{};  // bit i for each ball among them; no step changes a kind
    std::uint8_t slots_clean_[kMaxObj]{};  // 1 while an object's force slots are all zero
};
