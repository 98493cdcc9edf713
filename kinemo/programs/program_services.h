// What an event program asks of the main window. The window implements it; the programs'
// core calls it and knows nothing of windows, sounds or the desktop. Texts are GBK.
#pragma once

#include <string>

struct ProgramServices {
    virtual ~ProgramServices() = default;

    // 播放声音: starts the wave file `path` (Windows form, folder of the experiment already
    // prepended) without waiting; a sound still playing is cut. Failures are ignored.
    virtual void play_sound(const std::string& path) = 0;
    // 简单发声: the default beep.
    virtual void beep() = 0;
    // 打开 of a web or mail address or of a document that passed the open policy
    // (open_policy.h): the address as written, or the document's Windows path.
    virtual void open_target(const std::string& target) = 0;
    // 打开 of an experiment: TForm1::OpenFile_By_Name with the name as written.
    virtual void open_experiment(const std::string& name) = 0;
    // 重新运行 and 停止: Run and Stop of the main window; both run program 0 themselves.
    virtual void run() = 0;
    virtual void stop() = 0;
    // 退出: ends the process with exit code 1.
    virtual void exit_program() = 0;
    // A plain message box (the evaluator's unreadable term, "请先保存当前的实验。", a full
    // table).
    virtual void message(const std::string& text) = 0;
};
