#pragma once
// A world of its own for a dialog under test, and answers for the boxes its handlers open.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QMessageBox>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/world/world.h"
#include "platform/text/qtext.h"
#include "platform/vcl/controls.h"
#include "tests/support/modal_driver.h"

struct Box {
    std::string title;
    std::string text;
    bool has_cancel = false;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.title << "] " << b.text << (b.has_cancel ? " (OK, Cancel)" : "");
}

// Answers the next message box with OK and keeps what it showed (GBK).
inline void collect_box(ModalDriver& driver, std::vector<Box>& boxes) {
    driver.answer_next([&boxes](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr) {
            ModalDriver::force_close(w);
            boxes.push_back({"<not a message box>", "", false});
            return;
        }
        boxes.push_back({platform::text::from_qstring(box->windowTitle()),
                         platform::text::from_qstring(box->text()),
                         box->button(QMessageBox::Cancel) != nullptr});
        box->button(QMessageBox::Ok)->click();
    });
}

// Picks rgb in the next colour dialog and accepts it, or cancels it.
inline void answer_colour(ModalDriver& driver, QColor pick, bool accept) {
    driver.answer_next([=](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        if (d == nullptr) return ModalDriver::force_close(w);
        d->setCurrentColor(pick);
        if (accept)
            d->accept();
        else
            d->reject();
    });
}

// Runs a handler that shows the given number of boxes, and returns them.
template <class F>
std::vector<Box> boxes_of(F&& handler, int expected) {
    std::vector<Box> boxes;
    ModalDriver driver;
    for (int i = 0; i < expected; ++i) collect_box(driver, boxes);
    handler();
    return boxes;
}

// The control that has the focus in its window, or would have it once the window is active
// (the offscreen desktop activates no window).
inline bool has_focus_in_window(const platform::vcl::TWinControl* c) {
    const QWidget* w = c->widget();
    return w != nullptr && w->window()->focusWidget() == w;
}

inline std::unique_ptr<WorldCore> fresh_world() {
    auto w = std::make_unique<WorldCore>();
    w->reset_experiment();
    return w;
}

// For an option dialog whose check boxes mirror the option bytes `member` of an object: each
// row's box alone is checked by loading its byte, and storing writes 1 there, 0 into every
// other byte and leaves the reserved bytes first_reserved..last_reserved alone.
template <class Form, class Row, std::size_t Rows, class Record, std::size_t N>
void expect_each_box_loads_and_stores_its_byte(Form& f, const Row (&table)[Rows],
                                               std::uint8_t (Record::*member)[N],
                                               int first_reserved, int last_reserved) {
    for (const auto& row : table) {
        S_OBJ in;
        (in.*member)[row.byte] = 1;
        f.load(in);
        for (const auto& other : table)
            EXPECT_EQ(static_cast<bool>((f.*other.box)->Checked), other.byte == row.byte)
                << row.caption << " / " << other.caption;
        S_OBJ out;
        for (auto& b : out.*member) b = 7;
        f.store(out);
        for (int i = 0; i < static_cast<int>(N); ++i) {
            const bool reserved = i >= first_reserved && i <= last_reserved;
            EXPECT_EQ((out.*member)[i], reserved        ? 7
                                        : i == row.byte ? 1
                                                        : 0)
                << row.caption << " byte " << i;
        }
    }
}
