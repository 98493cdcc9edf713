// The program half of the main window: the event-program interpreter, the expression
// evaluator, object-parameter access, the write-back of bound variables and the text
// substitution. No Qt: side effects go through `services`.
//
// The scene drawing derives from this class and TForm1 from that. Like WorldCore it holds
// megabytes: always allocate it on the heap.
#pragma once

#include <cstdint>
#include <string>

#include "kinemo/programs/program_services.h"
#include "kinemo/world/world.h"

class ProgramCore : public WorldCore {
public:
    // err_code values. 1 to 41 are the system's own; 50 and up are our guards.
    static constexpr std::int32_t kErrException = 1;
    static constexpr std::int32_t kErrAssignment = 5;  // also any unknown statement
    static constexpr std::int32_t kErrIfCondition = 30;
    static constexpr std::int32_t kErrIfNoEnd = 31;
    static constexpr std::int32_t kErrLoopCondition = 40;
    static constexpr std::int32_t kErrLoopNoEnd = 41;
    static constexpr std::int32_t kErrTooDeep = 50;       // runs nested beyond kMaxRunDepth
    static constexpr std::int32_t kErrTooManySteps = 51;  // more than kMaxSteps lines in a run
    static constexpr std::int32_t kErrOpenRefused = 52;   // 打开 of a refused target
    static constexpr std::int32_t kErrNoProgram = 53;     // run_cx of a number outside 0..109

    // A run may call Run or Stop, which run program 0 again; honest programs nest once or
    // twice (判断 t>5 then 停止), a program that stops itself unconditionally nests for ever.
    static constexpr int kMaxRunDepth = 8;
    // Lines one run may execute before it is taken for an endless loop.
    static constexpr long kMaxSteps = 1000000;

    // ---- Interpreter (interpreter.cpp) ----

    // Runs program n from its first line: 1 when it reached its end, 0 on an error (err_code,
    // err_cx, err_line written) or on 播放声音 without an experiment file.
    int run_cx(int n);

    // ---- Evaluator (evaluator.cpp) ----

    // 1 true, 0 false, -1 cannot be evaluated. Comparisons joined by 和 and 或, no precedence.
    int eval_condition(const std::string& text);
    // 1, 0 or -1 for one comparison (>, <, =, >=, <=, !=).
    int eval_comparison(const std::string& text);
    // name=expression (blanks removed); true when the variable was assigned.
    bool exec_assignment(const std::string& stmt);
    // Splits zx_work.stmt into target_name, expr and target; false when no "=" or no such
    // variable.
    bool split_assignment();
    // Variables replaced by their values, then the node table folded. Single precision.
    bool eval_expression(const std::string& text, float& result);
    bool eval_node_table(const std::string& text, float& result);
    // False when the text does not fit a node.
    bool build_node_table(const std::string& text);
    // False when the node table is full or a pow has no ",".
    bool split_node(int i);
    static bool is_number_text(const std::string& text);

    // ---- Object parameters (object_params.cpp) ----

    // 运动对象,name,param or 辅助点,name,param ("," or "，"): the value rounded to out_digits,
    // 0 when unresolved.
    double text_obj_bl(const std::string& ref);
    // The unrounded value of class,name,param; false when the reference does not resolve.
    bool obj_param_value(const std::string& ref, double& value);
    // class,name,param,variable: 0 done (or nothing to do), -1 bad reference.
    int read_obj_bl(const std::string& ref);
    // class,name,param,value (a variable or a number): 0 done, -1 bad reference.
    int write_obj_bl(const std::string& ref);

    // ---- Write-back and text substitution (write_back.cpp) ----

    // Writes every bound variable that a program changed since the measurement pass into its
    // object or point. A variable whose value is not a number is skipped.
    void write_bl_back();
    // Replaces {variable} and {class,name,param} by their values (out_digits digits).
    std::string str_bl_to_str(const std::string& text);
    // A variable's value as a number; 0 for a value that is not one (drawings use this).
    double bl_number(int index) const;

    // The current experiment file (Windows form, GBK); empty before one is read.
    std::string file_name;
    // Set by the main window; null runs programs without side effects (tests, headless).
    ProgramServices* services = nullptr;

    // Tells the user through services that a table is full; false so callers can return it.
    // The editors call these before adding a variable or a program line.
    bool can_add_bl();
    bool can_add_cx_line(int n);

private:
    int run_depth_ = 0;

    void show_message(const std::string& text);
    int fail_run(int n, int line, std::int32_t code);
    // Writes `value` into parameter `param` of object o, as 赋值 does.
    void write_obj_param(int o, const std::string& param, double value);
};
