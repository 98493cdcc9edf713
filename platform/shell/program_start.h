// Starting the suite's helper programs: an argument vector, never a shell, so a path with
// spaces or quotes stays one argument; the caller does not wait. A program's standard output
// can come back through a pipe that is read without blocking.
#pragma once

#include <string>
#include <vector>

namespace platform::shell {

// The program to run for name: a name holding "/" is taken as it is; any other is looked for
// in the folder of the running program first, then along PATH. "" when none is executable.
std::string find_program(const std::string& name);

// The read end of a started program's standard output.
class ProgramOutput {
public:
    ProgramOutput() = default;
    ~ProgramOutput();
    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

    // Appends what the program has written since the last call, without waiting; false once
    // its output has ended (it closed it or exited) and nothing more came.
    bool read_available(std::string& out);
    bool is_open() const { return fd_ >= 0; }
    void close();

private:
    friend int start_program(const std::vector<std::string>&, ProgramOutput*);
    int fd_ = -1;
};

// Starts argv[0] (found as find_program finds it) with argv[1..]. With output, the program's
// standard output goes to a pipe that output reads. 0 when it started, else an errno value
// (ENOENT when there is no such program).
int start_program(const std::vector<std::string>& argv, ProgramOutput* output = nullptr);

}  // namespace platform::shell
