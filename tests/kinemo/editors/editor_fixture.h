#pragma once
// A world of its own and the three editors over it, without the main window; message boxes
// are answered and their texts collected.

#include <QAbstractButton>
#include <QMessageBox>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/ui/Bleform.h"
#include "kinemo/ui/Cxeform.h"
#include "kinemo/ui/Unit5.h"
#include "kinemo/world/world.h"
#include "platform/text/qtext.h"
#include "tests/support/modal_driver.h"

struct EditorWorld {
    std::unique_ptr<WorldCore> world = std::make_unique<WorldCore>();
    std::unique_ptr<TBlForm> bl_form;
    std::unique_ptr<TGcForm> gc_form;
    std::unique_ptr<TForm4_bl> bind_form;

    EditorWorld() {
        world->reset_experiment();
        bl_form = std::make_unique<TBlForm>(nullptr);
        bl_form->world = world.get();
        gc_form = std::make_unique<TGcForm>(nullptr);
        gc_form->world = world.get();
        gc_form->var_editor = bl_form.get();
        bind_form = std::make_unique<TForm4_bl>(nullptr);
        bind_form->world = world.get();
    }

    int add_variable(const std::string& name, const std::string& value) {
        ProgramTables::allbl& t = world->bl_table;
        ProgramTables::bl& v = t.bl[t.count];
        v = ProgramTables::bl{};
        v.name = name;
        v.value = value;
        v.init_value = value;
        return t.count++;
    }

    // A ball in use, the current object of the binding dialog.
    S_OBJ& add_ball(const std::string& name) {
        S_OBJ& o = world->s_obj[0];
        o.kind = 1;
        o.rest_mass = 1;
        o.name = name;
        world->sel_index = 0;
        return o;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int i = 0; i < world->bl_table.count; ++i) out.push_back(world->bl_table.bl[i].name);
        return out;
    }
};

// Answers the next message box with OK and keeps its text (GBK).
inline void collect_message(ModalDriver& driver, std::vector<std::string>& texts) {
    driver.answer_next([&texts](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr) {
            ModalDriver::force_close(w);
            texts.push_back("<not a message box>");
            return;
        }
        texts.push_back(platform::text::from_qstring(box->text()));
        box->button(QMessageBox::Ok)->click();
    });
}
