// The variables and event programs of an experiment, and the interpreter's work records.
//
// They belong to the main window: TForm1 derives from ProgramTables, so the records are
// TForm1::bl, TForm1::allbl, TForm1::cx, TForm1::allcx and TForm1::zx, and the members are
// the form's own. Texts are GBK byte strings, compared as bytes.
//
// The object holds 110 programs of 500 line texts and 500 expression nodes of 500 bytes
// (about 2 MB): always allocate it, and every class derived from it, on the heap.
#pragma once

#include <cstdint>
#include <string>

class ProgramTables {
public:
    static constexpr int kMaxBl = 300;       // variables
    static constexpr int kBlWords = 13;      // plain words of a variable
    static constexpr int kMaxCx = 110;       // programs: 0 the clock, i + 1 label i's click
    static constexpr int kMaxCxLines = 500;  // lines of a program
    static constexpr int kMaxNodes = 500;    // expression nodes
    static constexpr int kNodeText = 500;    // bytes of a node's text, terminating zero included

    // A variable. The 13 words are stored with the experiment as they are; only words 1 to 3
    // mean something to the programs and the measurements.
    struct bl {
        std::int32_t word[kBlWords]{};
        std::string name;
        std::string note;
        std::string value;
        std::string init_value;

        // 0 made in the variable editor, 1 by the binding dialog; the measurement pass sets
        // 1 or 2.
        std::int32_t& var_type() { return word[1]; }
        std::int32_t var_type() const { return word[1]; }
        // Always written 0.
        std::int32_t& value_type() { return word[2]; }
        std::int32_t value_type() const { return word[2]; }
    };

    struct allbl {
        std::int32_t count{};
        ProgramTables::bl bl[kMaxBl];
    };

    // An event program.
    struct cx {
        std::int32_t line_count{};
        std::int32_t kind{};
        std::int32_t extra[2]{};  // stored with the experiment, read by nobody
        std::string lines[kMaxCxLines];
    };

    struct allcx {
        std::int32_t count{};
        ProgramTables::cx cx[kMaxCx];
    };

    // The assignment being executed.
    struct zx {
        std::int32_t spare{};
        std::int32_t target{};
        std::string stmt;         // blanks already removed
        std::string target_name;  // before the first "="
        std::string expr;         // after the first "="
    };

    struct ExprNode {
        std::int32_t spare1{};
        std::int32_t parent{};
        std::int32_t group{};
        std::int32_t op{};  // '+', '-', '*', '/', or a function code 150..157, 160..164
        std::int32_t spare2{};
        char text[kNodeText]{};
    };

    struct ExprNodeTable {
        std::int32_t node_count{};
        std::int32_t group_count{};
        ExprNode node[kMaxNodes];
    };

    // Variable table back to the single time variable "t"; the other entries keep their
    // contents.
    void init_allbl();
    // Program table back to one program; every program has no lines, program 0 is kind 3.
    void init_allcx();
    // Index of the first variable named `name`, -1 when none. The walk stops at the first
    // variable with an empty name, so such an entry hides all later ones.
    int find_bl(const std::string& name) const;
    // Removes variable `index`, moving the later ones down; -1 or any index outside the
    // table does nothing.
    void delete_bl(int index);

    std::int32_t pause_req{};  // set by the statement 暂停
    allbl bl_table;
    allcx cx_table;
    std::int32_t err_code{};  // reason of the last failed run
    std::int32_t err_cx{};    // program that failed
    std::int32_t err_line{};  // its line, from 0
    ExprNodeTable expr_nodes;
    zx zx_work;
};
